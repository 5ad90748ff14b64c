/*
 * Runs one toast from its text to its end. `SetData` fills it and starts the countdown, `Update`
 * calls `Close` when the time is up, and the closing animation calls `DestroyThisObj`, which
 * removes the node.
 */
#include "core/shell/PlayerLogComponent.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace zv {

void PlayerLogComponent::Bind(Binder& bind) {
    bind.Field("comAnimator", comAnimator);
    bind.Optional("icon", icon);
    bind.Field("errorText", errorText);
    bind.Field("widestText", widestText);
    bind.Action("DestroyThisObj", this, &PlayerLogComponent::DestroyThisObj);
}

void PlayerLogComponent::SetData(SpritePtr sprite, const std::string& message, float seconds) {
    // This overload needs the icon, which the binding leaves optional; the other one never touches
    // it.
    icon->SetSprite(std::move(sprite));
    SetData(message, seconds);
}

void PlayerLogComponent::SetData(const std::string& message, float seconds) {
    errorText->SetText(message);
    // Rounds up past the text's own width, so 120.4 gives 121 and 120 gives 121 too, but never
    // beyond `widestText`.
    errorText->GetRect().SetWidth(std::min(std::floor(errorText->PreferredWidth()) + 1, widestText));
    duration = Time::RealNow() + seconds;
    functionCalled = true;
}

void PlayerLogComponent::Update() {
    if (!functionCalled || Time::RealNow() <= duration) return;
    // Cleared first, so that the exit trigger is set once and not in every later frame.
    functionCalled = false;
    Close();
}

void PlayerLogComponent::Close() {
    comAnimator->SetTrigger("Exit");
}

void PlayerLogComponent::DestroyThisObj() {
    GetNode().Destroy();
}

}  // namespace zv
