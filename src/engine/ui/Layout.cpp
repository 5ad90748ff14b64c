/*
 * Sizes and places the children of rows, columns and grids in two steps. ContentSize answers what
 * the container wants, before its own rectangle is known; Arrange then divides the rectangle it
 * got and hands every item its area through Assign. Both steps of a linear layout build on the
 * same slots, and both steps of a grid on the same column count and span, so that the wanted size
 * and the final placing agree. Slot and cell sizes include the item's margin, which is taken off
 * last.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Binder.h"

namespace zv {
namespace {

Axis Across(Axis axis) {
    return axis == kHorizontal ? kVertical : kHorizontal;
}

// What an item wants along an axis with its margin, given the width of its slot.
std::optional<float> Wanted(const RectTransform& item, Axis axis, float slotWidth) {
    // The content is measured in the width that is left inside the margin, or wrapped text would
    // come out too short.
    const Vec2 margin = item.Margin().Total();
    const std::optional<float> length = item.WantedLength(axis, slotWidth - margin.x);
    return length ? std::optional(*length + margin[axis]) : std::nullopt;
}

}  // namespace

void Layout::Bind(Binder& bind) {
    bind.Field("padding", padding);
    bind.Field("spacing", spacing);
    bind.Custom("align", [this](const Value& value) { align = ReadAlignment(value); });
}

std::vector<RectTransform*> Layout::Items() const {
    std::vector<RectTransform*> items;
    items.reserve(GetNode().Children().size());
    for (const Node* child : GetNode().Children()) {
        RectTransform* rect = child->ActiveSelf() ? child->Peek<RectTransform>() : nullptr;
        if (rect && !rect->free) items.push_back(rect);
    }
    return items;
}

void LinearLayout::Bind(Binder& bind) {
    Layout::Bind(bind);
    bind.Field("stretch", stretch);
}

std::optional<float> LinearLayout::ContentSize(Axis axis, float width) {
    std::vector<Slot> slots;
    if (axis == kHorizontal) {
        for (RectTransform* item : Items()) {
            const std::optional<float> wanted = Wanted(*item, axis, 0);
            // One item without a width leaves the whole container without one. So does a growing
            // item in a row, since it takes whatever there is; in a column it grows in height,
            // which does not matter here.
            if (!wanted || (axis == direction && item->grow > 0)) return {};
            slots.push_back({item, {*wanted, 0}});
        }
    } else {
        // With no height given there is no spare room to share, so the items keep the heights they
        // want.
        slots = Slots(width - padding.Total().x, std::nullopt);
    }
    return Extent(slots, axis) + padding.Total()[axis];
}

void LinearLayout::Arrange() {
    const Rect inner = padding.Shrink(GetRect().LaidOutRect());
    const std::vector<Slot> slots = Slots(inner.width, inner.height);
    const float extent = Extent(slots, direction);
    // The spare length is split by the alignment: a line of 200 in a room of 300, aligned at 0.5,
    // starts 50 in.
    float cursor = inner.Min()[direction] + (inner.Size()[direction] - extent) * align[direction];
    // Columns run from the top down, so their last item is placed first.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[direction == kHorizontal ? i : slots.size() - 1 - i];
        Vec2 corner = inner.Min() + (inner.Size() - slot.size) * align;
        corner[direction] = cursor;
        cursor += slot.size[direction] + spacing[direction];
        slot.item->Assign(slot.item->Margin().Shrink({corner.x, corner.y, slot.size.x, slot.size.y}));
    }
}

std::vector<LinearLayout::Slot> LinearLayout::Slots(float width, std::optional<float> height) const {
    std::vector<Slot> slots;
    slots.reserve(GetNode().Children().size());
    for (RectTransform* item : Items()) slots.push_back({item, Vec2(0)});
    // Widths come first, since heights depend on them.
    if (direction == kHorizontal) {
        // FitAcross reads the final slot widths to find the heights, so this order matters.
        FitAlong(slots, width);
        FitAcross(slots, height);
    } else {
        FitAcross(slots, width);
        FitAlong(slots, height);
    }
    return slots;
}

// Spare room is split by shares. In a row of 300 without spacing, a fixed 100, a content width of
// 50 with a grow of 1 and an item with no size leave 150 over; the last two get 75 each and end at
// 125 and 75. When room is short, the yielding items shrink in proportion: in a row of 200, a
// fixed 100 stays and a content width of 150 becomes 100.
void LinearLayout::FitAlong(std::vector<Slot>& slots, std::optional<float> room) const {
    float shares = 0, yielding = 0;
    for (Slot& slot : slots) {
        const std::optional<float> wanted = Wanted(*slot.item, direction, slot.size.x);
        slot.size[direction] = wanted.value_or(slot.item->Margin().Total()[direction]);
        // An item with no size counts as growing by 1 unless it names its own share.
        slot.share = wanted || slot.item->grow > 0 ? slot.item->grow : 1;
        slot.yields = direction == kHorizontal && wanted && !slot.item->HasFixedLength(direction);
        shares += slot.share;
        if (slot.yields) yielding += slot.size[direction];
    }
    const float spare = room ? *room - Extent(slots, direction) : 0;
    for (Slot& slot : slots) {
        if (spare > 0 && shares > 0) slot.size[direction] += spare * slot.share / shares;
        // The factor stops at zero, so a lack greater than all that can yield never makes a size
        // negative.
        if (spare < 0 && slot.yields && yielding > 0) slot.size[direction] *= std::max(1 + spare / yielding, 0.0f);
    }
}

void LinearLayout::FitAcross(std::vector<Slot>& slots, std::optional<float> room) const {
    const Axis axis = Across(direction);
    for (Slot& slot : slots) {
        const std::optional<float> wanted = Wanted(*slot.item, axis, slot.size.x);
        // A fixed length is kept even where it exceeds the room; other items are held within it.
        if (!room || slot.item->HasFixedLength(axis)) {
            slot.size[axis] = wanted.value_or(0);
        } else {
            slot.size[axis] = stretch ? *room : std::min(wanted.value_or(*room), *room);
        }
    }
}

float LinearLayout::Extent(const std::vector<Slot>& slots, Axis axis) const {
    // The count is unsigned, so subtracting one from an empty list below would wrap round to a
    // huge number.
    if (slots.empty()) return 0;
    float extent = 0;
    for (const Slot& slot : slots) {
        extent = axis == direction ? extent + slot.size[axis] : std::max(extent, slot.size[axis]);
    }
    return axis == direction ? extent + spacing[axis] * float(slots.size() - 1) : extent;
}

void GridLayout::Bind(Binder& bind) {
    Layout::Bind(bind);
    bind.Field("cell", cell);
    bind.Field("columns", columns);
}

int GridLayout::ColumnsIn(float width) const {
    if (columns > 0) return columns;
    // The last cell has no gap after it, hence the added spacing: cells of 100 with gaps of 10 fit
    // three times in 320, as 330 / 110. The result is at least 1, because callers divide by it.
    return std::max(FloorToInt((width + spacing.x) / std::max(cell.x + spacing.x, 1.0f)), 1);
}

float GridLayout::Span(Axis axis, int cells, float cellLength) const {
    return cells > 0 ? float(cells) * (cellLength + spacing[axis]) - spacing[axis] : 0;
}

std::optional<float> GridLayout::ContentSize(Axis axis, float width) {
    if (axis == kHorizontal) {
        if (columns <= 0 || cell.x <= 0) return {};
        return Span(axis, columns, cell.x) + padding.Total().x;
    }
    const int perRow = ColumnsIn(width - padding.Total().x);
    // Rounds up to whole rows: 7 items at 3 per row make (7 + 2) / 3 = 3 rows.
    return Span(axis, (int(Items().size()) + perRow - 1) / perRow, cell.y) + padding.Total().y;
}

void GridLayout::Arrange() {
    const Rect inner = padding.Shrink(GetRect().LaidOutRect());
    const std::vector<RectTransform*> items = Items();
    const int count = int(items.size()), perRow = ColumnsIn(inner.width);
    // The inverse of Span: three columns in 320 with gaps of 10 are 330 / 3 - 10 = 100 wide.
    const Vec2 size{cell.x > 0 ? cell.x : (inner.width + spacing.x) / float(perRow) - spacing.x, cell.y};
    const Vec2 block{Span(kHorizontal, perRow, size.x), Span(kVertical, (count + perRow - 1) / perRow, size.y)};
    // With y pointing up, the first row lies at the top of the block, one cell height below its
    // upper edge.
    const Vec2 first = inner.Min() + (inner.Size() - block) * align + Vec2(0, block.y - size.y);
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = first + Vec2(i % perRow, -(i / perRow)) * (size + spacing);
        items[i]->Assign(items[i]->Margin().Shrink({corner.x, corner.y, size.x, size.y}));
    }
}

}  // namespace zv
