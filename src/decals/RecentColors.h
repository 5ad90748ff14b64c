// The strip of the last colours used, newest first. In the garage it serves the paint booth's colour picker, in the
// decal editor the colour panel. It starts white in every scene and is not saved.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace zv {

class ColorPicker;
class HSVColorPicker;
class Image;

class RecentColors : public Component {
public:
    void Bind(Binder& bind) override;

    void PaintPressed();
    void SetRecentColor(Color pushed);
    void OnRecentColorButtonClicked(int index);
    void ApplyColor(Color chosen);
    void UpdateButtonColor(int index);

    std::vector<Color> recentColors = std::vector<Color>(5, Color::white);

private:
    void Start() override;

    Ref<ColorPicker> colorPicker;  // The garage's.
    Ref<HSVColorPicker> hSVColorPicker;
    std::vector<Ref<Image>> recentColorButtons;  // The swatch of each button.
};

}  // namespace zv
