#include "tools/import_cases.h"

#include "tools/name_import.h"

const std::map<int, ImportCase>& importCases()
{
    static const std::map<int, ImportCase> cases{
        {104, importNames},
        {404, importNames},
        {405, importNames},
    };
    return cases;
}
