/*
 * Passes a car's questions and reports on to the current GamePlayManager, and gives neutral
 * answers when there is none. The race is looked up afresh through Race() in each call that needs
 * it, so no pointer to it is kept here. Grades and tyre heat go straight to the display handed in,
 * while the shift lesson goes through GameData and Tutorial.
 */
#include "cars/RaceLink.h"

#include "cars/CarController.h"
#include "core/state/GameData.h"
#include "frontend/tutorial/Tutorial.h"
#include "race/GamePlayManager.h"
#include "race/Map.h"
#include "race/hud/PlayerAchievementLogs.h"
#include "race/start/Counter.h"
#include "race/start/TyreHeat.h"
#include "engine/scene/Node.h"

namespace zv::RaceLink {
namespace {

// Null without a race, so callers must test it before use.
GamePlayManager* Race() {
    return GamePlayManager::instance.Get();
}

}  // namespace

float MapLight() {
    // Full light also stands in while the race has no map.
    return Race() && Race()->CurrentMap ? Race()->CurrentMap->lightIntensity : 1;
}

bool IsRacing() {
    return Race() && Race()->stage == RaceStages::Race;
}

Event<>* StartRace() {
    return Race() ? &Race()->startRace : nullptr;
}

// A race without a clock reads as 0 seconds.
float ClockSeconds(const GamePlayManager& race) {
    const Counter* clock = race.clock.Get();
    return clock ? clock->time : 0;
}

void SetPlayer(CarController& player) {
    if (Race()) Race()->playerCarController = &player;
}

Ref<CarController> Player() {
    return Race() ? Race()->playerCarController : nullptr;
}

float OnlineLead() {
    return Race() ? Race()->OnlineDragRacePosition() : 0;
}

void OnlineOpponentQuits() {
    if (Race()) Race()->PlayerWinOnline();
}

void DamageDelivery(float damage) {
    if (Race()) Race()->ApplyDamage(damage);
}

Pursuit CurrentPursuit() {
    return Race() ? Pursuit{Race()->attackMode, Race()->spawnedCopLevel, Race()->maxAllowedTier} : Pursuit{};
}

// The list is the caller's own, so walking it does not depend on the race's list staying
// unchanged.
std::vector<Ref<CarController>> PoliceCars() {
    std::vector<Ref<CarController>> cars;
    if (!Race()) return cars;
    for (const CarRecord& cop : Race()->policeCarsList) cars.push_back(cop->controller);
    return cars;
}

void SlowPoliceCar(const CarController& police, float playerTopSpeed) {
    if (Race()) Race()->SlowPoliceCar(police, playerTopSpeed);
}

void ReportPoliceContact() {
    if (Race()) Race()->ReportPoliceContact();
}

void ShowGrade(PlayerAchievementLogs& logs, const std::string& text, const std::string& coins, Color color) {
    logs.Spwan(text, coins, color);
}

void ShowTyreHeat(TyreHeat& meter, float heat, float gripPercent) {
    meter.UpdateMeter(heat, gripPercent);
}

void ShowEngineTemperature(float share) {
    if (!Race()) return;
    // The bar is switched on with each report, so no separate call has to reveal it.
    Race()->engineTempBarObj->SetActive(true);
    Race()->UpdateEngineTemperatureUI(share);
}

void ShowTip(const std::string& text) {
    if (Race()) Race()->ShowTip(text);
}

void SlowMotion(float timeScale, float seconds) {
    if (Race()) Race()->TriggerSlowMotion(timeScale, seconds);
}

void JoltCamera(float magnitude, float seconds) {
    if (Race()) Race()->PlayCameraRamming(magnitude, seconds);
}

void AdvanceShiftTutorial() {
    constexpr int kShiftStep = 1;
    // A reference, so that setting it below changes the stored settings and later shifts return
    // early.
    bool& played = GameData::gameData->gameInitialSettings.gearShiftTutorialPlayed;
    // Other lessons have a step of that number too.
    if (played || !GameData::gameData->isGearShiftTut) return;
    // A shift made during another step must not skip that step or mark the lesson as played.
    if (!Tutorial::instance || Tutorial::instance->currentState != kShiftStep) return;
    Tutorial::instance->Next();
    played = true;
}

}  // namespace zv::RaceLink
