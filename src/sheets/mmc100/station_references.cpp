#include "sheets/mmc100/mmc100_cases.h"

namespace mmc100 {

Result<void> displayReferences(SheetContext&, int, int, int)
{
    return {};
}

Result<void> saveReferences(SheetContext&, int, int, int)
{
    return {};
}

} // namespace mmc100
