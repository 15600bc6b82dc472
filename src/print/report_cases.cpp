/*
 * Maps an MMC number to the function that writes its report and to the settings the frame needs
 * before calling it. The table is built once, on the first lookup, and reportCaseOf returns
 * pointers into it, so callers neither own nor free them.
 */
#include "print/report_cases.h"

#include <map>

namespace {

const std::map<int, ReportCase>& cases()
{
    // Values stand in member order: run, ownTables, rowsWithoutRecords, order. An entry with an
    // order, such as 722, must therefore spell out both flags.
    static const std::map<int, ReportCase> table = {
        {100, {reportExtensionDetails, true}},
        {104, {reportExtensionList, false}},
        {302, {reportPickupGroups, false}},
        {404, {reportTrunkList, true}},
        {512, {reportHolidaySchedule, false}},
        {606, {reportSystemSpeedDial, false, true}},
        {604, {reportInternalPageZones, false}},
        {605, {reportExternalPageZones, false}},
        {601, {reportStationGroups, false}},
        {714, {reportDidTranslation, false}},
        {722,
         {reportKeyProgramming,
          false,
          false,
          {{QStringLiteral("port_no")}, {QStringLiteral("key_no")}}}},
        {707, {reportAuthorisationCodes, false}},
        {708, {reportAccountCodes, false}},
        {728, {reportClipTranslation, false, false, {{QStringLiteral("entry_no")}}}},
        {7141, {reportDidTranslationList, false}},
        {6011, {reportStationGroupList, false}},
    };
    return table;
}

} // namespace

const ReportCase* reportCaseOf(int mmc)
{
    const auto found = cases().find(mmc);
    return found == cases().end() ? nullptr : &found->second;
}
