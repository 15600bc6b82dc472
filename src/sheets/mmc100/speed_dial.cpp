#include "sheets/mmc100/mmc100_cases.h"

namespace mmc100 {

Result<void> displaySpeedDial(SheetContext&, int, int)
{
    return {};
}

Result<void> saveSpeedDial(SheetContext&, int, int)
{
    return {};
}

Result<void> printSpeedDial(PrintFileContext&)
{
    return {};
}

Result<void> previewSpeedDial(PreviewContext&)
{
    return {};
}

} // namespace mmc100
