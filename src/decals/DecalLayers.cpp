/*
 * Keeps the panel's highlight and large picture in step with the chosen layer. SetLayers must come
 * before SelectLayer, which takes the large picture from the sprites stored there. The choice is
 * also passed on to the selected sprite of DecalSystem's working set, if there is one.
 */
#include "decals/DecalLayers.h"

#include "decals/DecalSystem.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

namespace zv {

void DecalLayers::Bind(Binder& bind) {
    bind.Field("selectedColor", selectedColor);
    bind.Field("deselectColor", deselectColor);
    bind.Field("selectedImage", selectedImage);
    static constexpr std::array<std::string_view, 5> kButtons = {"layer1btn", "layer2btn", "layer3btn", "layer4btn",
                                                                 "layer5btn"};
    static constexpr std::array<std::string_view, 5> kPictures = {"layer1", "layer2", "layer3", "layer4", "layer5"};
    for (int n = 0; n < 5; ++n) {
        bind.Field(kButtons[n], layerButtons[n]);
        bind.Field(kPictures[n], layers[n]);
    }
    bind.Action("SelectLayer", this, &DecalLayers::SelectLayer);
    bind.Action("Collapse", this, &DecalLayers::Collapse);
    bind.Action("HideLayer", this, &DecalLayers::HideLayer);
}

void DecalLayers::Awake() {
    instance = this;
    for (const Ref<Image>& button : layerButtons) button->SetColor(deselectColor);
}

void DecalLayers::SetLayers(const std::array<SpritePtr, 5>& sprites) {
    shown = sprites;
    for (int n = 0; n < 5; ++n) layers[n]->SetSprite(sprites[n]);
}

void DecalLayers::SelectLayer(int n) {
    // Empty until the first choice, when there is no highlight to take back.
    if (preSelected) preSelected->SetColor(deselectColor);
    const DecalSystem* editor = DecalSystem::instance.Get();
    if (editor && editor->decalData && editor->decalData->selectedSprite) {
        editor->decalData->selectedSprite->ChangeSelectedLayer(n);
    }
    // Layers count from 1, so n = 3 uses index 2. Any other number has already reached the editor
    // and cleared the old highlight, but lights no button.
    if (n < 1 || n > 5) return;
    layerButtons[n - 1]->SetColor(selectedColor);
    preSelected = layerButtons[n - 1];
    selectedImage->SetSprite(shown[n - 1]);
}

}  // namespace zv
