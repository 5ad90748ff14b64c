#include "cars/RaceLink.h"

#include "cars/CarController.h"
#include "core/state/GameData.h"
#include "frontend/tutorial/Tutorial.h"
#include "race/GamePlayManager.h"
#include "race/Map.h"
#include "race/hud/PlayerAchievementLogs.h"
#include "race/start/Counter.h"
#include "race/start/TyreHeat.h"

namespace zv::RaceLink {
namespace {

GamePlayManager* Race() {
    return GamePlayManager::instance.Get();
}

}  // namespace

float MapLight() {
    return Race() && Race()->CurrentMap ? Race()->CurrentMap->lightIntensity : 1;
}

bool IsRacing() {
    return Race() && Race()->stage == RaceStages::Race;
}

Event<>* StartRace() {
    return Race() ? &Race()->startRace : nullptr;
}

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
    return 0;  // TODO(Street): OnlineDragRacePosition.
}

void OnlineOpponentQuits() {
    // TODO(Street): PlayerWinOnline.
}

void DamageDelivery(float /*damage*/) {
    // TODO(Street): ApplyDamage, in a car or parcel delivery only.
}

Pursuit CurrentPursuit() {
    return {};  // TODO(Street): attackMode, spawnedCopLevel, maxAllowedTier.
}

std::vector<Ref<CarController>> PoliceCars() {
    return {};  // TODO(Street): the live controllers of policeCarsList.
}

void SlowPoliceCar(const CarController& /*police*/, float /*playerTopSpeed*/) {
    // TODO(Street): lower its record's currentTopSpeed and its car's topspeed.
}

void ReportPoliceContact() {
    // TODO(Street): hitDuringCooldown.
}

void ShowGrade(PlayerAchievementLogs& logs, const std::string& text, const std::string& coins, Color color) {
    logs.Spwan(text, coins, color);
}

void ShowTyreHeat(TyreHeat& meter, float heat, float gripPercent) {
    meter.UpdateMeter(heat, gripPercent);
}

void ShowEngineTemperature(float /*share*/) {
    // TODO(Street): show engineTempBarObj, then UpdateEngineTemperatureUI.
}

void ShowTip(const std::string& /*text*/) {
    // TODO(Street): switch tipsObject off and on, and set tipsText.
}

void SlowMotion(float /*timeScale*/, float /*seconds*/) {
    // TODO(Street): TriggerSlowMotion.
}

void JoltCamera(float magnitude, float seconds) {
    if (Race()) Race()->PlayCameraRamming(magnitude, seconds);
}

void AdvanceShiftTutorial() {
    constexpr int kShiftStep = 1;
    bool& played = GameData::gameData->gameInitialSettings.gearShiftTutorialPlayed;
    // Other lessons have a step of that number too.
    if (played || !GameData::gameData->isGearShiftTut || Tutorial::instance->currentState != kShiftStep) return;
    Tutorial::instance->Next();
    played = true;
}

}  // namespace zv::RaceLink
