/*
 * Moves one child along an axis by keeping a single number, `offset`, which is 0 at the content's
 * start and `Range()` at its far end. Drags change `offset` directly, while the wheel only adds to
 * `velocity`. `Update` then measures the finger's speed or lets `Coast` carry the motion on, and
 * reports a change of offset through `Scrolled`. `Arrange` turns the offset into the content's
 * rectangle, and `DrawOver` derives the bar from the same numbers.
 */
#include "engine/ui/ScrollView.h"

#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace zv {
namespace {

constexpr float kFriction = 4;         // The speed falls by this power of e each second.
constexpr float kSpring = 14;          // Likewise the distance beyond an end.
constexpr float kSpeedSmoothing = 20;  // How quickly the fling speed follows the finger.
constexpr float kOverdrag = 0.35f;     // The share of a drag that counts beyond an end.
constexpr float kRestSpeed = 8;        // Units a second.
constexpr float kRestDistance = 0.25f;
constexpr float kWheelStep = 90;  // Units a notch.
constexpr float kBarWidth = 5, kBarInset = 3, kBarEndInset = 10, kShortestBar = 32;

}  // namespace

void ScrollView::Bind(Binder& bind) {
    bind.Field("horizontal", horizontal);
    bind.Field("barColor", barColor);
    bind.Signal("scrolled", Scrolled);
    bind.Action("SetNormalizedPosition", this, &ScrollView::SetNormalizedPosition);
}

RectTransform& ScrollView::Content() const {
    return *GetNode().Child(0).Get<RectTransform>();
}

// Content that names no length gets the view's own, which makes `Range` 0, so drags and the wheel
// are refused.
float ScrollView::ContentLength() const {
    const Vec2 view = GetRect().Size(), margin = Content().Margin().Total();
    const std::optional<float> wanted = Content().WantedLength(Along(), view.x - margin.x);
    return wanted ? *wanted + margin[Along()] : view[Along()];
}

float ScrollView::Range() const {
    return std::max(ContentLength() - GetRect().Size()[Along()], 0.0f);
}

float ScrollView::NormalizedPosition() const {
    const float travelled = InverseLerp(0, Range(), offset);
    return horizontal ? travelled : 1 - travelled;
}

void ScrollView::SetNormalizedPosition(float position) {
    JumpTo(Range() * (horizontal ? position : 1 - position));
}

void ScrollView::Reveal(const RectTransform& item) {
    // The rectangles compared below must be up to date, so layout runs before they are read.
    GetRect().LayOut();
    const Rect view = GetRect().LocalRect();
    const Rect box = (GetNode().ToWorld().Inverse() * item.GetNode().ToWorld()).Bounds(item.LocalRect());
    const float pastLow = std::max(view.Min()[Along()] - box.Min()[Along()], 0.0f);
    const float pastHigh = std::max(box.Max()[Along()] - view.Max()[Along()], 0.0f);
    // Both are 0 when the item is already inside. In a vertical view spanning 0..100, an item at
    // -30..10 gives `pastLow` 30, so the offset grows by 30 and the content rises.
    if (pastLow == pastHigh) return;
    JumpTo(offset + (horizontal ? pastHigh - pastLow : pastLow - pastHigh));
    GetRect().LayOut();
}

// Raises nothing itself: `Update` sees that the offset differs from `lastOffset` and raises
// `Scrolled` then.
void ScrollView::JumpTo(float wanted) {
    offset = Clamp(wanted, 0, Range());
    velocity = 0;
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    return !dragging && MainAxis(direction) == Along() && Range() > 0;
}

void ScrollView::OnBeginDrag(const Pointer&) {
    dragging = true;
    velocity = 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const Vec2 moved = GetRect().ToScreen().Inverse().Vector(pointer.delta);
    const float wanted = offset + (horizontal ? -moved.x : moved.y), range = Range();
    // The bounds widen to an offset already beyond an end, so only the new excess is scaled down.
    // With a range of 100, dragging 30 on from 90 gives 100 + 20 * 0.35 = 107, and 10 more gives
    // 110.5. Dragging back counts in full.
    const float inside = Clamp(wanted, std::min(offset, 0.0f), std::max(offset, range));
    offset = inside + (wanted - inside) * kOverdrag;
}

bool ScrollView::OnWheel(Vec2 notches) {
    // Refuses the wheel when the content fits.
    if (Range() <= 0) return false;
    // Coasting from this speed covers one step a notch.
    velocity += (notches.x - notches.y) * kWheelStep * kFriction;
    return true;
}

void ScrollView::Update() {
    const float seconds = Time::RealDelta();
    // No time has passed, and the speed below divides by it.
    if (seconds <= 0) return;
    if (dragging) {
        velocity = Lerp(velocity, (offset - lastOffset) / seconds, kSpeedSmoothing * seconds);
    } else if (velocity != 0 || offset != 0) {
        Coast(seconds);
    }
    // Must come last, since the speed above is measured from the previous offset.
    if (std::exchange(lastOffset, offset) != offset) Scrolled(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const float range = Range(), nearest = Clamp(offset, 0, range);
    if (offset != nearest) {
        // The exponential makes the return independent of the frame rate: 20 units beyond become
        // about 10 after 0.05 seconds.
        const float beyond = (offset - nearest) * std::exp(-kSpring * seconds);
        offset = nearest + (std::abs(beyond) < kRestDistance ? 0 : beyond);
        velocity = 0;
        return;
    }
    // A fling stops dead at an end; it does not overshoot as a drag can.
    offset = Clamp(offset + velocity * seconds, 0, range);
    velocity *= std::exp(-kFriction * seconds);
    if (std::abs(velocity) < kRestSpeed || offset == 0 || offset == range) velocity = 0;
}

void ScrollView::Arrange() {
    const Rect& view = GetRect().LaidOutRect();
    const float length = ContentLength();
    // Here y grows upwards. With a view at 0..100, a length of 300 and an offset of 50, the
    // content spans -150..150, so its first 50 units are above the view.
    const Rect area = horizontal ? Rect{view.x - offset, view.y, length, view.height}
                                 : Rect{view.x, view.Max().y + offset - length, view.width, length};
    Content().Assign(Content().Margin().Shrink(area));
}

void ScrollView::DrawOver(Painter& painter, float opacity) {
    const float range = Range();
    if (range <= 0 || barColor.a <= 0) return;
    const Rect& view = GetRect().LaidOutRect();
    const float window = view.Size()[Along()], track = window - 2 * kBarEndInset;
    // A window of 200 with a range of 600 has a track of 180 and a bar of 180 * 200 / 800 = 45.
    // The travel below uses the final length, so a bar held at the shortest still reaches both
    // ends of the track.
    const float length = std::max(track * window / (window + range), kShortestBar);
    const float start = view.Min()[Along()] + kBarEndInset + (track - length) * NormalizedPosition();
    const Rect bar = horizontal ? Rect{start, view.y + kBarInset, length, kBarWidth}
                                : Rect{view.Max().x - kBarInset - kBarWidth, start, kBarWidth, length};
    painter.DrawBox(bar, {.fill = barColor.WithAlpha(barColor.a * opacity), .radius = kBarWidth});
}

}  // namespace zv
