#include "sheets/mmc100/mmc100_cases.h"

namespace mmc100 {

Result<void> printReferences(PrintFileContext&, int)
{
    return {};
}

Result<void> previewReferences(PreviewContext&, int)
{
    return {};
}

} // namespace mmc100
