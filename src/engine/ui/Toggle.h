// A control that is on or off: a switch with a sliding knob, or a box with a mark.
#pragma once

#include "engine/ui/Control.h"

namespace zv {

class Toggle : public Control {
public:
    void Bind(Binder& bind) override;

    bool IsOn() const { return on; }
    void SetOn(bool value);  // Raises `Changed` if it differs.
    void SetOnSilently(bool value) { on = value; }

    Event<bool> Changed;

    const char* KindName() const override { return "toggle"; }
    void OnClick(const Pointer&) override;
    void Arrange() override;

private:
    void OnEnable() override { shown.reset(); }

    bool on = false;
    std::optional<float> shown;  // 0..1, following `on`.
    Ref<RectTransform> knob;     // Slides from the left of its parent to the right.
    Ref<RectTransform> mark;     // Fades in.
};

}  // namespace zv
