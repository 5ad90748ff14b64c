/*
 * Keeps three gradient sliders and the one colour they make together, and passes the brush's
 * scale, rotation and mirroring on to the brush. The first Update builds the gradients, and a
 * changed resSize builds them again. A moved slider stores its value and then runs its actions:
 * each mixes the colour anew, and hue also redraws the other two gradients. The mixed colour goes
 * to both swatches, and CurrentColor reads it back from the first. RecentColors uses the same path
 * in reverse through SetColor, and receives the present colour when the panel closes.
 */
#include "decals/HSVColorPicker.h"

#include "decals/DecalBrush.h"
#include "decals/DecalTools.h"
#include "decals/RecentColors.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace zv {
namespace {

constexpr float kAnimatorRest = 1;  // Seconds until the closed panel's animator may stop.

// The remainder makes both rows of the bitmap alike: with a size of 4, index 1 and index 5 both
// give 0.25. The result stops short of 1, as the last of 128 columns gives 127/128. A size of 0 is
// caught before the remainder would divide by it.
float Across(int index, int size) {
    return size == 0 ? 0 : Clamp01(static_cast<float>(index % size) / static_cast<float>(size));
}

// The names stay alive with the binder.
void ReadSliders(Binder& bind, std::string_view name, std::string_view valueName, std::string_view imageName,
                 HSVColorPicker::Sliders& sliders) {
    // Only the slider is required; a missing image is looked up by Init among the slider's
    // children.
    bind.Field(name, sliders.slider);
    bind.Optional(valueName, sliders.value);
    bind.Optional(imageName, sliders.selecterImage);
}

void MoveOff() {
    if (DecalTools::instance) DecalTools::instance->MoveOff();
}

}  // namespace

// May run again for a new resolution. The resolution, colour function, bitmap and texture must all
// be in place before ChangeColor, which uses each of them.
void HSVColorPicker::Sliders::Init(int resolution, ColorFunction function, float hueValue,
                                   std::vector<std::function<void(float)>> actions) {
    res = std::max(1, resolution);
    colCalFunc = function;
    afterChangeActions = std::move(actions);
    if (!selecterImage) selecterImage = slider->GetNode().Child(0).Child(0).Get<Image>();
    colors = Bitmap(res, 2);
    texture2d = Texture::Create(colors, Filter::Point);
    if (selecterImage) selecterImage->SetSprite(Sprite::Create(texture2d));
    ChangeColor(hueValue);
    // Silent, so that building the bars does not run the actions.
    slider->SetValueSilently(value);
    // Init can run more than once on the same slider; without the removal each further run would
    // add the handler again and every change would be handled several times.
    slider->Changed.RemoveAll(this);
    slider->Changed.Add(this, &Sliders::OnValueChanged);
}

// Refills both rows and uploads them into the existing texture, so the sprite made in Init shows
// the change. It needs Init to have run. Channels go from 0 to 1 into bytes, so 0.2 becomes 51,
// and alpha is always 255.
void HSVColorPicker::Sliders::ChangeColor(float hueValue) {
    for (int i = 0; i < 2 * res; ++i) {
        const Color made = colCalFunc(i, res, hueValue);
        colors.pixels[i] = {static_cast<std::uint8_t>(RoundToInt(made.r * 255)),
                            static_cast<std::uint8_t>(RoundToInt(made.g * 255)),
                            static_cast<std::uint8_t>(RoundToInt(made.b * 255)), 255};
    }
    texture2d->SetPixels(colors.pixels);
}

void HSVColorPicker::Sliders::OnValueChanged(float changed) {
    // Stored before the actions run, because OnSliderChanged reads the stored values and not its
    // argument.
    value = changed;
    for (const auto& act : afterChangeActions) act(changed);
}

void HSVColorPicker::Bind(Binder& bind) {
    bind.Field("recentColors", recentColors);
    ReadSliders(bind, "hue", "hueValue", "hueImage", hue);
    ReadSliders(bind, "saturation", "saturationValue", "saturationImage", saturation);
    ReadSliders(bind, "value", "valueValue", "valueImage", value);
    bind.Field("selectedColor", selectedColor);
    bind.Field("selectedColor2", selectedColor2);
    bind.Field("animator", animator);
    bind.Field("closeButton", closeButton);
    bind.Field("scaleVal", scaleVal);
    bind.Field("rotateVal", rotateVal);
    bind.Optional("resSize", resSize);
    bind.Action("OnSliderChanged", this, &HSVColorPicker::OnSliderChanged);
    bind.Action("FlipX", this, &HSVColorPicker::FlipX);
    bind.Action("FlipY", this, &HSVColorPicker::FlipY);
    bind.Action("OnScaleChanged", this, &HSVColorPicker::OnScaleChanged);
    bind.Action("OnRotateChanged", this, &HSVColorPicker::OnRotateChanged);
    bind.Action("OpenSliders", this, &HSVColorPicker::OpenSliders);
    bind.Action("CloseSliders", this, &HSVColorPicker::CloseSliders);
}

