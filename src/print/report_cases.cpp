#include "print/report_cases.h"

#include <map>

namespace {

const std::map<int, ReportCase>& cases()
{
    static const std::map<int, ReportCase> table = {
        {100, {reportExtensionDetails, true}}, {104, {reportExtensionList, false}},
        {302, {reportPickupGroups, false}},    {404, {reportTrunkList, true}},
        {722, {reportKeyProgramming, false}},
    };
    return table;
}

} // namespace

const ReportCase* reportCaseOf(int mmc)
{
    const auto found = cases().find(mmc);
    return found == cases().end() ? nullptr : &found->second;
}
