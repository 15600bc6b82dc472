#pragma once

// The sheets of MMC 810 to 829, one file per sheet (or per pair of sheets
// of one shape) holding its display, save and print to file side by side;
// mmc810_family.cpp is the table from MMC number to them.

#include "platform/result.h"

struct SheetContext;
struct PrintFileContext;

namespace mmc810 {

// 810 the halt status of the system, its cabinets or its cards, by the
// group selector's view (halt_status.cpp)
Result<void> displayHaltStatus(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveHaltStatus(SheetContext& context, int mmc, int tenant, int group);

// 811, a one-shot choice, and 812, the system's country: one word in cell
// (1, 0), one record (single_choices.cpp)
Result<void> displayOneShot(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveOneShot(SheetContext& context, int mmc, int tenant, int group);
Result<void> displayCountry(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveCountry(SheetContext& context, int mmc, int tenant, int group);

// 816 two four-bit choices a row, the group selector a value of the sheet
// (option_list.cpp)
Result<void> displayOptionList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveOptionList(SheetContext& context, int mmc, int tenant, int group);

// 821 a setting for each installed card of the kind's families
// (card_list.cpp)
Result<void> displayCardList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveCardList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printCardList(PrintFileContext& context, int mmc);

// 822 the station type of each station port of the kind's range; the save
// hands the port its device in 724, 9991 and gPortArray (station_type.cpp)
Result<void> displayStationType(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveStationType(SheetContext& context, int mmc, int tenant, int group);

// 823 the items of a class of service, or of all 30 classes, a row each
// (class_items.cpp)
Result<void> displayClassItems(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveClassItems(SheetContext& context, int mmc, int tenant, int group);
Result<void> printClassItems(PrintFileContext& context, int mmc);

// 824 an entry a row for the ports from the kind's base on: a name, two
// choices and two numbers beside the port's station number
// (port_entries.cpp)
Result<void> displayPortEntries(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePortEntries(SheetContext& context, int mmc, int tenant, int group);
Result<void> printPortEntries(PrintFileContext& context, int mmc);

// 825 three choices, a station and a text in one record
// (station_record.cpp)
Result<void> displayStationRecord(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveStationRecord(SheetContext& context, int mmc, int tenant, int group);
Result<void> printStationRecord(PrintFileContext& context, int mmc);

// 826 a pair of numbers per entry, "SELF" for none (entry_pairs.cpp)
Result<void> displayEntryPairs(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveEntryPairs(SheetContext& context, int mmc, int tenant, int group);
Result<void> printEntryPairs(PrintFileContext& context, int mmc);

// 820, 8201 and 8202 an entry a row: a value, and six addresses (8201) or
// one address and a choice (8202) (entry_list.cpp)
Result<void> displayEntryList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveEntryList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printEntryList(PrintFileContext& context, int mmc);

// 829 a printer port's record in eighteen rows, the port chosen by the
// group selector (printer_port.cpp)
Result<void> displayPrinterPort(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePrinterPort(SheetContext& context, int mmc, int tenant, int group);
Result<void> printPrinterPort(PrintFileContext& context, int mmc);

} // namespace mmc810
