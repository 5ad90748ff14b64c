// The decal editor's layers panel: five buttons with a picture of each layer, and a larger one of the chosen layer.
#pragma once

#include <array>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace zv {

class Image;

class DecalLayers : public Component {
public:
    static inline Ref<DecalLayers> instance;

    void Bind(Binder& bind) override;
    void SetLayers(const std::array<SpritePtr, 5>& sprites);
    void SelectLayer(int n);
    void Collapse() {}
    void HideLayer() {}

private:
    void Awake() override;

    Ref<Image> preSelected;
    Color selectedColor = Color::white, deselectColor = Color::white;
    Ref<Image> selectedImage;
    std::array<Ref<Image>, 5> layerButtons;  // layer1btn to layer5btn.
    std::array<Ref<Image>, 5> layers;        // layer1 to layer5.
    std::array<SpritePtr, 5> shown;
};

}  // namespace zv
