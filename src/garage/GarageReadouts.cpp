// What the garage writes about the shown car and the player.
#include "core/Extension.h"
#include "core/state/GameData.h"
#include "engine/locale/Locale.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/CarBuilder.h"
#include "garage/CarStatusBars.h"
#include "garage/Garage.h"

namespace zv {
namespace {

// A value of 1 means that a finished build still waits to be presented. ShowGift deletes the key
// when it does so.
constexpr char kBuildFinishedKey[] = "CarBuilded";

// Gives an empty text for a race that is neither drag nor touge. For drag, the distance's numeric
// value picks the key: 1 gives the half mile, and a value past 2 makes at() throw.
std::string RaceName(const RaceSelection& race) {
    constexpr std::array kDragKeys{"garage-lobby.quarter-mile", "garage-lobby.half-mile",
                                   "garage-lobby.one-mile"};  // By distance.
    if (race.raceType == RaceType::Drag) return Locale::Text(kDragKeys.at(std::size_t(race.distance)));
    const bool touge = race.raceType == RaceType::Street && race.streetPlayType == StreetPlayType::Touge;
    return touge ? Locale::Text("garage-lobby.touge") : "";
}

}  // namespace

void Garage::ShowNamePlates() {
    const Car& shown = *selectedCarObj;
    for (const NamePlate& plate : namePlates) {
        plate.classColourImage->SetColor(CarStatusBars::ClassColor(shown));
        plate.classText->SetText(std::string(ToString(shown.carClass)));
        plate.carText->SetPlainText(shown.carName);
        // Points are cut, not rounded: 412.9 is written as 412.
        plate.perfPointsText->SetText(std::to_string(TruncToInt(CarStatusBars::PerformancePoints(shown))));
    }
}

// FixEngineHealth calls this after a repair, so the health text and the engine button follow at
// once.
void Garage::ShowCondition() {
    const Car& shown = *selectedCarObj;
    ImpoundedImg->SetActive(shown.isImpounded);
    releaseButton->SetActive(shown.isImpounded);
    for (const Ref<Button>& button : tuningButtons) button->SetInteractable(!tuningDisabled);
    ShowEngineHealth();
    progressBar->SetActive(shown.carBuildingInProgress);
    if (shown.carBuildingInProgress) progressBar->SetAsLastSibling();
}

void Garage::ShowEngineHealth() {
    // Truncation keeps a worn engine from reading better than it is: 99.6 is written as 99. The
    // button tests the exact value, so even a small loss can be repaired.
    engineHealthText->SetText(std::to_string(TruncToInt(selectedCarObj->engineHealth)));
    engineButton->SetInteractable(selectedCarObj->engineHealth < Car::kFullHealth);
}

// A car that has just been built from its blueprint is presented once, at the next refresh, whichever car is shown.
void Garage::ShowGift() {
    GameData& game = *GameData::gameData;
    // Set before the early returns below, because the logo depends on the shown car and not on a
    // waiting gift.
    veltraneLogo->SetActive(Extension::findIndex(GameData::carBluePrintsList, selectedCarObj->type) >= 0);
    const int built = game.selectedBuild;
    // A selectedBuild of -1 means nothing is waiting. The upper bound protects the index into
    // giftVTPopUP further down.
    if (built < 0 || built >= std::ssize(giftVTPopUP) || Preferences::GetInt(kBuildFinishedKey) != 1) return;
    const CarBlueprintEntry* entry = CarBuilder::FindEntry(GameData::carBluePrintsList.at(std::size_t(built)));
    // Returning here keeps both the key and selectedBuild, so a later refresh tries again once the
    // entry is marked as built.
    if (!entry || !entry->carBuilded) return;
    Preferences::DeleteKey(kBuildFinishedKey);
    giftVTPopUP[built]->SetActive(true);
    // Together with the deleted key, this keeps the next refresh from presenting the same car
    // again.
    game.selectedBuild = -1;
}

void Garage::ShowLobby() {
    const GameData& game = *GameData::gameData;
    userXpText->SetText(Locale::Format("garage-lobby.level", game.progress.xp));
    onlineScoreText->SetText(Locale::Format("garage-lobby.score", game.progress.onlineScore, game.GetRank()));
    raceDetails->SetActive(game.isMultiplayer);
    // Outside multiplayer the old text stays, hidden only if its label lies under raceDetails.
    if (game.isMultiplayer) racetypeText->SetText(Locale::Format("garage-lobby.race-type", RaceName(game)));
}

}  // namespace zv
