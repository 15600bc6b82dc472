/*
 * Takes onClick off the selector while the index is set, then puts the same handler back.
 */
#include "sheets/common/selector_position.h"

#include <utility>

#include "platform/grid/selector.h"

namespace selectorposition {

void show(Selector& selector, int index)
{
    auto handler = std::exchange(selector.onClick, nullptr);
    selector.setListIndex(index);
    selector.onClick = std::move(handler);
}

} // namespace selectorposition