void HSVColorPicker::Start() {
    instance = this;
    if (const DecalBrush* brush = DecalBrush::instance.Get()) {
        // The brush's values are shown before the handlers are added, and silently, so opening the
        // editor raises neither scaleFactor nor rotateFactor.
        scaleVal->SetValueSilently(brush->scale);
        rotateVal->SetValueSilently(brush->rotation);
    }
    scaleVal->Changed.Add(this, [this](float changed) { scaleFactor(changed); });
    rotateVal->Changed.Add(this, [this](float changed) { rotateFactor(changed); });
    closeButton->SetActive(false);
}

void HSVColorPicker::Update() {
    // tempresSize starts at 0 and resSize at 128 unless bound otherwise, so the first frame counts
    // as a change.
    if (resSize == tempresSize) return;
    tempresSize = resSize;
    SetAllBars();
    OnSliderChanged();
}

// The saturation and value gradients depend on the hue, so the hue slider carries two more actions
// that redraw them; the other two only mix the colour. The 1 passed for hue has no effect, as
// HueCol ignores it.
void HSVColorPicker::SetAllBars() {
    hue.Init(resSize, &HueCol, 1,
             {[this](float) { OnSliderChanged(); }, [this](float changed) { saturation.ChangeColor(changed); },
              [this](float changed) { value.ChangeColor(changed); }});
    saturation.Init(resSize, &SatCol, hue.value, {[this](float) { OnSliderChanged(); }});
    value.Init(resSize, &ValCol, hue.value, {[this](float) { OnSliderChanged(); }});
}

void HSVColorPicker::OnSliderChanged(float) {
    color = FromHsv(hue.value, saturation.value, value.value).WithAlpha(1);
    selectedColor->SetColor(color);
    selectedColor2->SetColor(color);
}

Color HSVColorPicker::CurrentColor() const {
    return selectedColor->GetColor();
}

// Moving the sliders one by one can mix colours from both old and new values on the way. The
// closing OnSliderChanged runs once all three are stored, so the swatches end on the wanted
// colour.
void HSVColorPicker::SetColor(Color wanted) {
    const Vec3 hsv = ToHsv(wanted);
    for (auto [sliders, target] : {std::pair{&hue, hsv.x}, {&saturation, hsv.y}, {&value, hsv.z}}) {
        sliders->value = target;  // A slider that already stands there raises nothing.
        if (sliders->slider) sliders->slider->SetValue(target);
    }
    // The textures exist only after the first Update. The redraw is done here as well because a
    // hue slider that did not move has not run its actions.
    if (hue.texture2d) {
        saturation.ChangeColor(hue.value);
        value.ChangeColor(hue.value);
    }
    OnSliderChanged();
}

void HSVColorPicker::FlipX() {
    if (!DecalBrush::instance) return;
    DecalBrush::instance->flipx = !DecalBrush::instance->flipx;
    DecalBrush::instance->UpdatePointer();
}

void HSVColorPicker::FlipY() {
    if (!DecalBrush::instance) return;
    DecalBrush::instance->flipy = !DecalBrush::instance->flipy;
    DecalBrush::instance->UpdatePointer();
}

void HSVColorPicker::OnScaleChanged(float changed) {
    MoveOff();
    if (DecalBrush::instance) DecalBrush::instance->scale = changed;
}

void HSVColorPicker::OnRotateChanged(float changed) {
    MoveOff();
    if (DecalBrush::instance) DecalBrush::instance->rotation = changed;
}

void HSVColorPicker::OpenSliders() {
    // The animator may have been stopped after the last close, so it is enabled before it is given
    // the new state.
    animator->SetEnabled(true);
    closeButton->SetActive(true);
    animator->SetBool("Open", true);
    MoveOff();
}

void HSVColorPicker::CloseSliders() {
    if (recentColors) recentColors->PaintPressed();
    closeButton->SetActive(false);
    animator->SetBool("Open", false);
    // The animator stays on for the closing movement. AnimatorDisable then checks the state, so a
    // panel that was opened again meanwhile, and is not in that state, keeps its animator running.
    Invoke("AnimatorDisable", kAnimatorRest, [this] { AnimatorDisable(); });
}

void HSVColorPicker::AnimatorDisable() {
    if (animator->IsInState("New State")) animator->SetEnabled(false);
}

Color HSVColorPicker::HueCol(int index, int size, float) {
    return FromHsv(Across(index, size), 1, 1);
}

// Runs from white at the left towards the full hue at the right.
Color HSVColorPicker::SatCol(int index, int size, float hueValue) {
    return FromHsv(hueValue, Across(index, size), 1);
}

// Runs from black at the left towards the full hue at the right.
Color HSVColorPicker::ValCol(int index, int size, float hueValue) {
    return FromHsv(hueValue, 1, Across(index, size));
}

}  // namespace zv
