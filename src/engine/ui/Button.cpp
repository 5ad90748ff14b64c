/*
 * Counts the fingers and keys that hold a button, so that only the first press and the last
 * release reach the listeners, the scene's before the code's.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace zv {
namespace {

constexpr float kFeedbackSpeed = 0.6f;  // Of the scale, per real second.

}  // namespace

void Button::Bind(Binder& bind) {
    Control::Bind(bind);
    bind.Signal("click", wiredClick);
    bind.Signal("press", wiredPress);
    bind.Signal("release", wiredRelease);
    bind.Field("key", keys);
    bind.Field("takesHeldKey", takesHeldKey);
    bind.Field("pressedScale", pressedScale);
    bind.Action("Click", this, &Button::Click);
}

void Button::Click() {
    wiredClick();
    Clicked();
}

void Button::OnEnable() {
    GetRect().feedbackScale = 1;
}

void Button::OnPointerDown(const Pointer&) {
    // With two fingers `holders` runs 0, 1, 2, 1, 0, and just the first step up and the last step
    // down raise events.
    if (holders++ > 0) return;
    GetRect().feedbackScale = pressedScale;
    wiredPress();
    Pressed();
}

void Button::OnPointerUp(const Pointer&) {
    if (--holders > 0) return;
    wiredRelease();
    Released();
}

void Button::OnClick(const Pointer&) {
    PlaySound();
    Click();
}

void Button::Arrange() {
    float& scale = GetRect().feedbackScale;
    // Shrinking is instant, growing back is gradual: from 0.94 it takes 0.1 s, even at time scale
    // 0.
    if (!IsHeld()) scale = MoveTowards(scale, 1, kFeedbackSpeed * Time::RealDelta());
}

}  // namespace zv
