/*
 * Links each MMC number that has an import to the function that runs it. Several numbers share a
 * function, such as 104, 404 and 405. The table is built once, on the first call.
 */
#include "tools/import_cases.h"

#include "tools/clip_import.h"
#include "tools/code_list_import.h"
#include "tools/did_import.h"
#include "tools/name_import.h"
#include "tools/speed_dial_import.h"

const std::map<int, ImportCase>& importCases()
{
    // clang-format off
    static const std::map<int, ImportCase> cases{
        {104, importNames},
        {105, importStationSpeedDial},
        {404, importNames},
        {405, importNames},
        {705, importSystemSpeedDial},
        {707, importCodeList},
        {708, importCodeList},
        {714, importDidTranslation},
        {728, importClipTranslation},
    };
    // clang-format on
    return cases;
}
