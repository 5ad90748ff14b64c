/*
 * Puts the developer panel and its opening button into the menu. The entry outlives scene changes
 * and instantiates both prefabs when the menu scene loads; the panel, on waking, hands its
 * controls to the menu. Opening it fills three sliders from the game data.
 */
#include "devtools/DeveloperPanel.h"

#include "core/shell/SceneLoader.h"
#include "core/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "frontend/menu/MainMenu.h"

namespace zv {
namespace {

// Set silently, so showing a figure does not count as the player changing it.
void Show(const Ref<Slider>& slider, const Ref<Label>& text, int figure) {
    slider->SetValueSilently(static_cast<float>(figure));
    text->SetText(std::to_string(figure));
}

}  // namespace

void DeveloperPanel::Bind(Binder& bind) {
    objects.Bind(bind);
    bind.Field("window", window);
    bind.Action("Open", this, &DeveloperPanel::Open);
}

// The menu must have set MainMenu::menu before the panel wakes, or this throws.
void DeveloperPanel::Awake() {
    if (!MainMenu::menu) throw std::runtime_error("the developer panel works only in the menu");
    MainMenu::menu->developer = objects;
}

// The values live for the run only, so a panel that comes in with a reloaded menu shows them anew.
void DeveloperPanel::Open() {
    const GameData& game = *GameData::gameData;
    Show(objects.speedSlider, objects.speedText, game.maxSpeedEv);
    Show(objects.minTorqSlider, objects.minTorqText, game.minTorqueEv);
    Show(objects.maxTorqSlider, objects.maxTorqText, game.maxTorqueEV);
    window->SetActive(true);
}

void DeveloperMenuEntry::Bind(Binder& bind) {
    bind.Field("panel", panel);
    bind.Field("panelPlace", panelPlace);
    bind.Field("opener", opener);
    bind.Field("openerPlace", openerPlace);
}

void DeveloperMenuEntry::Awake() {
    if (instance && instance.Get() != this) {
        GetNode().Destroy();
        return;
    }
    instance = this;
    GetNode().MakePersistent();
    Scenes::Loaded().Add(this, [this](const std::string& scene, int) { OnSceneLoaded(scene); });
    // The present scene was loaded before the handler was added, so it is handled by hand.
    OnSceneLoaded(Scenes::ActiveName());
}

void DeveloperMenuEntry::OnSceneLoaded(const std::string& scene) {
    if (scene != SceneNames::kMenu) return;
    // Both places must exist in the menu scene.
    panel->Instantiate(&Scenes::Root().Require(panelPlace));
    opener->Instantiate(&Scenes::Root().Require(openerPlace));
}

}  // namespace zv
