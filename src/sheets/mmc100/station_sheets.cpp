#include "sheets/mmc100/mmc100_cases.h"

namespace mmc100 {

Result<void> displayStationSheet(SheetContext&, int, int, int)
{
    return {};
}

Result<void> saveStationSheet(SheetContext&, int, int, int)
{
    return {};
}

} // namespace mmc100
