#pragma once

// The per-port sheets of 400 to 419, one file per group of sheets of one
// shape, holding their display, save, print to file and preview side by
// side; mmc400_family.cpp is the table from MMC number to them.

#include "platform/result.h"
#include "sheets/common/port_sheet_frame.h"

struct SheetContext;
struct PrintFileContext;
struct PreviewContext;

namespace mmc400 {

// The sheets here are per-port sheets on the toolkit's frame.
using namespace portsheet;

// 400, 413 (option words, column defaults), 401, 402, 403, 412, 414 and 415
// (option words, the word of a fixed code for none) (option_words.cpp)
Result<void> displayOptionWords(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveOptionWords(SheetContext& context, int mmc, int tenant, int group);
Result<void> printOptionWords(PrintFileContext& context, int mmc);
Result<void> previewOptionWords(PreviewContext& context, int mmc);

// 404 and 405 port names (port_names.cpp)
Result<void> displayPortNames(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePortNames(SheetContext& context, int mmc, int tenant, int group);
Result<void> printPortNames(PrintFileContext& context, int mmc);

// 406 references to ports of either tenant (port_references.cpp)
Result<void> displayPortReferences(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePortReferences(SheetContext& context, int mmc, int tenant, int group);
Result<void> printPortReferences(PrintFileContext& context, int mmc);

// 410 options, the first two packed in one field on kinds 17 and 18
// (packed_options.cpp)
Result<void> displayPackedOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePackedOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> printPackedOptions(PrintFileContext& context, int mmc);

// 411 line and its option (line_options.cpp)
Result<void> displayLineOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveLineOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> printLineOptions(PrintFileContext& context, int mmc);

// 407 list of ports with a marker (port_list.cpp)
Result<void> displayPortList(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePortList(SheetContext& context, int mmc, int tenant, int group);

// The print of 408, which the port sheets of 300 show and save
// (port_references.cpp)
Result<void> printReferencedPorts(PrintFileContext& context, int mmc);

// 409 trunk overview, shown only (trunk_overview.cpp)
Result<void> displayTrunkOverview(SheetContext& context, int mmc, int tenant, int group);

// 416 option and number of the line and card ports (card_port_options.cpp)
Result<void> displayCardPorts(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveCardPorts(SheetContext& context, int mmc, int tenant, int group);
Result<void> printCardPorts(PrintFileContext& context, int mmc);
Result<void> previewCardPorts(PreviewContext& context, int mmc);

// 417 and 418 option word pairs, 419 numbers from 1 (option_pairs.cpp)
Result<void> displayOptionPairs(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveOptionPairs(SheetContext& context, int mmc, int tenant, int group);
Result<void> printOptionPairs(PrintFileContext& context, int mmc);
Result<void> previewOptionPairs(PreviewContext& context, int mmc);

// The previews of one line a row headed from fixed row 1 (403, 406, 410)
// or row 0 (411) (mmc400_family.cpp); those of one value a row are the
// toolkit's previewValueRows.
Result<void> previewHeadedRows(PreviewContext& context, int mmc);

} // namespace mmc400
