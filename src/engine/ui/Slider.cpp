/*
 * Turns a pointer position into a fraction of the track, then into a value, and shows that value
 * by anchoring the fill and the handle. Every change passes through `Constrain`, and `Arrange`
 * reads the value afresh, so silent changes show as well.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace zv {

void Slider::Bind(Binder& bind) {
    Control::Bind(bind);
    bind.Field("value", value);
    bind.Field("min", min);
    bind.Field("max", max);
    bind.Field("whole", wholeNumbers);
    bind.Field("vertical", vertical);
    bind.Field("readOnly", readOnly);
    bind.Optional("fill", fill);
    bind.Optional("handle", handle);
    bind.Signal("changed", Changed);
    bind.Action("SetValue", this, &Slider::SetValue);
}

float Slider::Constrain(float wanted) const {
    // NaN differs even from itself, so once stored it would make each comparison in `SetValue`
    // report a change.
    if (std::isnan(wanted)) return min;
    return Clamp(wholeNumbers ? Round(wanted) : wanted, min, max);
}

void Slider::SetValue(float wanted) {
    // Compares constrained values, so a bound value outside the range does not count as a change
    // when it is merely pulled in.
    const float before = GetValue();
    SetValueSilently(wanted);
    if (value != before) Changed(value);
}

void Slider::SetRange(float low, float high) {
    // Read under the old limits. A value of 8 in 0..10 becomes 5 when the range shrinks to 0..5,
    // and `Changed` is raised.
    const float before = GetValue();
    min = low;
    max = high;
    SetValueSilently(before);
    if (value != before) Changed(value);
}

void Slider::SetFillColor(Color color) {
    fill->GetNode().Get<Image>()->SetColor(color);
}

bool Slider::TakesDrag(Vec2 direction) const {
    return !readOnly && MainAxis(direction) == Along();
}

void Slider::OnDrag(const Pointer& pointer) {
    // The handle travels its parent, so the fraction is taken there; without a handle the slider
    // itself is the track.
    const Ref<RectTransform> track = handle ? handle->GetNode().Parent()->Get<RectTransform>() : &GetRect();
    SetNormalizedValue(track->ScreenToFraction(pointer.position)[Along()]);
}

void Slider::Arrange() {
    // Replaces the anchor along the slider and keeps the other. At 3 in 0..10, a horizontal handle
    // sits at (0.3, 0.5) and the fill spans (0, 0) to (0.3, 1).
    const auto atValue = [this](Vec2 anchor) {
        anchor[Along()] = NormalizedValue();
        return anchor;
    };
    if (handle) handle->SetAnchors(atValue(Vec2(0.5f)), atValue(Vec2(0.5f)));
    if (fill) {
        fill->SetLength(Along(), 0);  // At the minimum its anchors meet, and it would take the parent's length.
        fill->SetAnchors(Vec2(0), atValue(Vec2(1)));
    }
}

}  // namespace zv
