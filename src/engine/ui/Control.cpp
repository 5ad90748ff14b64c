/*
 * Decides whether a control can be operated, from its own state and the groups above it, and
 * requests its sound.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Binder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ui.h"

namespace zv {

void Control::Bind(Binder& bind) {
    bind.Field("interactable", interactable);
    bind.Field("disabledAlpha", disabledAlpha);
    bind.Field("sound", sound);
    bind.Action("SetInteractable", this, &Control::SetInteractable);
}

bool Control::IsUsable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // Starts at the control's own node, so a group beside it counts too. One disabled group is
    // enough, whatever those nearer or further up say.
    for (const Node* at = &GetNode(); at; at = at->Parent()) {
        const CanvasGroup* group = at->Peek<CanvasGroup>();
        if (group && !group->interactable) return false;
    }
    return true;
}

void Control::PlaySound() const {
    if (!sound.empty()) Ui::SoundRequested()(sound);
}

}  // namespace zv
