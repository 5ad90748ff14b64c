/*
 * Works out the size and place of UI rectangles from anchors, margins, set lengths and content,
 * unless a parent's layout has assigned an area. A layout pass runs from the parent down: it fixes
 * the size, moves the node, lets its widgets arrange the children and then descends into them.
 * Between passes, Size and LocalRect compute afresh from the present settings, while the laid out
 * rectangle keeps the result of the last pass for drawing.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"

namespace zv {
namespace {

struct NamedAnchor {
    std::string_view name;
    Vec4 corners;  // Minimum x and y, maximum x and y.
};

const NamedAnchor kNamedAnchors[] = {
    {"center", {0.5f, 0.5f, 0.5f, 0.5f}}, {"top", {0.5f, 1, 0.5f, 1}},
    {"bottom", {0.5f, 0, 0.5f, 0}},       {"left", {0, 0.5f, 0, 0.5f}},
    {"right", {1, 0.5f, 1, 0.5f}},        {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},          {"bottom-left", {0, 0, 0, 0}},
    {"bottom-right", {1, 0, 1, 0}},       {"fill", {0, 0, 1, 1}},
    {"top-fill", {0, 1, 1, 1}},           {"bottom-fill", {0, 0, 1, 0}},
    {"left-fill", {0, 0, 0, 1}},          {"right-fill", {1, 0, 1, 1}},
    {"h-fill", {0, 0.5f, 1, 0.5f}},       {"v-fill", {0.5f, 0, 0.5f, 1}},
};

Vec4 ReadAnchors(const Value& value) {
    for (const NamedAnchor& anchor : kNamedAnchors) {
        if (anchor.name == value.text) return anchor.corners;
    }
    const std::vector<std::string> words = Split(value.text, " ,");
    // Tests the first word before reading numbers, so that a misspelt name is reported as such and
    // not as a bad number.
    if (words.empty() || !ParseFloat(words[0])) value.Fail("'" + value.text + "' is not the name of an anchor");
    std::vector<float> n;
    ReadValue(value, n);
    if (n.size() == 2) return {n[0], n[1], n[0], n[1]};
    if (n.size() != 4) value.Fail("needs a name, two numbers or four");
    return {n[0], n[1], n[2], n[3]};
}

// Mixes without clamping, axis by axis.
Vec2 Between(Vec2 low, Vec2 high, Vec2 fraction) {
    return low + (high - low) * fraction;
}

}  // namespace

Rect Insets::Shrink(const Rect& area) const {
    // Insets larger than the area leave an empty rectangle, never a negative size.
    const Vec2 size = glm::max(area.Size() - Total(), Vec2(0));
    return {area.x + low.x, area.y + low.y, size.x, size.y};
}

void ReadValue(const Value& value, Insets& out) {
    std::vector<float> n;
    ReadValue(value, n);
    if (n.size() == 1 || n.size() == 2) {
        // With a single number, front and back are the same, so it serves all sides; with two, the
        // first is for left and right.
        out.low = out.high = {n.front(), n.back()};
    } else if (n.size() == 4) {
        // The text runs left, top, right, bottom: "1 2 3 4" gives a low of (1, 4) and a high of
        // (3, 2).
        out = {{n[0], n[3]}, {n[2], n[1]}};
    } else {
        value.Fail("needs one number, two or four");
    }
}

Vec2 ReadAlignment(const Value& value) {
    // Keeps the first two numbers, the lower corner, which is the whole answer for a point: "top"
    // gives (0.5, 1).
    return ReadAnchors(value);
}

void RectTransform::Bind(Binder& bind) {
    bind.Custom("anchor", [this](const Value& value) { ReadAnchor(value); });
    bind.Custom("pivot", [this](const Value& value) {
        pivot = ReadAlignment(value);
        // From now on ReadAnchor leaves the pivot alone.
        pivotAuthored = true;
    });
    bind.Field("margin", margin);
    bind.Property<Vec2>(
        "size", [this] { return Vec2(lengths[0].value_or(0), lengths[1].value_or(0)); },
        [this](Vec2 size) {
            lengths = {size.x, size.y};
        });
    for (const auto& [name, axis] : {std::pair{"width", kHorizontal}, std::pair{"height", kVertical}}) {
        std::optional<float>& length = lengths[axis];
        bind.Property<float>(
            name, [&length] { return length.value_or(0); }, [&length](float value) { length = value; });
    }
    bind.Custom("autoSize", [this](const Value& value) {
        const int choice = ReadChoice(value, {"width", "height", "both"});
        // "both" matches neither axis, so it clears both lengths.
        if (choice != kVertical) lengths[kHorizontal].reset();
        if (choice != kHorizontal) lengths[kVertical].reset();
    });
    bind.Field("alpha", alpha);
    bind.Field("blocks", blocks);
    bind.Field("mask", mask);
    bind.Field("grow", grow);
    bind.Field("free", free);
}

void RectTransform::ReadAnchor(const Value& value) {
    const Vec4 corners = ReadAnchors(value);
    anchorMin = {corners.x, corners.y};
    anchorMax = {corners.z, corners.w};
    if (pivotAuthored) return;
    // A point on an edge keeps the rectangle inside its parent; anywhere else it is centred on the point.
    for (Axis axis : {kHorizontal, kVertical}) {
        // "top" gives a pivot of (0.5, 1), and "left-fill" one of (0, 0.5), since its y axis
        // stretches.
        const bool onEdge = !Stretches(axis) && (anchorMin[axis] == 0 || anchorMin[axis] == 1);
        pivot[axis] = onEdge ? anchorMin[axis] : 0.5f;
    }
}

Vec2 RectTransform::Size() const {
    if (IsAssigned()) return assigned.Size();
    // With both lengths set and no stretching, the parent has no say in the size, which saves
    // working out the sizes further up.
    const bool independent = lengths[0] && lengths[1] && anchorMin == anchorMax;
    return SizeWithin(independent ? Vec2(0) : ParentRect().Size());
}

void RectTransform::SetSize(Vec2 value) {
    SetWidth(value.x);
    SetHeight(value.y);
}

void RectTransform::SetLength(Axis axis, std::optional<float> length) {
    lengths[axis] = length;
    // Keeps Size up to date at once for a rectangle that a layout has placed, without waiting for
    // the next pass to assign it again.
    if (length) (axis == kHorizontal ? assigned.width : assigned.height) = *length;
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    GetNode().SetLocalPosition({value, GetNode().LocalPosition().z});
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin && max == anchorMax) return;
    anchorMin = min;
    anchorMax = max;
    Place();
}

void RectTransform::SetPivot(Vec2 value) {
    pivot = value;
    Place();
}

Vec2 RectTransform::OffsetMin() const {
    // Adds up the origin, the node's own offset and the corner relative to the pivot to find the
    // lower-left corner in the parent, then measures it from the lower anchor.
    const Rect parent = ParentRect();
    return OriginWithin(parent) + AnchoredPosition() + LocalRect().Min() -
           Between(parent.Min(), parent.Max(), anchorMin);
}

Vec2 RectTransform::OffsetMax() const {
    // In a parent 400 wide with anchors 0 and 1, a width of 380 that starts at 10 gives 10 + 380 -
    // 400 = -10.
    return OffsetMin() + Size() - ParentRect().Size() * (anchorMax - anchorMin);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    Vec2 position = AnchoredPosition();
    for (Axis axis : {kHorizontal, kVertical}) {
        if (Stretches(axis)) {
            // The node's position shifts both edges, so it is taken out of the margins: offsets of
            // 10 and -10 at position 0 make margins of 10 and 10.
            margin.low[axis] = min[axis] - position[axis];
            margin.high[axis] = position[axis] - max[axis];
        } else {
            margin.low[axis] = margin.high[axis] = 0;
            // Between equal anchors the offsets are plain distances from one point: -50 and 150
            // with a pivot of 0.5 make a length of 200 at position 50.
            lengths[axis] = max[axis] - min[axis];
            position[axis] = Between(min, max, pivot)[axis];
        }
    }
    SetAnchoredPosition(position);
    Place();
}

Affine RectTransform::ToScreen() const {
    const Ref<Canvas> canvas = GetNode().GetInParents<Canvas>();
    return canvas ? canvas->WorldToScreen() * GetNode().ToWorld() : GetNode().ToWorld();
}

Vec2 RectTransform::ScreenToFraction(Vec2 screen) const {
    const Rect area = LocalRect();
    // Lengths below one unit count as one, so that an empty rectangle causes no division by zero.
    return (ScreenToLocal(screen) - area.Min()) / glm::max(area.Size(), Vec2(1));
}

std::optional<float> RectTransform::WantedLength(Axis axis, float width) const {
    std::optional<float> wanted = lengths[axis];
    if (wanted) return wanted;
    EachWidget([&](Widget& widget) {
        // A length that was set has already won; among several widgets with content, the last one
        // decides.
        if (const std::optional<float> content = widget.ContentSize(axis, width)) wanted = content;
    });
    return wanted;
}

void RectTransform::Assign(const Rect& area) {
    // Remembering the parent makes the assignment lapse by itself when the node moves to another
    // one, as IsAssigned compares the two.
    if (!IsAssigned()) assignedBy = GetNode().Parent();
    assigned = area;
}

bool RectTransform::IsCanvas() const {
    NoteComponents();
    return isCanvas;
}

void RectTransform::NoteComponents() const {
    const auto& components = GetNode().Components();
    // A changed number of components is the sign to rebuild the list; otherwise the cached one
    // serves, which keeps visiting widgets cheap.
    if (components.size() == componentsSeen) return;
    componentsSeen = components.size();
    isCanvas = GetNode().Peek<Canvas>() != nullptr;
    widgets.clear();
    for (const auto& component : components) {
        if (auto* widget = dynamic_cast<Widget*>(component.get())) widgets.emplace_back(widget);
    }
}

Rect RectTransform::ParentRect() const {
    const Node* parent = GetNode().Parent();
    // Nodes without a rectangle are passed over, just as LayOutChildren passes the area through
    // them.
    const Ref<RectTransform> outer = parent ? parent->GetInParents<RectTransform>() : nullptr;
    return outer ? outer->LocalRect() : Rect{};
}

Vec2 RectTransform::SizeWithin(Vec2 parentSize) const {
    Vec2 size{0};
    // The width is settled first, because the height of the content is asked for at that width.
    for (Axis axis : {kHorizontal, kVertical}) {
        const float share = Stretches(axis) ? anchorMax[axis] - anchorMin[axis] : 1;
        // Anchors at 0.25 and 0.75 in a parent of 400, with margins of 10 on both sides, leave 400
        // * 0.5 - 20 = 180.
        const float room = std::max(parentSize[axis] * share - margin.Total()[axis], 0.0f);
        size[axis] = Stretches(axis) ? room : WantedLength(axis, size.x).value_or(room);
        // A width taken from the content stays within the room: text that wants 500 gets 280 in a
        // parent of 300 with margins of 10. A width that was set is not cut, nor is any when there
        // is no room to compare with.
        if (axis == kHorizontal && !lengths[axis] && room > 0) size.x = std::min(size.x, room);
    }
    return size;
}

Vec2 RectTransform::OriginWithin(const Rect& parent) const {
    if (IsAssigned()) return Between(assigned.Min(), assigned.Max(), pivot);
    const Vec2 low = Between(parent.Min(), parent.Max(), anchorMin) + margin.low;
    const Vec2 high = Between(parent.Min(), parent.Max(), anchorMax) - margin.high;
    // An axis that does not stretch uses its anchor as the fraction, so margins push inwards from
    // the edges: at anchor 1 the high margin counts in full, while at 0.5 equal margins cancel
    // out.
    const auto along = [this](Axis axis) { return Stretches(axis) ? pivot[axis] : anchorMin[axis]; };
    return Between(low, high, {along(kHorizontal), along(kVertical)});
}

void RectTransform::Place() {
    // Moves the node only; sizes and the children's areas wait for the next layout pass.
    GetNode().SetLayoutOffset(OriginWithin(ParentRect()));
}

void RectTransform::LayOut() {
    LayOutWithin(ParentRect());
}

void RectTransform::LayOutWithin(const Rect& parent) {
    const Vec2 size = IsAssigned() ? assigned.Size() : SizeWithin(parent.Size());
    // Has to be set before the widgets arrange, as layouts divide this rectangle among their
    // items.
    laidOut = {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    GetNode().SetLayoutOffset(OriginWithin(parent));
    EachWidget([](Widget& widget) { widget.Arrange(); });
    // Comes after Arrange, so that the children find the areas just assigned to them.
    LayOutChildren(GetNode(), laidOut);
}

void RectTransform::LayOutChildren(const Node& node, const Rect& area) {
    for (const Node* child : node.Children()) {
        if (!child->ActiveSelf()) continue;
        if (RectTransform* rect = child->Peek<RectTransform>()) {
            rect->LayOutWithin(area);
        } else {
            LayOutChildren(*child, area);
        }
    }
}

}  // namespace zv
