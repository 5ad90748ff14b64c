/*
 * Keeps a switch's state in `on` and lets `shown` trail behind it in `Arrange`, which places the
 * knob and fades the mark.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace zv {
namespace {

constexpr float kSwitchSeconds = 0.12f;

}  // namespace

void Toggle::Bind(Binder& bind) {
    Control::Bind(bind);
    bind.Field("on", on);
    bind.Optional("knob", knob);
    bind.Optional("mark", mark);
    bind.Signal("changed", Changed);
    bind.Action("SetOn", this, &Toggle::SetOn);
}

void Toggle::SetOn(bool value) {
    // The new state is stored before listeners run, so `IsOn` already agrees with the event.
    if (std::exchange(on, value) != value) Changed(value);
}

void Toggle::OnClick(const Pointer&) {
    PlaySound();
    SetOn(!on);
}

void Toggle::Arrange() {
    const float target = on ? 1 : 0;
    // Empty after enabling, `shown` starts at the target, so nothing slides on appearance. Later a
    // frame of 0.03 seconds moves it by 0.25.
    shown = MoveTowards(shown.value_or(target), target, Time::RealDelta() / kSwitchSeconds);
    if (knob) knob->SetAnchors({*shown, 0.5f}, {*shown, 0.5f});
    if (mark) mark->alpha = *shown;
}

}  // namespace zv
