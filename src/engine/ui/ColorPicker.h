// A dialog for choosing a colour by hue, saturation and brightness; its look is the prefab "ui/color-picker".
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace zv {

class Image;
class Label;
class PointerArea;
class RectTransform;
class Slider;
struct Pointer;

class ColorPicker : public Component {
public:
    using Callback = std::function<void(Color)>;

    void Bind(Binder& bind) override;

    // Shows it, replacing the callbacks of any earlier opening without calling them.
    void Open(Color initial, const std::string& title, Callback onChange, Callback onConfirm);
    void Confirm();  // Reports the colour and closes.
    void Cancel();   // Reports the initial colour as a change and closes.
    void Close();    // Reports nothing.
    bool IsOpen() const;

    Color Current() const { return current; }
    void Select(Color color);  // As if the player had chosen it.

private:
    void Awake() override;
    void PickShade(const Pointer& pointer);
    void PickHue(float hue);
    void Adopt(Color color);
    void Show();
    void Report();

    Ref<Label> titleLabel;
    Ref<PointerArea> shades;
    Ref<RectTransform> shadeMarker;
    Ref<Image> hueImage, preview;
    Ref<Slider> hueSlider;

    Color original, current;
    Vec3 hsv{0, 0, 1};  // Kept apart from `current`, since greys have no hue.
    Callback changed, confirmed;
};

}  // namespace zv
