#include "core/EventsButton.h"

namespace zv {
namespace {

// By value, since an action may replace itself.
void Run(std::function<void()> action) {
    if (action) action();
}

}  // namespace

void EventsButton::OnPointerDown(const Pointer& pointer) {
    Button::OnPointerDown(pointer);
    Run(OnPointerDownAct);
}

void EventsButton::OnPointerUp(const Pointer& pointer) {
    Button::OnPointerUp(pointer);
    if (!IsHeld()) Run(OnPointerUpAct);
}

}  // namespace zv
