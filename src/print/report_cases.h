#pragma once

#include <QList>

#include "platform/dao/criteria.h"
#include "platform/result.h"

struct ReportRun;

/// The part of a report that differs per MMC.
struct ReportCase
{
    Result<void> (*run)(ReportRun& run) = nullptr;
    /// The case reads two tables of its own and decides on no data itself;
    /// the frame opens no table for it.
    bool ownTables = false;
    /// The case lists rows without a record, as its sheet shows them: it
    /// runs over an empty table too and says itself when there is no data.
    bool rowsWithoutRecords = false;
    /// The order the case reads the MMC's table in: the frame opens it so,
    /// and the case reads it once.
    QList<dao::OrderBy> order = {};
};

/// The case of an MMC number; none for a number without one.
const ReportCase* reportCaseOf(int mmc);

// The cases, each in its own file.
Result<void> reportExtensionList(ReportRun& run);      // 104
Result<void> reportExtensionDetails(ReportRun& run);   // 100
Result<void> reportKeyProgramming(ReportRun& run);     // 722
Result<void> reportTrunkList(ReportRun& run);          // 404
Result<void> reportPickupGroups(ReportRun& run);       // 302
Result<void> reportStationGroups(ReportRun& run);      // 601
Result<void> reportStationGroupList(ReportRun& run);   // 6011
Result<void> reportAuthorisationCodes(ReportRun& run); // 707
Result<void> reportAccountCodes(ReportRun& run);       // 708
Result<void> reportClipTranslation(ReportRun& run);    // 728
Result<void> reportHolidaySchedule(ReportRun& run);    // 512
Result<void> reportSystemSpeedDial(ReportRun& run);    // 606
Result<void> reportInternalPageZones(ReportRun& run);  // 604
Result<void> reportExternalPageZones(ReportRun& run);  // 605
Result<void> reportDidTranslation(ReportRun& run);     // 714
Result<void> reportDidTranslationList(ReportRun& run); // 7141
