// Reports the touches and drags on a rectangle, finger by finger.
#pragma once

#include "engine/ui/Control.h"

namespace zv {

class PointerArea : public Control {
public:
    void Bind(Binder& bind) override;

    Event<const Pointer&> Down, Up, Tapped, DragBegan, Dragged, DragEnded;

    const char* KindName() const override { return "area"; }
    bool TakesDrag(Vec2) const override { return drags; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnClick(const Pointer& pointer) override;
    void OnBeginDrag(const Pointer& pointer) override { DragBegan(pointer); }
    void OnDrag(const Pointer& pointer) override { Dragged(pointer); }
    void OnEndDrag(const Pointer& pointer) override { DragEnded(pointer); }

private:
    Event<> wiredDown, wiredUp, wiredTap;
    bool drags = true;  // False leaves drags to a scroll view above.
};

}  // namespace zv
