// The rectangle of a UI node, anchored within that of its parent. Lengths are canvas units, and y points up.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace zv {

class Value;

// Room kept free at the four sides.
struct Insets {
    Vec2 low{0}, high{0};  // Left and bottom; right and top.

    Vec2 Total() const { return low + high; }
    Rect Shrink(const Rect& area) const;
};
void ReadValue(const Value& value, Insets& out);  // "all", "sides top-and-bottom" or "left top right bottom".

Vec2 ReadAlignment(const Value& value);  // "top-left", "center", ... or "x y", as fractions from the bottom-left.

// The node's local position is its offset from the place that anchors, or a layout, give it.
class RectTransform : public Component {
public:
    void Bind(Binder& bind) override;

    // Size. An axis between two different anchors stretches; any other has the size set here, else that of its
    // content, else that of the parent.
    Vec2 Size() const;
    void SetSize(Vec2 value);
    void SetWidth(float width) { SetLength(kHorizontal, width); }
    void SetHeight(float height) { SetLength(kVertical, height); }
    void SetLength(Axis axis, std::optional<float> length);  // Nothing makes it follow the content again.
    Rect LocalRect() const;                                  // Around the pivot.

    // Place. Anchors and pivot are fractions of the parent's and of this rectangle.
    Vec2 AnchoredPosition() const { return GetNode().LocalPosition(); }
    void SetAnchoredPosition(Vec2 value);
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    // The lower-left corner from the lower-left anchor, and the upper-right from the upper-right. Each leaves the
    // other.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }
    void SetOffsets(Vec2 min, Vec2 max);

    // The screen, in pixels from the bottom-left.
    Affine ToScreen() const;
    Rect ScreenRect() const { return ToScreen().Bounds(LocalRect()); }
    Vec2 ScreenToLocal(Vec2 screen) const { return ToScreen().Inverse().Point(screen); }
    Vec2 ScreenToFraction(Vec2 screen) const;  // 0..1 across the rectangle, not clamped.
    bool ContainsScreenPoint(Vec2 screen) const { return LocalRect().Contains(ScreenToLocal(screen)); }

    float alpha = 1;      // Fades this node and all below it; at 0 they take no touches either.
    bool blocks = false;  // Stops touches, even without a widget that takes them.
    bool mask = false;    // Clips the children, to the shape of the node's image if it has one.
    float grow = 0;       // In a row or column: its share of the spare room.
    bool free = false;    // In a row, column or grid: stays out of the layout and keeps its anchors.

    // For layouts and the toolkit.
    const Rect& LaidOutRect() const { return laidOut; }  // `LocalRect` as of the last layout pass, for drawing.
    const Insets& Margin() const { return margin; }
    bool HasFixedLength(Axis axis) const { return lengths[axis].has_value(); }
    std::optional<float> WantedLength(Axis axis, float width) const;  // The length set, else that of the content.
    void Assign(const Rect& area);  // In the parent's units; holds until the next layout pass.
    void LayOut();                  // This rectangle and the active ones below it.
    bool IsCanvas() const;
    // Visits the node's enabled widgets.
    template <class F>
    void EachWidget(F&& visit) const {
        NoteComponents();
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            if (Widget* widget = widgets[i].Get(); widget && widget->Enabled()) visit(*widget);
        }
    }
    float feedbackScale = 1;  // Of the picture only, about the centre; touches still use the whole rectangle.

private:
    void OnEnable() override { Place(); }
    void ReadAnchor(const Value& value);
    bool Stretches(Axis axis) const { return anchorMin[axis] != anchorMax[axis]; }
    bool IsAssigned() const { return !free && assignedBy && assignedBy == GetNode().Parent(); }
    Rect ParentRect() const;
    Vec2 SizeWithin(Vec2 parentSize) const;
    Vec2 OriginWithin(const Rect& parent) const;
    void Place();
    void NoteComponents() const;
    void LayOutWithin(const Rect& parent);
    static void LayOutChildren(const Node& node, const Rect& area);

    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    bool pivotAuthored = false;
    Insets margin;
    std::array<std::optional<float>, 2> lengths;

    Ref<Node> assignedBy;  // The parent whose layout chose `assigned`.
    Rect assigned;
    Rect laidOut;

    mutable std::vector<Ref<Widget>> widgets;
    mutable std::size_t componentsSeen = 0;
    mutable bool isCanvas = false;
};

}  // namespace zv
