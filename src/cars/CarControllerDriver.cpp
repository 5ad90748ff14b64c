// The automated driver of opponents, police and traffic.
#include "cars/CarController.h"
#include "cars/DrivingRules.h"
#include "cars/RaceLink.h"
#include "core/state/GameData.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace zv {
namespace {

constexpr float kBrakingExcess = 20;  // World units a second over the figure of the limit.
constexpr float kRivalNitrousLead = 10;
constexpr float kShortestPulse = 0.05f, kLongestPulse = 1.5f;

// The online opponent.
constexpr RankTable kSlowestStart{100, 100, 90, 80, 70, 60, 50};  // Hundredths of a second.
constexpr float kBurnOutHesitation = 2;
constexpr float kWarmTyres = 400;
constexpr int kQuitterFrom = 90;  // Of `valueQuit`.
constexpr float kHopelessGap = 100;

int RankIndex() {
    return Extension::findIndex(GameData::gameData->ranks, GameData::gameData->currentRank);
}

// The highest ranks share the table's last entry.
int NearestEntry(const RankTable& table) {
    return table[ClampInt(RankIndex(), 0, int(table.size()) - 1)];
}

}  // namespace

int CarController::GetPercValue(const RankTable& table) const {
    const int index = RankIndex();
    return index >= 0 && index < std::ssize(table) ? table[index] : -1;
}

void CarController::SetDefinedSpeedLimit(float kmph) {
    if (!isActivePlayer) {
        const float bonus = DrivingRules::Boosted(car->speed);
        for (currentGear = 0; !IsInLastGear() && CurrentGear().speed * bonus <= kmph;) ++currentGear;
        engineRPM = MaxRpm();
        // In any other gear a shift follows and sets it; a car that was in neutral would never move.
        if (IsInLastGear()) gearTopSpeed = CurrentGear().speed;
    }
    currentGearTemp = currentGear;
    definedSpeedLimit = kmph;
}

void CarController::Automated() {
    if (isActivePlayer) return;
    if (IsStaging()) WaitAtTheLine();
    if (!IsInStage(RaceStages::Race)) return;
    if (!std::exchange(startDelayCalled, true)) {
        StartTask(StartDelay(Random::Between(1, NearestEntry(kSlowestStart) - 1)));
    }
    if (startDelay) return;

    if (currentGear == 0) currentGear = 1;
    if (engineRPM > opponentShiftRPM && !launchControl) {
        opponentShiftRPM = DrawShiftPoint();
        ShiftUp();
    }
    if (!chasingOverride) {
        accelerator = carSpeedInKmph < definedSpeedLimit;
        brake = vehicleSpeed - definedSpeedLimit > kBrakingExcess;
    }
    if (car->nos()) nos = !HoldsBackNitrous();

    const GameData& game = *GameData::gameData;
    const bool onlineDrag = game.isMultiplayer && game.raceType == RaceType::Drag;
    if (onlineDrag && valueQuit >= kQuitterFrom && RaceLink::OnlineLead() > kHopelessGap) {
        RaceLink::OnlineOpponentQuits();
    }
    LineChangeing();
}

// An off-line opponent is ready at once; the online one hesitates and warms its tyres, like a person. Its late reaction
// holds only if the race starts straight from the burnout.
void CarController::WaitAtTheLine() {
    currentGear = 1;
    brake = true;
    const bool onlineBurnOut = GameData::gameData->isMultiplayer && IsInStage(RaceStages::BurnOut);
    startDelay = onlineBurnOut;
    startDelayCalled = !onlineBurnOut;
    burnOutDelayTimer = onlineBurnOut ? burnOutDelayTimer + Time::Delta() : 0;
    accelerator = !onlineBurnOut || (burnOutDelayTimer >= kBurnOutHesitation &&
                                     (Random::Below(100) > GetPercValue(perc1) || currentTyreHeat <= kWarmTyres));
}

Task CarController::StartDelay(int hundredths) {
    co_await Seconds(float(hundredths) / 100);
    startDelay = false;
}

float CarController::DrawShiftPoint() const {
    const GameData& game = *GameData::gameData;
    const DrivingRules::ShiftMargin margin =
        game.isMultiplayer ? DrivingRules::ShiftMargin{NearestEntry(rpmUpperLimit), NearestEntry(rpmLowerLimit)}
                           : DrivingRules::OpponentShiftMargin(game.progress.xp, game.isrival);
    return MaxRpm() - float(Random::Between(margin.least, margin.most - 1));
}

// In a rival race, a car that is at least as fast as the player's does without once it is under way.
bool CarController::HoldsBackNitrous() const {
    if (!GameData::gameData->isrival || !cam) return false;
    const CarPtr player = GameData::gameData->SelectedCar();
    if (!player || GearList().back().speed < player->gearSet.gears.back().speed) return false;
    const float x = GetNode().Position().x;
    const Rect view = cam->View();
    return x > (x - view.x) / view.width + kRivalNitrousLead;
}

void CarController::StartHumanThrottle(float onSeconds, float offSeconds) {
    if (!IsActiveAndEnabled()) return StopHumanThrottle();
    RestartTask(humanThrottleRoutine, HumanThrottle(Clamp(onSeconds, kShortestPulse, kLongestPulse),
                                                    Clamp(offSeconds, kShortestPulse, kLongestPulse)));
}

void CarController::StopHumanThrottle() {
    humanThrottleRoutine.Stop();
    accelerator = false;
}

Task CarController::HumanThrottle(float onSeconds, float offSeconds) {
    while (true) {
        accelerator = true;
        co_await Seconds(onSeconds);
        accelerator = false;
        co_await Seconds(offSeconds);
        co_await NextFrame();
    }
}

Task CarController::TemporaryDisableAcceleration(float seconds) {
    accelerator = false;
    co_await Seconds(std::max(seconds, 0.f));
    accelerator = true;
}

}  // namespace zv
