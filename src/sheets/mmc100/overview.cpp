#include "sheets/mmc100/mmc100_cases.h"

namespace mmc100 {

Result<void> displayOverview(SheetContext&, int, int, int)
{
    return {};
}

} // namespace mmc100
