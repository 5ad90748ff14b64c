// Rows, columns and grids: they place their active children in sibling order and want the size that those need.
#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

namespace zv {

class Layout : public Widget {
public:
    void Bind(Binder& bind) override;

    Insets padding;
    Vec2 spacing{0};
    Vec2 align{0.5f};  // Where the children gather when there is room to spare, 0..1 from the bottom-left.

protected:
    std::vector<RectTransform*> Items() const;
};

// Children keep their size, and those with `grow` or with no size at all share the spare room. Across the line, a
// child with no size fills it. In a row that is too short, the children sized by their content give way.
class LinearLayout : public Layout {
public:
    void Bind(Binder& bind) override;
    std::optional<float> ContentSize(Axis axis, float width) override;
    void Arrange() override;

    bool stretch = false;  // Children sized by their content fill the line's breadth too.

protected:
    explicit LinearLayout(Axis along) : direction(along) {}

private:
    struct Slot {
        RectTransform* item;
        Vec2 size;            // With its margin.
        float share = 0;      // Of the spare room.
        bool yields = false;  // When there is too little.
    };
    std::vector<Slot> Slots(float width, std::optional<float> height) const;
    void FitAlong(std::vector<Slot>& slots, std::optional<float> room) const;
    void FitAcross(std::vector<Slot>& slots, std::optional<float> room) const;
    float Extent(const std::vector<Slot>& slots, Axis axis) const;

    Axis direction;
};

class RowLayout : public LinearLayout {
public:
    RowLayout() : LinearLayout(kHorizontal) {}
};

class ColumnLayout : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(kVertical) {}
};

// Equal cells, filled row by row from the top-left.
class GridLayout : public Layout {
public:
    void Bind(Binder& bind) override;
    std::optional<float> ContentSize(Axis axis, float width) override;
    void Arrange() override;

    Vec2 cell{100};   // A width of 0 shares the grid's width among its `columns`.
    int columns = 0;  // 0: as many as fit.

private:
    int ColumnsIn(float width) const;
    float Span(Axis axis, int cells, float cellLength) const;
};

}  // namespace zv
