#include "sheets/mmc720/mmc720_cases.h"

namespace mmc720 {

Result<void> displayTenantOptions(SheetContext&, int, int, int)
{
    return {};
}

Result<void> saveTenantOptions(SheetContext&, int, int, int)
{
    return {};
}

} // namespace mmc720
