/*
 * Turns a control's pointer callbacks into events, calling the handlers wired by Bind before those
 * added in code. Of the three callbacks here, only a tap asks for the sound.
 */
#include "engine/ui/PointerArea.h"

#include "engine/scene/Binder.h"

namespace zv {

void PointerArea::Bind(Binder& bind) {
    Control::Bind(bind);
    bind.Signal("down", wiredDown);
    bind.Signal("up", wiredUp);
    bind.Signal("tap", wiredTap);
    bind.Field("drags", drags);
}

void PointerArea::OnPointerDown(const Pointer& pointer) {
    wiredDown();
    Down(pointer);
}

void PointerArea::OnPointerUp(const Pointer& pointer) {
    wiredUp();
    Up(pointer);
}

void PointerArea::OnClick(const Pointer& pointer) {
    PlaySound();
    wiredTap();
    Tapped(pointer);
}

}  // namespace zv
