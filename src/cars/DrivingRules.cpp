/*
 * Works out a car's driving figures from the values passed in: drive torque, engine power, tyre
 * grip, shift and launch grades, engine heat, steering and the speed kept after a police hit.
 * Nothing is stored between calls, so a result that must last, such as the held torque, is the
 * caller's to keep. CharacterOf supplies the constants of the car's category to both HeatFactors
 * and SteeringRate. HeatFactors also weighs mismatched parts through Oversize and the road speed
 * through SpeedHeating and SpeedCooling.
 */
#include "cars/DrivingRules.h"

#include "core/model/Car.h"

namespace zv::DrivingRules {
namespace {

// Both curves of PlayerPerformance give 0.8 at this health, so power does not jump when the engine
// crosses it.
constexpr float kCrippledHealth = 20;

// What sets the kinds of car apart.
struct Character {
    float heating, cooling;
    // The first counts in proportion to the car's grip; the other two are blended by speed in
    // SteeringRate.
    float gripSteering, midSpeedSteering, baseSteering;
};

Character CharacterOf(CarCategory category) {
    switch (category) {
        case CarCategory::Tuner: return {1.2f, 0.9f, 6, 5.5f, 5};
        case CarCategory::Muscle: return {1, 1, 4, 4.5f, 4};
        case CarCategory::Exotic: return {0.8f, 1.1f, 8, 6.5f, 6};
        default: return {1, 1, 4, 3.5f, 4};
    }
}

// 0 while the first part is no larger than the second, 1 when it is four sizes larger.
float Oversize(const PartPtr& larger, const PartPtr& smaller) {
    // Part number 5 against 3 gives 0.5. A missing part gives 0, as if the pair matched.
    return larger && smaller ? Clamp01(0.25f * float(larger->partnum - smaller->partnum)) : 0;
}

// The engine works hardest around 200 km/h; beyond that the airflow wins.
float SpeedHeating(float kmph) {
    // The factor is 1 up to 150 km/h, 1.3 at 200 and 0.4 from 350 on.
    return 1 + 0.3f * InverseLerp(150, 200, kmph) - 0.9f * InverseLerp(200, 350, kmph);
}

// Half the cooling up to 80 km/h, 1 at 200 and 2 from 350 on.
float SpeedCooling(float kmph) {
    return 0.5f + 0.5f * InverseLerp(80, 200, kmph) + InverseLerp(200, 350, kmph);
}

}  // namespace

float EngineShare(float rpm, float maxRpm) {
    return InverseLerp(kIdleRpm, maxRpm, rpm);
}

// With a limit of 8000 rpm and a gear that tops out at 120 km/h, this holds below 1700 rpm and 30
// km/h together.
bool CannotPull(int gear, float rpm, float maxRpm, float kmph, float gearTopKmph) {
    constexpr float kIdlingShare = 0.1f;   // Of the rev range above idle.
    constexpr float kPullingShare = 0.25f;  // Of the gear's top speed.
    return gear >= 2 && EngineShare(rpm, maxRpm) < kIdlingShare && kmph < gearTopKmph * kPullingShare;
}

// Torque falls in a straight line with speed towards minTorqueEv. With a top speed of 300, a peak
// of 900 and a minimum of 100, 75 km/h gives 700. From a third of the top speed the listed models
// follow a lower line: a Taycan at 150 km/h fades from 300 and gets 200.
float ElectricTorque(const Car& car, float kmph, float heldTorque) {
    const float topSpeed = car.topSpeedEV + car.speed;
    const float peak = car.maxTorqueEv + car.torqueIncPercent;
    const auto fadingFrom = [&](float torque) { return Lerp(torque, car.minTorqueEv, kmph / topSpeed); };
    if (kmph < topSpeed / 3) return fadingFrom(peak);
    if (car.type == CarModel::Taycan) return fadingFrom(peak / 3);
    if (car.type == CarModel::KiaEV6 || car.type == CarModel::NVision74) return fadingFrom(peak / 4);
    return heldTorque;
}

// Wear costs little at first and nearly everything at the end: health 60 leaves about 0.87, health
// 10 about 0.11, and health 0 still 0.01, so the power never reaches zero.
float PlayerPerformance(float engineHealth) {
    if (engineHealth >= kCrippledHealth) {
        return 0.8f + 0.2f * std::pow(InverseLerp(kCrippledHealth, 100, engineHealth), 1.5f);
    }
    return 0.01f + 0.79f * std::pow(InverseLerp(0, kCrippledHealth, engineHealth), 3.f);
}

float TyreGrip(float heat) {
    // Above the best heat the range runs backwards from the maximum, so both 156.25 and 406.25
    // give 0.5.
    return InverseLerp(heat < kBestTyreHeat ? 0 : kMaxTyreHeat, kBestTyreHeat, heat);
}

// The bands lie evenly about kBestTyreHeat, reaching about 27, 80 and 134 to either side. Heat 300
// is Maximum, 250 Good and 400 Average.
LaunchGrade GradeLaunch(float heat) {
    const auto within = [heat](float low, float high) { return heat > low && heat < high; };
    if (within(285.7143f, 339.2857f)) return LaunchGrade::Maximum;
    if (within(232.14285f, 285.7143f) || within(339.2857f, 392.85715f)) return LaunchGrade::Good;
    if (within(178.57143f, 232.14285f) || within(392.85715f, 446.42856f)) return LaunchGrade::Average;
    return LaunchGrade::Poor;
}

ShiftWindow::ShiftWindow(float maxRpm, Vec2 range)
    : low(maxRpm - range.x), middle(maxRpm - (range.x - range.y) / 2), high(maxRpm - range.y) {}

float ShiftWindow::Grade(float rpm) const {
    // Above the middle the range is reversed, so the grade falls again towards the upper end. A
    // range of zero puts all three speeds on the rev limit, and the shift then earns nothing.
    return low == middle ? 0 : InverseLerp(rpm < middle ? low : high, middle, rpm);
}

// A smaller margin means a shift closer to the limit, so opponents sharpen as the player's level
// rises. A rival ignores the level.
ShiftMargin OpponentShiftMargin(int playerLevel, bool rival) {
    if (rival) return {250, 500};
    if (playerLevel < 3) return {1000, 1500};
    if (playerLevel < 10) return {600, 1300};
    if (playerLevel < 20) return {400, 1100};
    if (playerLevel < 30) return {300, 900};
    return {200, 500};
}

EngineHeat HeatFactors(const Car& car, float kmph) {
    const Character character = CharacterOf(car.carType);
    const float cooler = car.coolingSystem() ? Clamp01(car.coolingSystem()->coolingValue / 100) : 0;
    const float damping = 1 - 0.5f * cooler;
    // The exponent softens the first losses: health 50 still counts as about 0.62.
    const float condition = std::pow(Clamp01(car.engineHealth / 100), 0.7f);
    const PartPtr engine = car.Slot(CarParts::Engine);
    const float bigTurbo = Oversize(car.Slot(CarParts::Turbo), engine);
    const float leanFuel = Oversize(engine, car.Slot(CarParts::FuelSystem));

    // Each fault multiplies the others. An engine two sizes above its fuel system gives 1.2 at
    // full health; a worn-out engine alone gives 1.8.
    const float strain = (1 + 0.4f * leanFuel) * (1 + 0.5f * bigTurbo) * (1.8f - 0.8f * condition);
    return {
        .heating = 0.7f * character.heating * strain * damping * SpeedHeating(kmph),
        .cooling = 0.5f * character.cooling * (1 + 0.8f * cooler) * (0.4f + 0.6f * condition) * SpeedCooling(kmph),
        .damage = (1 + 0.8f * leanFuel) * (1 + bigTurbo) * damping,
        .ceiling = 1 - 0.2f * cooler,
    };
}

float SteeringRate(const Car& car, float kmph) {
    constexpr float kFullSteeringKmph = 200;
    const Character character = CharacterOf(car.carType);
    const float offMidSpeed = Clamp01(kmph / car.gearSet.gears.back().speed) - 0.5f;
    // The squared term is 0 at half the last gear's speed and 1 at standstill and at full speed,
    // so the mid-speed figure applies in the middle and the base figure at both ends. The car
    // needs at least one gear.
    const float steering = Lerp(character.midSpeedSteering, character.baseSteering, 4 * offMidSpeed * offMidSpeed);
    // The first factor keeps a standing car in its lane. A Tuner with grip 50 at 150 km/h, half of
    // its last gear's 300, gets 0.75 * (3 + 5.5), about 6.4.
    return Clamp01(kmph / kFullSteeringKmph) * (Clamp01(car.grip / 100) * character.gripSteering + steering);
}

float PoliceHitSlowDown(int copLevel, int maxLevel, bool fromBehind) {
    constexpr float kHeadOn[]{0.9f, 0.85f, 0.8f}, kFromBehind[]{0.963f, 0.9095f, 0.856f};
    // Tested first, so a cop of the highest level costs the full 0.8 even from behind and even
    // when that level is 0 or 1.
    if (copLevel == maxLevel) return kHeadOn[2];
    return (fromBehind ? kFromBehind : kHeadOn)[copLevel == 0 || copLevel == 1 ? copLevel : 2];
}

}  // namespace zv::DrivingRules
