#include "sheets/mmc720/mmc720_cases.h"

namespace mmc720 {

Result<void> previewListSheet(PreviewContext&, int)
{
    return {};
}

} // namespace mmc720
