// Road speed, position, turning wheels and tyre smoke.
#include "cars/CarController.h"
#include "cars/DrivingRules.h"
#include "cars/RaceLink.h"
#include "core/state/GameData.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace zv {

using namespace DrivingRules;

namespace {

// Turns engine speed into road speed, and road speed into a moved car and turning wheels, each
// frame that Movement() runs. Reversing is handled first and limits gear, revs and speed.
// UpdateRoadSpeed then eases vehicleSpeed towards what the revs and the gear allow, and TurnWheels
// derives the wheel rate from the result. Both share burnOutSpeedParameter, the extra spin of the
// driven wheel. SlowDownAfterHit and UpdateDust work on the same speed and revs from outside that
// path.
constexpr float kReverseKmph = 8, kReverseRpm = 1100, kReverseRate = 5;
constexpr float kNeutralRate = 10;
constexpr float kLeaderHandicap = 0.4f;  // Of the race's multiplier, when that holds a car back.
constexpr float kBurnOutSpin = 600, kSpinUpRate = 20, kSpinDownRate = 10;
constexpr float kHitSlowDownRate = 3;
constexpr float kSkidKmph = 10, kSkidRpm = 1000.001f;

}  // namespace

void CarController::Movement() {
    if (IsInStage(RaceStages::LaunchControl) && GameData::gameData->raceType != RaceType::Drag) return;
    if (IsInStage(RaceStages::BurnOut) && !(brake && accelerator)) return;
    // Reversing comes before the engine check, so its limits hold with the engine off too.
    if (moveDir == Vec3(-1, 0, 0)) Reverse();
    if (!engineOn) return;

    UpdateRoadSpeed();
    if (moveCar && requarements && !IsInStage(RaceStages::BurnOut)) {
        GetNode().Translate(moveDir * vehicleSpeed * Time::Delta());
    }
    TurnWheels();
}

void CarController::Reverse() {
    accelerator = nos = false;
    enemySpeedHelper = 0;
    currentGear = currentGearTemp = 1;
    // A cap, not a target: a slower car is not sped up. The speed stays positive because moveDir
    // carries the direction.
    vehicleSpeed = std::min(vehicleSpeed, kReverseKmph * kUnitsPerKmph);
    engineRPM = engineRPMTemp = Lerp(engineRPM, kReverseRpm, kReverseRate * Time::Delta());
}

// A positive multiplier is scaled by enemySpeedHelper, a negative one by the handicap: -0.2 in
// third gear gives -0.08, so the top speed loses 8 points of its percentage.
float CarController::DistanceBonus(bool firstGearIsHelped) const {
    const bool helped = enemydistanceMultiplayer > 0 || (firstGearIsHelped && currentGear == 1);
    return enemydistanceMultiplayer * (helped ? enemySpeedHelper : kLeaderHandicap);
}

void CarController::UpdateRoadSpeed() {
    const float dt = Time::Delta();
    const auto speedAt = [this](float rpm, float topKmph) { return EngineShare(rpm, MaxRpm()) * topKmph * kUnitsPerKmph; };
    const float gearKmph = gearTopSpeed * performanceMultiplier;
    const float firstGearKmph = GearList().at(1).speed;

    if (brake && currentGear == 1 && accelerator) {
        // Until the car rolls, its speed is held and no spin builds up here.
        if (!IsRolling()) return;
        const float topKmph = gearKmph * (1 + DistanceBonus(false)) + firstGearKmph * car->speed / 100;
        vehicleSpeed = Lerp(vehicleSpeed, speedAt(engineRPMTemp, topKmph), speedLerpingSpeed * dt);
        // TurnWheels lets this decay in the same frame, so it never settles at 600: at 60 frames a
        // second it swings between 375 and 450.
        burnOutSpeedParameter = Lerp(burnOutSpeedParameter, kBurnOutSpin, kSpinUpRate * dt);
        TurnDrivenWheel();
    } else if (currentGear == 0) {
        vehicleSpeed = Lerp(vehicleSpeed, speedAt(engineRPMTemp, firstGearKmph * Boosted(car->speed)), kNeutralRate * dt);
    } else if (!brake || !IsRevvingDownOnTheLine()) {
        const float target = speedAt(engineRPM, gearKmph * (Boosted(car->speed) + DistanceBonus(true)));
        // Off the brake, a car above its target loses speed at rate 1: 40 too fast, it sheds about
        // 0.67 in a frame of 1/60 s.
        const bool coasting = vehicleSpeed > target && !brake;
        vehicleSpeed = Lerp(vehicleSpeed, target, coasting ? dt : speedLerpingSpeed * dt);
    }
}

void CarController::TurnWheels() {
    // Degrees per second, in spite of the name: one circumference travelled per second gives 360.
    wheelRpm = vehicleSpeed / (tyreScale * kPi) * 360;
    burnOutSpeedParameter = Lerp(burnOutSpeedParameter, 0, kSpinDownRate * Time::Delta());
    if ((brake && currentGear == 1) || launchControl) TurnDrivenWheel();
    // Under launch control the driven wheel spins alone; the road rate must not reach either
    // wheel.
    if (launchControl) return;
    TurnWheel(*backWheel, *backWheelTyre, wheelRpm);
    TurnWheel(*frontWheel, *frontWheelTyre, wheelRpm);
}

// With both drive flags set the back wheel wins; with neither, no wheel gets extra spin.
void CarController::TurnDrivenWheel() {
    if (car->backWheelDrive) {
        TurnWheel(*backWheel, *backWheelTyre, burnOutSpeedParameter);
    } else if (car->frontWheelDrive) {
        TurnWheel(*frontWheel, *frontWheelTyre, burnOutSpeedParameter);
    }
}

void CarController::TurnWheel(Node& wheel, Node& tyre, float degreesPerSecond) const {
    wheel.Rotate(degreesPerSecond * Time::Delta());
    if (car->type == CarModel::VT_Civic) tyre.Rotate(degreesPerSecond * Time::Delta());
}

void CarController::SlowDownAfterHit() {
    const RaceLink::Pursuit pursuit = RaceLink::CurrentPursuit();
    performaceReductionHelper = PoliceHitSlowDown(pursuit.level, pursuit.maxLevel, slowingDownBack);
    // One share for all three keeps revs, wheels and speed in proportion. With a helper of 0.5 and
    // a frame of 1/60 s it is 0.975, and it compounds from frame to frame.
    const float share = Lerp(1, performaceReductionHelper, kHitSlowDownRate * Time::Delta());
    engineRPM *= share;
    wheelRpm *= share;
    vehicleSpeed *= share;
    slowTimer -= Time::Delta();
    slowingDown = slowTimer > 0;
}

// The driven wheel smokes in a burnout and under the brake, the other one only in a skid.
void CarController::UpdateDust() {
    const bool skidding = brake && currentGear != 0 && carSpeedInKmph > kSkidKmph;
    if (!car->backWheelDrive && !car->frontWheelDrive) {
        if (skidding) backDust->emitting = frontDust->emitting = true;
        return;
    }
    const float revs = currentGear == 0 ? engineRPMTemp : engineRPM;
    const bool smoking = brake && revs > kSkidRpm && IsRolling() && !IsRevvingDownOnTheLine();
    (car->backWheelDrive ? backDust : frontDust)->emitting = smoking;
    (car->backWheelDrive ? frontDust : backDust)->emitting = smoking && skidding;
}

}  // namespace zv
