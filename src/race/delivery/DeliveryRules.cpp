/*
 * Turns a car's top speed and torque into a distance, then that distance into a time limit, and
 * holds the traffic, pay and failure rules. Nothing is kept between calls.
 */
#include "race/delivery/DeliveryRules.h"

#include <array>

#include "core/model/Gears.h"
#include "engine/base/Math.h"
#include "race/RaceRules.h"

namespace zv::DeliveryRules {

float MeanTorque(const Gears& gearSet) {
    float sum = 0;
    // Entry 0 is neutral, so the list needs at least two entries; with one, the mean would be 0 /
    // 0.
    for (std::size_t i = 1; i < gearSet.gears.size(); ++i) sum += gearSet.gears[i].torque;
    return sum / float(gearSet.gears.size() - 1);
}

float ComputeDistanceMiles(float vKph, float avgTorque) {
    constexpr float kSpeedPower = 1.05f, kTorquePower = 0.15f, kPerMile = 171.58684f;
    return std::pow(vKph, kSpeedPower) * std::pow(avgTorque, kTorquePower) / kPerMile;
}

float ComputeTimeSeconds(int miles, float vKph, float torqueInc) {
    constexpr float kRunUpSeconds = 16, kTorqueWeight = 0.00326f;
    constexpr float kSecondsPerHour = 3600, kLeastMph = 0.0001f;
    // For 20 miles at 200 km/h with no extra torque: 16 s plus about 579 s.
    return kRunUpSeconds / (1 + kTorqueWeight * std::max(torqueInc, 0.0f)) +
           float(miles) * kSecondsPerHour / std::max(vKph * RaceRules::kMilesPerKm, kLeastMph);
}

int GetIntensity(int xp, bool isJapan) {
    constexpr int kLevelsPerStep = 10;
    constexpr std::array kUsual{5, 8, 11, 15, 20, 25}, kInJapan{3, 4, 7, 10, 11, 12};
    // Levels 1 to 10 take the first entry, 51 and up the last; level 25 gives 11 cars, or 7 in
    // Japan.
    return (isJapan ? kInJapan : kUsual)[ClampInt((xp - 1) / kLevelsPerStep, 0, int(kUsual.size()) - 1)];
}

int Reward(int miles, int deposit, float multiplier) {
    return TruncToInt(multiplier * float(miles * deposit));
}

bool IsRuined(TimeAttackType kind, float loadLeft) {
    constexpr float kHalfAParcel = 0.5f;
    // A car is lost at the first scratch, a parcel once half is gone; other kinds cannot be
    // ruined.
    if (kind == TimeAttackType::CarDelivery) return loadLeft < 1;
    return kind == TimeAttackType::ParcelDelivery && loadLeft <= kHalfAParcel;
}

}  // namespace zv::DeliveryRules
