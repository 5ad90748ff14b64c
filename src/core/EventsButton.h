// A button whose press and release can each be given one replaceable action. Scene files write <events-button>.
#pragma once

#include <functional>

#include "engine/ui/Button.h"

namespace zv {

class EventsButton : public Button {
public:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    std::function<void()> OnPointerDownAct, OnPointerUpAct;  // Each runs after the button's own handling.
};

}  // namespace zv
