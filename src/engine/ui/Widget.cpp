/*
 * Finds the node's rectangle on first use and keeps the reference.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/RectTransform.h"

namespace zv {

RectTransform& Widget::GetRect() const {
    if (!rectTransform) rectTransform = GetNode().Get<RectTransform>();
    return *rectTransform;
}

}  // namespace zv
