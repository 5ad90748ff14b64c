// The decal editor's slide-out panel: the painting colour by three gradient sliders, and the brush's scale,
// rotation and mirroring.
#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/scene/Component.h"

namespace zv {

class Animator;
class Image;
class RecentColors;
class Slider;

class HSVColorPicker : public Component {
public:
    using ColorFunction = Color (*)(int index, int size, float hue);

    // One slider over a gradient of what it would choose.
    struct Sliders : Object {
        void Init(int resolution, ColorFunction function, float hue, std::vector<std::function<void(float)>> actions);
        void ChangeColor(float hue);
        void OnValueChanged(float changed);

        float value = 0;
        Ref<Slider> slider;
        Ref<Image> selecterImage;  // The slider's first child's first child.
        TexturePtr texture2d;
        Bitmap colors;
        int res = 0;
        ColorFunction colCalFunc = nullptr;
        std::vector<std::function<void(float)>> afterChangeActions;
    };

    static inline Ref<HSVColorPicker> instance;

    void Bind(Binder& bind) override;

    void OnSliderChanged(float ignored = 0);
    Color CurrentColor() const;
    void SetColor(Color wanted);
    void SetAllBars();
    void FlipX();
    void FlipY();
    void OnScaleChanged(float changed);
    void OnRotateChanged(float changed);
    void OpenSliders();
    void CloseSliders();
    void AnimatorDisable();

    static Color HueCol(int index, int size, float hue);
    static Color SatCol(int index, int size, float hue);
    static Color ValCol(int index, int size, float hue);

    Event<float> scaleFactor, rotateFactor;
    Color color = Color::white;
    Sliders hue, saturation, value;
    int resSize = 128;

private:
    void Start() override;
    void Update() override;

    Ref<RecentColors> recentColors;
    Ref<Image> selectedColor, selectedColor2;
    Ref<Animator> animator;
    Ref<Node> closeButton;
    Ref<Slider> scaleVal, rotateVal;
    int tempresSize = 0;
};

}  // namespace zv
