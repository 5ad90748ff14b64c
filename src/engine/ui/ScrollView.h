// A window on its first child, which is dragged, flung or wheeled along one axis.
#pragma once

#include "engine/ui/Widget.h"

namespace zv {

// The content fills the view across that axis and has its own length along it.
class ScrollView : public Widget {
public:
    void Bind(Binder& bind) override;

    RectTransform& Content() const;

    // Vertical: 1 at the top and 0 at the bottom. Horizontal: 0 at the left and 1 at the right.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);  // Also stops it.
    void Reveal(const RectTransform& item);      // Scrolls just far enough to show it.

    Event<float> Scrolled;  // With the normalised position.

    bool TakesPresses() const override { return true; }
    bool TakesDrag(Vec2 direction) const override;
    void OnPointerDown(const Pointer&) override { velocity = 0; }
    void OnBeginDrag(const Pointer&) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { dragging = false; }
    bool OnWheel(Vec2 notches) override;
    void Arrange() override;
    void DrawOver(Painter& painter, float opacity) override;

private:
    void Update() override;
    void Coast(float seconds);
    void JumpTo(float wanted);
    Axis Along() const { return horizontal ? kHorizontal : kVertical; }
    float ContentLength() const;
    float Range() const;

    bool horizontal = false;
    Color barColor = Color::clear;

    float offset = 0;    // How far the content has moved from its start.
    float velocity = 0;  // Units a second.
    float lastOffset = 0;
    bool dragging = false;
};

}  // namespace zv
