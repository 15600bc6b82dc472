#include "sheets/mmc720/mmc720_cases.h"

namespace mmc720 {

Result<void> displayVersions(SheetContext&, int, int)
{
    return {};
}

Result<void> printVersions(PrintFileContext&)
{
    return {};
}

Result<void> previewVersions(PreviewContext&)
{
    return {};
}

} // namespace mmc720
