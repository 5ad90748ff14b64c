// The formulas of driving, as plain functions of values.
#pragma once

#include "core/Extension.h"
#include "engine/base/Math.h"

namespace zv {

class Car;

namespace DrivingRules {

inline constexpr float kIdleRpm = 1000;
inline constexpr float kUnitsPerKmph = 0.277778f * Extension::Rel;  // World units a second.
inline constexpr float kStandstillKmph = 2;
inline constexpr float kBestTyreHeat = 312.5f, kMaxTyreHeat = 500;

// A bonus in percent as a factor.
constexpr float Boosted(float percent) {
    return 1 + percent / 100;
}

// 0 at idle, 1 at the rev limit: the share of the gear's top speed that the engine drives.
float EngineShare(float rpm, float maxRpm);
// The drive torque of an electric motor at that speed; above the fading range it holds the torque it had.
float ElectricTorque(const Car& car, float kmph, float heldTorque);
float PlayerPerformance(float engineHealth);

// Launches.
enum class LaunchGrade { Poor, Average, Good, Maximum };
float TyreGrip(float heat);  // 0..1.
LaunchGrade GradeLaunch(float heat);

// The engine speeds at which an up-shift earns something.
struct ShiftWindow {
    ShiftWindow(float maxRpm, Vec2 range);

    float Grade(float rpm) const;  // 1 in the middle, 0 at either end.

    float low, middle, high;
};

// The engine idles in a gear too high for the road speed: below a quarter of the gear's top speed it barely pulls, and a
// lower gear is the way out. Never in first gear or neutral, which have none below them to take.
bool CannotPull(int gear, float rpm, float maxRpm, float kmph, float gearTopKmph);

// How far below the rev limit an off-line opponent shifts: from `least` up to, not including, `most`.
struct ShiftMargin {
    int least, most;
};
ShiftMargin OpponentShiftMargin(int playerLevel, bool rival);

// Engine heat, as multiples of the base rates.
struct EngineHeat {
    float heating, cooling, damage;
    float ceiling;  // The share of the highest temperature that the engine can reach.
};
EngineHeat HeatFactors(const Car& car, float kmph);

float SteeringRate(const Car& car, float kmph);  // The share of the way to the new lane covered in a second.
float PoliceHitSlowDown(int copLevel, int maxLevel, bool fromBehind);

}  // namespace DrivingRules
}  // namespace zv
