// The engine speed under throttle, brake and launch control, and how the body leans with it.
#include "cars/CarController.h"
#include "cars/DrivingRules.h"
#include "core/model/Car.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace zv {

using namespace DrivingRules;

namespace {

// Turns throttle, brake and engine health into revs, tyre heat and the lean of the body. Engine
// picks one path per update, and the multiplier it sets first feeds both the rise of the revs and
// the squat. Two rev figures run side by side: engineRPM, and engineRPMTemp, which keeps sinking
// while launch control lets the first one climb. Accelerating, coasting or braking in gear joins
// them again.
constexpr float kFullTorque = 1000;         // More has no effect.
constexpr float kFullRiseRate = 10000;      // Rpm a second, at full torque.
constexpr float kBrakeRatePerForce = 1000;  // Rpm a second.
constexpr float kWeakestOpponent = 0.9f;  // The share of its power left at no health.
constexpr float kSettledRpm = 1000.0005f;
constexpr float kLaunchCut = 0.7f, kElectricLaunchCut = 0.3f;  // The share of the revs left on letting go.

constexpr float kMaxSquat = 6, kMaxDive = 2;  // Degrees.
constexpr float kSoftestSuspension = 10;
constexpr float kTiltRate = 5, kLevellingRate = 10;
constexpr Vec2 kDustSeconds{1, 3.8f};  // On cold and on the hottest tyres.

}  // namespace

// Gear 1 is rewritten in place, and the torque it held goes into working out the next one.
void CarController::UpdateElectricMotor() {
    Gears::Gear& drive = GearList().at(1);
    drive.speed = car->topSpeedEV;
    drive.torque = ElectricTorque(*car, carSpeedInKmph, drive.torque);
}

// Puts the revs where the road speed has them in this gear: idle at rest, the limit at the gear's
// reach, halfway between at half of it. Neutral keeps its revs, as the wheels do not drive the
// engine there.
void CarController::MatchEngineToGear() {
    currentGearTemp = currentGear;
    gearTopSpeed = CurrentGear().speed;
    if (currentGear == 0) return;
    const float reach = gearTopSpeed * performanceMultiplier * (Boosted(car->speed) + DistanceBonus(true));
    // A gear that reaches no speed, as a new one in the values editor, has nothing to match: the engine idles.
    engineRPM = reach > 0 ? kIdleRpm + (MaxRpm() - kIdleRpm) * vehicleSpeed / (reach * kUnitsPerKmph) : kIdleRpm;
}

void CarController::Engine() {
    if (!engineOn) return;
    // Set before the branches because the rates below read it. At a health of 50 an enemy or
    // police car gets 0.95; traffic keeps full power.
    performanceMultiplier = isActivePlayer        ? PlayerPerformance(car->engineHealth)
                            : isenemy || isPolice ? Lerp(kWeakestOpponent, 1, car->engineHealth / 100)
                                                  : 1;
    if (!brake) return accelerator ? Accelerate() : Coast();
    if (IsRevvingDownOnTheLine()) {
        CutLaunchControl();
        engineRPM = Lerp(engineRPM, kIdleRpm, Time::Delta());
    } else if (currentGear == 1 && accelerator && carSpeedInKmph < kStandstillKmph) {
        HoldLaunchControl();
    } else {
        BrakeEngine();
    }
}

void CarController::Accelerate() {
    const float revs = InverseLerp(0, MaxRpm(), engineRPM);
    AddRpm(engineRPM, car->torqueModifier.Evaluate(revs) * RiseRate(CurrentGear()));
    CutLaunchControl();

    float squat = 0;
    if (currentGear == 0) {
        AddRpm(engineRPMTemp, carDeceleration);
    } else {
        HeatTyres(heatIncreasingNotInBurnOut);
        engineRPMTemp = engineRPM;
        // With a curve value of 1, a pull of 0.5 and a softness of 10 the nose lifts 5 degrees; a
        // softness of 20 would make it 10 and is capped at 6.
        const float pull = performanceMultiplier * CurrentGear().torque * Boosted(car->torqueIncPercent) / kFullTorque;
        squat = Clamp(car->torqueRoll.Evaluate(revs) * Clamp01(pull) * Softness(), 0, kMaxSquat);
    }
    if (IsRolling()) TiltBody(squat, kTiltRate);
}

