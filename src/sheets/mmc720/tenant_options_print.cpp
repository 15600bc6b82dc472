#include "sheets/mmc720/mmc720_cases.h"

namespace mmc720 {

Result<void> printTenantOptions(PrintFileContext&, int)
{
    return {};
}

Result<void> previewTenantOptions(PreviewContext&, int)
{
    return {};
}

} // namespace mmc720
