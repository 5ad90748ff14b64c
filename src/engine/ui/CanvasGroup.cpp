/*
 * Offers the rectangle's alpha as a setting of the group and holds two switches, of which
 * `Control::IsUsable` reads `interactable` on its way up the tree.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Binder.h"
#include "engine/ui/RectTransform.h"

namespace zv {

void CanvasGroup::Bind(Binder& bind) {
    bind.Property<float>(
        "alpha", [this] { return Alpha(); }, [this](float alpha) { SetAlpha(alpha); });
    bind.Field("interactable", interactable);
    bind.Field("blocksTouches", blocksTouches);
}

float CanvasGroup::Alpha() const {
    return GetRect().alpha;
}

void CanvasGroup::SetAlpha(float alpha) {
    GetRect().alpha = Clamp01(alpha);
}

}  // namespace zv
