#include "sheets/mmc100/mmc100_cases.h"

namespace mmc100 {

Result<void> printStationSheet(PrintFileContext&, int)
{
    return {};
}

Result<void> previewStationSheet(PreviewContext&, int)
{
    return {};
}

} // namespace mmc100
