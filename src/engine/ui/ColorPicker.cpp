/*
 * Keeps a colour and its hue, saturation and brightness in step with the widgets of the dialog.
 * Input from the player changes `hsv` first and derives `current` from it; a colour given by code
 * goes the other way through `Adopt`. Both then end in `Report`, which refreshes the widgets
 * before it calls back.
 */
#include "engine/ui/ColorPicker.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace zv {

void ColorPicker::Bind(Binder& bind) {
    bind.Field("titleLabel", titleLabel);
    bind.Field("shades", shades);
    bind.Field("shadeMarker", shadeMarker);
    bind.Field("hueImage", hueImage);
    bind.Field("hueSlider", hueSlider);
    bind.Field("preview", preview);
    bind.Action("Confirm", this, &ColorPicker::Confirm);
    bind.Action("Cancel", this, &ColorPicker::Cancel);
    bind.Action("Select", this, &ColorPicker::Select);
}

void ColorPicker::Awake() {
    shades->Down.Add(this, &ColorPicker::PickShade);
    shades->Dragged.Add(this, &ColorPicker::PickShade);
    hueSlider->Changed.Add(this, &ColorPicker::PickHue);
}

void ColorPicker::Open(Color initial, const std::string& title, Callback onChange, Callback onConfirm) {
    original = initial;
    changed = std::move(onChange);
    confirmed = std::move(onConfirm);
    titleLabel->SetText(title);
    Adopt(initial);
    // `Show` rather than `Report`, so opening does not count as a change.
    Show();
    GetNode().SetActive(true);
}

void ColorPicker::Confirm() {
    // Copied first, because `Close` clears the callbacks. Reporting after closing lets the
    // callback open the picker again.
    const Callback report = confirmed;
    Close();
    if (report) report(current);
}

void ColorPicker::Cancel() {
    Select(original);
    Close();
}

void ColorPicker::Close() {
    changed = confirmed = nullptr;
    GetNode().SetActive(false);
}

bool ColorPicker::IsOpen() const {
    return GetNode().ActiveSelf();
}

void ColorPicker::Select(Color color) {
    Adopt(color);
    Report();
}

void ColorPicker::PickShade(const Pointer& pointer) {
    // Left to right is saturation, bottom to top brightness; a drag may leave the area, hence the
    // clamping.
    const Vec2 shade = shades->GetRect().ScreenToFraction(pointer.position);
    hsv = {hsv.x, Clamp01(shade.x), Clamp01(shade.y)};
    PickHue(hsv.x);
}

void ColorPicker::PickHue(float hue) {
    hsv.x = hue;
    // `hsv` is not read back from the colour: at brightness 0 the result is black, yet the hue
    // survives for when the player brightens it.
    current = FromHsv(hsv.x, hsv.y, hsv.z).WithAlpha(current.a);
    Report();
}

void ColorPicker::Adopt(Color color) {
    current = color;
    hsv = ToHsv(color);
}

void ColorPicker::Show() {
    // Silently, or the slider's `Changed` would lead through `PickHue` back to here.
    hueSlider->SetValueSilently(hsv.x);
    hueImage->SetColor(FromHsv(hsv.x, 1, 1));
    shadeMarker->SetAnchors({hsv.y, hsv.z}, {hsv.y, hsv.z});
    preview->SetColor(current.WithAlpha(1));
}

void ColorPicker::Report() {
    Show();
    if (const Callback report = changed) report(current);  // A copy, since it may open the picker anew.
}

}  // namespace zv
