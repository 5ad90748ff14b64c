// The base of components that draw on, size or react for a node's `RectTransform`.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace zv {

class Painter;
class RectTransform;

enum Axis { kHorizontal, kVertical };  // Indexes a `Vec2`.

inline Axis MainAxis(Vec2 direction) {
    return std::abs(direction.x) > std::abs(direction.y) ? kHorizontal : kVertical;
}

// One finger, the mouse, or a key standing in for a finger. Positions are screen pixels from the bottom-left.
struct Pointer {
    int finger = 0;
    Vec2 position{0}, startPosition{0};
    Vec2 delta{0};
};

class Widget : public Component {
public:
    RectTransform& GetRect() const;  // Throws when the node has none.

    // Drawing, in the node's own units: under its children, and over them.
    virtual void Draw(Painter&, float /*opacity*/) {}
    virtual void DrawOver(Painter&, float /*opacity*/) {}

    virtual float Dimming() const { return 1; }  // Scales the opacity of the node and all below it.

    // The room that the content wants along an axis. Heights are asked for once the width is known.
    virtual std::optional<float> ContentSize(Axis, float /*width*/) { return {}; }
    virtual void Arrange() {}  // Places the children, in every layout pass.

    // A touch goes to the nearest node, from the one hit upwards, with a widget that takes presses. A drag goes to the
    // nearest that takes its direction, and ends the press of any other node without a click.
    virtual bool IsUsable() const { return IsActiveAndEnabled(); }  // Otherwise it swallows touches unanswered.
    virtual bool TakesPresses() const { return false; }
    virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}  // Follows every `OnPointerDown`, unless the widget is destroyed.
    virtual void OnClick(const Pointer&) {}
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }  // True when used.

private:
    mutable Ref<RectTransform> rectTransform;
};

}  // namespace zv
