// The dashboard's life and its driving buttons.
#include "race/hud/HudUpdater.h"

#include "cars/CarController.h"
#include "cars/RaceLink.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "devtools/ValuesEditor.h"
#include "race/GamePlayManager.h"
#include "race/RaceKind.h"

namespace zv {

void HudUpdater::Bind(Binder& bind) {
    BindGauges(bind);
    BindControls(bind);
    BindRadio(bind);
}

void HudUpdater::BindControls(Binder& bind) {
    bind.Field("accelerator", accelerator);
    bind.Field("brake", brake);
    bind.Field("shiftup", shiftup);
    bind.Field("shiftdown", shiftdown);
    bind.Field("nos", nos);
    bind.Field("horn", horn);
    bind.Field("shiftUpAlternativeButton", shiftUpAlternativeButton);
    bind.Field("shiftDownAlternativeButton", shiftDownAlternativeButton);
    bind.Field("laneButtons", laneButtons);
    bind.Field("shiftUpAnimator", shiftUpAnimator);
    bind.Field("shiftDownAnimator", shiftDownAnimator);
}

// The race takes the named buttons, and may report nitrous, before this component starts.
void HudUpdater::Awake() {
    // The nodes are kept beside the buttons because SwitchLayout and UpdateNos show and hide whole
    // nodes, not button components.
    shiftUpButton = &shiftup->GetNode();
    shiftDownButton = &shiftdown->GetNode();
    brakeObject = &brake->GetNode();
    nosButton = &nos->GetNode();
    nosButton->SetActive(false);

    allButtons.Add("acelerator", &accelerator->GetNode());
    allButtons.Add("brake", brakeObject);
    allButtons.Add("shiftUp", shiftUpButton);
    allButtons.Add("shiftDown", shiftDownButton);
    // Comes last because it needs the shift nodes found above and rewrites the two shift entries
    // just added.
    SwitchLayout();
}

// Outside a race, the values editor's test car feeds the gauges.
void HudUpdater::OnEnable() {
    // A race takes precedence over the editor, so the gauges have one source even when both exist.
    if (GamePlayManager* race = GamePlayManager::instance.Get()) {
        race->Readings.Add(this, &HudUpdater::UpdateReadings);
        race->nosUpdater.Add(this, &HudUpdater::UpdateNos);
    } else if (ValuesEditor* editor = ValuesEditor::instance.Get()) {
        editor->Readings.Add(this, &HudUpdater::UpdateReadings);
        editor->nosUpdater.Add(this, &HudUpdater::UpdateNos);
    }
    // This event belongs to the class, not to an instance, so it can be joined when no race
    // exists.
    GamePlayManager::OnBustedProgress.Add(this, &HudUpdater::UpdateFill);
}

void HudUpdater::Start() {
    RadioOn();
    anim->speed = speed;
    ShowUnits();
    // The test car of the values editor changes lanes and meets no police, whatever race was chosen last.
    const bool tuning = GameData::gameData->currentScene == GameScene::ValuesEditor && !GamePlayManager::instance;
    laneButtons->SetActive(tuning || RaceKind::IsStreet());
    // Overrides what RadioOn decided at the top of this method, so it has to come after that call.
    if (tuning) policeSiron->SetActive(false);
}

// The engine light is not part of the readings: it is polled here from the selected car's health
// and the player's controller.
void HudUpdater::Update() {
    const CarPtr car = GameData::gameData->SelectedCar();
    // The indicator is bound as optional, and a dashboard without one skips the light altogether.
    if (!engineIndicator || !car) return;
    const Ref<CarController> player = RaceLink::Player();
    // With no player controller the light goes by health alone.
    UpdateEngineLight(car->engineHealth, player && player->engineOverheated);
}

// Both sources are asked to forget this dashboard, though OnEnable joined at most one of them,
// because which of them exists may have changed since then.
void HudUpdater::OnDisable() {
    GamePlayManager::OnBustedProgress.RemoveAll(this);
    if (GamePlayManager* race = GamePlayManager::instance.Get()) {
        race->Readings.RemoveAll(this);
        race->nosUpdater.RemoveAll(this);
    }
    if (ValuesEditor* editor = ValuesEditor::instance.Get()) {
        editor->Readings.RemoveAll(this);
        editor->nosUpdater.RemoveAll(this);
    }
}

// Reads the setting afresh and sets all four nodes, so it can be called again whenever the setting
// changes.
void HudUpdater::SwitchLayout() {
    const bool alternative = GameData::gameData->switchLayout;
    shiftUpButton->SetActive(!alternative);
    shiftDownButton->SetActive(!alternative);
    shiftUpAlternativeButton->SetActive(alternative);
    shiftDownAlternativeButton->SetActive(alternative);

    // A lesson must point at the pair that is on show.
    allButtons.Set("shiftUp", alternative ? shiftUpAlternativeButton : shiftUpButton);
    allButtons.Set("shiftDown", alternative ? shiftDownAlternativeButton : shiftDownButton);
}

// Switches off the button component and not its node, so brakeObject stays active.
void HudUpdater::DisableBrake() {
    brake->SetEnabled(false);
}

void HudUpdater::EnableBrake() {
    brake->SetEnabled(true);
}

}  // namespace zv
