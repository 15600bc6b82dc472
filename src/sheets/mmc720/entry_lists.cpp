#include "sheets/mmc720/mmc720_cases.h"

namespace mmc720 {

Result<void> displayEntryList(SheetContext&, int, int, int)
{
    return {};
}

Result<void> saveEntryList(SheetContext&, int, int, int)
{
    return {};
}

Result<void> printEntryList(PrintFileContext&, int)
{
    return {};
}

Result<void> previewEntryList(PreviewContext&, int)
{
    return {};
}

} // namespace mmc720
