#pragma once

// The sheets of MMC 850 and above, one file per sheet holding its display,
// save, print to file and preview side by side; mmc850_family.cpp is the
// table from MMC number to them.

#include "platform/result.h"

struct SheetContext;
struct PrintFileContext;
struct PreviewContext;

namespace mmc850 {

// 852 the alarm list, a record per entry in table order; printed in the
// order of its ring (alarm_list.cpp)
Result<void> displayAlarmList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveAlarmList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printAlarmList(PrintFileContext& context, int mmc);
Result<void> previewAlarmList(PreviewContext& context, int mmc);

// 853 the state list of the type chosen in the group selector, states 0
// and 1; printed for every type (state_list.cpp)
Result<void> displayStateList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveStateList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printStateList(PrintFileContext& context, int mmc);
Result<void> previewStateList(PreviewContext& context, int mmc);

// 854 the time list, a record per layout row by position (time_list.cpp)
Result<void> displayTimeList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveTimeList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printTimeList(PrintFileContext& context, int mmc);
Result<void> previewTimeList(PreviewContext& context, int mmc);

// 860 system options, one record; its save sets the hotel mode
// (system_options.cpp)
Result<void> displaySystemOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveSystemOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> printSystemOptions(PrintFileContext& context, int mmc);
Result<void> previewSystemOptions(PreviewContext& context, int mmc);

// 850 the card and slot status the system reports, shown only
// (card_status.cpp)
Result<void> displayCardStatus(SheetContext& context, int mmc, int tenant, int group);
Result<void> printCardStatus(PrintFileContext& context, int mmc);
Result<void> previewCardStatus(PreviewContext& context, int mmc);

// 851 the entry list the system reports, shown only (entry_list.cpp)
Result<void> displayEntryList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printEntryList(PrintFileContext& context, int mmc);
Result<void> previewEntryList(PreviewContext& context, int mmc);

// 856 the time stamps of ports the system reports, shown only
// (port_stamps.cpp)
Result<void> displayPortStamps(SheetContext& context, int mmc, int tenant, int group);
Result<void> printPortStamps(PrintFileContext& context, int mmc);
Result<void> previewPortStamps(PreviewContext& context, int mmc);

// 859 the card versions the system reports, shown only (card_versions.cpp)
Result<void> displayCardVersions(SheetContext& context, int mmc, int tenant, int group);
Result<void> printCardVersions(PrintFileContext& context, int mmc);
Result<void> previewCardVersions(PreviewContext& context, int mmc);

// 8511 the two-row choice, one record (choice_sheet.cpp)
Result<void> displayChoices(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveChoices(SheetContext& context, int mmc, int tenant, int group);

// 902 time settings in seconds, one record (time_settings.cpp)
Result<void> displayTimeSettings(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveTimeSettings(SheetContext& context, int mmc, int tenant, int group);
Result<void> printTimeSettings(PrintFileContext& context, int mmc);
Result<void> previewTimeSettings(PreviewContext& context, int mmc);

// 990 the memory dump the system sends, shown only (memory_dump.cpp)
Result<void> displayMemoryDump(SheetContext& context, int mmc, int tenant, int group);
Result<void> previewMemoryDump(PreviewContext& context, int mmc);

// 997 the event log: the restart and software exception logs, one shown
// at a time by the group index; the save writes the clear marks alone
// (event_log.cpp)
Result<void> displayEventLog(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveEventLog(SheetContext& context, int mmc, int tenant, int group);
Result<void> printEventLog(PrintFileContext& context, int mmc);
Result<void> previewEventLog(PreviewContext& context, int mmc);

// 999 the card layout of a cabinet and the ports of its slot-0 card, from
// the layout in memory; saved into 999, 9991 and the numbering plan's
// devices (card_layout.cpp)
Result<void> displayCardLayout(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveCardLayout(SheetContext& context, int mmc, int tenant, int group);
Result<void> printCardLayout(PrintFileContext& context, int mmc);
Result<void> previewCardLayout(PreviewContext& context, int mmc);

} // namespace mmc850
