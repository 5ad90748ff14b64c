// A number within a range, shown by a fill and a handle. As a <bar> it only shows.
#pragma once

#include "engine/ui/Control.h"

namespace zv {

class Slider : public Control {
public:
    void Bind(Binder& bind) override;

    // The value is always clamped to the range, and rounded with `wholeNumbers`.
    float GetValue() const { return Constrain(value); }
    void SetValue(float wanted);  // Raises `Changed` if it differs.
    void SetValueSilently(float wanted) { value = Constrain(wanted); }
    float NormalizedValue() const { return InverseLerp(min, max, GetValue()); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(min, max, fraction)); }

    float MinValue() const { return min; }
    float MaxValue() const { return max; }
    void SetRange(float low, float high);  // Raises `Changed` if that moves the value.
    void SetMinValue(float low) { SetRange(low, max); }
    void SetMaxValue(float high) { SetRange(min, high); }
    void SetFillColor(Color color);

    bool wholeNumbers = false;
    Event<float> Changed;

    const char* KindName() const override { return "slider"; }
    bool TakesPresses() const override { return !readOnly; }
    bool TakesDrag(Vec2 direction) const override;
    void OnPointerDown(const Pointer&) override { PlaySound(); }
    void OnClick(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    void Arrange() override;

private:
    float Constrain(float wanted) const;
    Axis Along() const { return vertical ? kVertical : kHorizontal; }

    float value = 0, min = 0, max = 1;
    bool vertical = false, readOnly = false;
    Ref<RectTransform> fill, handle;  // Each spans or travels its own parent.
};

}  // namespace zv
