// The nitrous tank: burning, running dry and refilling.
#include "cars/CarController.h"
#include "cars/CarManagement.h"
#include "cars/CarSoundManager.h"
#include "core/state/GameData.h"
#include "engine/base/Random.h"
#include "engine/input/InputAction.h"
#include "engine/time/Time.h"

namespace zv {
namespace {

// Runs the nitrous tank from input to engine power. UpdateNitrous decides per frame whether this
// car may use its tank, and Nos then refills or burns it, raising revs and, in last gear, top
// speed. The amount left is noslimit, shared by burning, refilling and the gauge. For the online
// opponent DrawNitrousDelay has to run before the race starts, as WaitSeconds reads the drawn
// delay.
constexpr float kPowerDosesPerSecond = 60;
constexpr float kDrainRate = 2;  // The tank refills at 1.
constexpr float kDregs = 0.01f;
constexpr float kGearSettleRate = 2, kGearStretchRate = 5;
constexpr float kSquatDegrees = 2, kSquatRate = 5;

// The chance in percent that the online opponent fires right after the start.
constexpr RankTable kEarlyNitrousChance{50, 50, 60, 60, 70, 80, 90};

int LateNitrousTenths(Distance distance) {
    if (distance == Distance::Half_mile) return Random::Between(90, 119);
    if (distance == Distance::One_mile) return Random::Between(100, 199);
    return Random::Between(50, 89);
}

}  // namespace

void CarController::Noses(const InputContext& context) {
    // Presses before the start are dropped, as are those on a car without a tank.
    if (!car->nos() || IsStaging()) return;
    if (context.Started()) nos = true;
    if (context.Canceled()) {
        nos = false;
        // Refilling waits for this moment: released at 20 s with a nosTimerValue of 3, the tank
        // gains nothing until 23 s.
        nosFIllerTimer = Time::Now() + nosTimerValue;
    }
}

void CarController::DrawNitrousDelay() {
    const bool early = Random::Between(1, 99) < GetPercValue(kEarlyNitrousChance);
    waitSeconds = 0.1f * float(early ? Random::Between(1, 29) : LateNitrousTenths(GameData::gameData->distance));
}

Task CarController::WaitSeconds() {
    co_await Seconds(waitSeconds);
    nosActivate = true;
}

// Of the opponents, only the online one uses its nitrous.
void CarController::UpdateNitrous() {
    const bool racingOnline = isenemy && GameData::gameData->isMultiplayer && racestageTemp == RaceStages::Race;
    // The exchange is reached only while racing online, so the flag is not used up before the race
    // and the wait starts once.
    if (racingOnline && !std::exchange(coroutinStarted, true)) StartTask(WaitSeconds());
    if (car->nos() && (!isenemy || (racingOnline && nosActivate))) Nos();
}

void CarController::Nos() {
    const float dt = Time::Delta();
    const float extraKmph = IsInLastGear() && nos && noslimit > kDregs ? nosSpeedInc : 0;
    gearTopSpeed = Lerp(gearTopSpeed, CurrentGear().speed, kGearSettleRate * dt);
    // Two pulls in a row: the first drags back to the gear's own speed, the second towards the
    // boosted one. With short frames they balance near 5/7 of the extra, about 10 km/h of 14.
    gearTopSpeed = Lerp(gearTopSpeed, CurrentGear().speed + extraKmph, kGearStretchRate * dt);

    hudValues.nosFilled = revHitOnNos;
    // Must precede the burn test, which reads the nosEmpty set here.
    RefillNitrous();
    revHitOnNos = nos && !nosEmpty;
    if (revHitOnNos) {
        TiltBody(kSquatDegrees, kSquatRate);
        engineRPM += car->nos()->nospower * kPowerDosesPerSecond * dt;
        // This may dip just below zero; the next RefillNitrous clamps it, sets nosEmpty and so
        // ends the burn.
        noslimit -= kDrainRate * dt;
        manager->FireNos();
        soundManager->FireNos();
    } else {
        manager->NotFireNos();
        soundManager->NotFireNos();
    }
    nosUpdater(InverseLerp(0, car->nos()->nosLimit, noslimit));
}

void CarController::RefillNitrous() {
    const float capacity = car->nos()->nosLimit;
    // Holding the button on an empty tank blocks the refill as well.
    if (!nos && Time::Now() > nosFIllerTimer) noslimit += Time::Delta();
    noslimit = Clamp(noslimit, 0, capacity);
    nosEmpty = noslimit <= 0;
    nosFilled = !nosEmpty && noslimit >= capacity;
}

}  // namespace zv
