// A control that is pressed, held and clicked, by any finger or by its keys.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Control.h"

namespace zv {

class Button : public Control {
public:
    void Bind(Binder& bind) override;

    // Runs the scene's listeners and then `Clicked`, even while hidden or disabled.
    void Click();
    bool IsHeld() const { return holders > 0; }

    // Code's listeners: clearing these leaves those of the scene file, which run first.
    Event<> Clicked;
    Event<> Pressed;   // By the first finger or key.
    Event<> Released;  // By the last; also when the button is hidden or disabled under it.

    // Each acts as a finger on the button's centre: not while it is hidden, disabled or covered.
    std::vector<std::string> keys;
    bool takesHeldKey = false;  // As a pedal: a key that is down already presses it as soon as it can be used.

    const char* KindName() const override { return "button"; }
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;
    void OnClick(const Pointer&) override;
    void Arrange() override;

private:
    void OnEnable() override;

    Event<> wiredClick, wiredPress, wiredRelease;
    int holders = 0;
    float pressedScale = 0.94f;
};

}  // namespace zv
