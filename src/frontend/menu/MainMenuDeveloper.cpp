// The developer panel's operations: money, levels and online score at a touch, and the electric cars' three values.
// Only the developers' program brings the panel into the menu; the shipped game's scenes call none of these.
#include <algorithm>

#include "core/shell/SceneLoader.h"
#include "core/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "frontend/menu/MainMenu.h"

namespace zv {
namespace {

constexpr int kCheatCoins = 50000, kCheatDiamonds = 10000, kCheatScore = 30;

// The slider's value, cut to a whole number, into the figure and its label.
void TakeSlider(const Ref<Slider>& slider, const Ref<Label>& text, int& figure) {
    if (!slider) return;
    figure = static_cast<int>(slider->GetValue());
    if (text) text->SetText(std::to_string(figure));
}

// The rank bar of the next menu moves from the score to `tempScore`: both move, so that it keeps what the panel gave.
void ChangeScore(int points) {
    GameData& game = *GameData::gameData;
    const int pending = game.tempScore - game.progress.onlineScore;
    game.progress.onlineScore = std::max(game.progress.onlineScore + points, 0);
    game.tempScore = std::max(game.progress.onlineScore + pending, 0);
}

}  // namespace

void MainMenu::BindDeveloperActions(Binder& bind) {
    bind.Action("CoinCheatButton", this, &MainMenu::CoinCheatButton);
    bind.Action("DiamondCheatButton", this, &MainMenu::DiamondCheatButton);
    bind.Action("XpCheatButton", this, &MainMenu::XpCheatButton);
    bind.Action("StatPntsCheatButton", this, &MainMenu::StatPntsCheatButton);
    bind.Action("SeriesOneCheatButton", this, &MainMenu::SeriesOneCheatButton);
    bind.Action("SeriesOFinishCheatButton", this, &MainMenu::SeriesOFinishCheatButton);
    bind.Action("CheatButtonTimeattack", this, &MainMenu::CheatButtonTimeattack);
    bind.Action("SpeedValueChange", this, &MainMenu::SpeedValueChange);
    bind.Action("MinTorqValueChange", this, &MainMenu::MinTorqValueChange);
    bind.Action("MaxTorqValueChange", this, &MainMenu::MaxTorqValueChange);
    bind.Action("CloseCheatMenu", this, &MainMenu::CloseCheatMenu);
    bind.Action("TestDecalScene", this, &MainMenu::TestDecalScene);
}

void MainMenu::CoinCheatButton() {
    GameData::gameData->GiveMoney(kCheatCoins, 0);
}

void MainMenu::DiamondCheatButton() {
    GameData::gameData->GiveMoney(0, kCheatDiamonds);
}

// The profile's level and points follow at once.
void MainMenu::XpCheatButton() {
    GamePlayProgress& progress = GameData::gameData->progress;
    ++progress.xp;
    progress.UpdatedXP();
}

void MainMenu::StatPntsCheatButton() {
    GamePlayProgress& progress = GameData::gameData->progress;
    ++progress.statPoints;
    progress.UpdatedStats();
}

void MainMenu::SeriesOneCheatButton() {
    ChangeScore(kCheatScore);
}

void MainMenu::SeriesOFinishCheatButton() {
    ChangeScore(-kCheatScore);
}

void MainMenu::CheatButtonTimeattack(int shown) {
    if (!developer.TimeattackCheatButton || (shown != 0 && shown != 1)) return;
    developer.TimeattackCheatButton->SetActive(shown == 0);
}

void MainMenu::SpeedValueChange() {
    TakeSlider(developer.speedSlider, developer.speedText, GameData::gameData->maxSpeedEv);
}

void MainMenu::MinTorqValueChange() {
    TakeSlider(developer.minTorqSlider, developer.minTorqText, GameData::gameData->minTorqueEv);
}

void MainMenu::MaxTorqValueChange() {
    TakeSlider(developer.maxTorqSlider, developer.maxTorqText, GameData::gameData->maxTorqueEV);
}

// Straight through the engine: the curtain stays open.
void MainMenu::CloseCheatMenu() {
    Scenes::Load(SceneNames::kMenu);
}

void MainMenu::TestDecalScene() {
    SceneLoader::Instance->LoadScene(SceneNames::kDecal);
}

}  // namespace zv