void CarController::Coast() {
    if (currentGear == 0) {
        AddRpm(engineRPM, -RiseRate(CurrentGear()));
        AddRpm(engineRPMTemp, carDeceleration);
    } else {
        CutLaunchControl();
        AddRpm(engineRPM, gearShifting ? shiftDeceleration : carDeceleration);
        engineRPMTemp = engineRPM;
    }
    TiltBody(0, kTiltRate);
}

// The revs climb without the torque curve while engineRPMTemp sinks as if braked; that second
// figure decides when the dive ends and the body levels.
void CarController::HoldLaunchControl() {
    launchControl = true;
    AddRpm(engineRPM, RiseRate(CurrentGear()));
    AddRpm(engineRPMTemp, -BrakeRate());
    if (IsRolling()) engineRPMTemp <= kSettledRpm ? TiltBody(0, kLevellingRate) : DiveBody();
    HeatTyres(heatIncreasingRate);

    const float dustSeconds = Lerp(kDustSeconds.x, kDustSeconds.y, tempTyreHeat / kMaxTyreHeat);
    if (car->frontWheelDrive) frontDust->startLifetime = dustSeconds;
    if (car->backWheelDrive) backDust->startLifetime = dustSeconds;
}

void CarController::BrakeEngine() {
    AddRpm(engineRPM, -BrakeRate());
    AddRpm(engineRPMTemp, -BrakeRate());
    // When the throttle is let go with the brake still held, the revs drop to the braked figure
    // that ran along underneath.
    if (std::exchange(launchControl, false)) engineRPM = engineRPMTemp;
    if (currentGear != 0) engineRPMTemp = engineRPM;

    const bool settled = engineRPM <= kSettledRpm || engineRPMTemp <= kIdleRpm;
    if (!settled) HeatTyres(heatIncreasingRate);
    if (IsRolling()) settled ? TiltBody(0, kTiltRate) : DiveBody();
}

// The exchange makes the cut happen once per hold, however often this is called: 8000 rpm becomes
// 5600, or 2400 in an electric car.
void CarController::CutLaunchControl() {
    if (!std::exchange(launchControl, false)) return;
    launchControlTemp = true;
    engineRPM *= car->electricVehicle ? kElectricLaunchCut : kLaunchCut;
}

void CarController::HeatTyres(float rate) {
    if (IsInStage(RaceStages::BurnOut)) currentTyreHeat += rate * Time::Delta();
}

void CarController::AddRpm(float& rpm, float perSecond) const {
    rpm = Clamp(rpm + perSecond * Time::Delta(), kIdleRpm, MaxRpm());
}

// A grip of 0.5 is neutral: a torque of 500 then gives 5000 rpm a second. A grip of 1 with an
// influence of 0.2 makes the factor 1.1, so 5500. Torque is capped before grip applies.
float CarController::RiseRate(const Gears::Gear& gear) const {
    const float torque = torqueBoost + gear.torque * performanceMultiplier * Boosted(car->torqueIncPercent);
    const float grip = isActivePlayer ? TyreGrip(tempTyreHeat) : 1;
    return Clamp01(torque / kFullTorque) * (1 + (grip - 0.5f) * tyreHeatInfluPercent) * kFullRiseRate;
}

float CarController::BrakeRate() const {
    return car->brake()->BrakeForce * Boosted(car->brakeForceIncPercent) * kBrakeRatePerForce;
}

float CarController::Softness() const {
    return car->suspension()->suspension * Boosted(car->suspensionSpring);
}

void CarController::TiltBody(float degrees, float rate) {
    // Closes a share of the gap per update, 10% at a rate of 5 and 0.02 seconds, so the lean eases
    // in.
    bodyTilt = Lerp(bodyTilt, degrees, rate * Time::Delta());
    carbody->SetLocalRotation(-bodyTilt);  // The art faces left, so clockwise lifts the nose.
}

void CarController::DiveBody() {
    TiltBody(-kMaxDive * Clamp01(Softness() / kSoftestSuspension), kTiltRate);
}

}  // namespace zv
