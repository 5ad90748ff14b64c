/*
 * Lays the glow over its next sibling by copying that control's size, scale and centre, and turns
 * transparent, with its own node left on, while the control is hidden.
 */
#include "frontend/tutorial/SelectedGlow.h"

#include "engine/ui/RectTransform.h"

namespace zv {

void SelectedGlow::Follow() {
    Node& node = GetNode();
    const Node& control = node.Above()->Child(node.SiblingIndex() + 1);
    const RectTransform& target = *control.Get<RectTransform>();
    RectTransform& rect = *node.Get<RectTransform>();
    rect.alpha = control.ActiveSelf() ? target.alpha : 0;
    rect.SetSize(target.Size());
    node.SetLocalScale(control.LocalScale());
    node.SetPosition(Vec3(control.ToWorld().Point(target.LocalRect().Center()), 0));
}

}  // namespace zv
