/*
 * Stateless sums for a chase, so they may be called in whatever order suits. Top speeds choose how
 * many tiers are open and how much each hit costs a cop, miles choose the zone, and the car's
 * gearing sets the length of an escape.
 */
#include "race/police/PoliceRules.h"

#include <algorithm>
#include <cmath>

#include "core/model/Car.h"

namespace zv::PoliceRules {

const Tier& TierAt(int tier) {
    return tier >= 0 && tier < std::ssize(kTiers) ? kTiers[tier] : kTiers.front();
}

int TierCeiling(float playerTopSpeed) {
    constexpr float kFastestOfTheSlow = 230, kSlowestOfTheFast = 310;
    if (playerTopSpeed <= kFastestOfTheSlow) return 0;
    return playerTopSpeed < kSlowestOfTheFast ? 1 : 2;
}

int HitLimit(int tier, int ceiling) {
    constexpr int kHits = 5;
    return tier == ceiling ? kHits + 1 : kHits;
}

Zone ZoneAt(float miles) {
    constexpr float kFirstZone = 1.2f, kSpacing = 1.7f, kLength = 0.5f;
    constexpr float kFirstScan = 0.9f, kNextScan = 1.4f;  // The second counts from the start of the last zone.
    if (miles < kFirstZone) return miles >= kFirstScan ? Zone::Scanning : Zone::Clear;
    // Zones begin at 1.2, 2.9 and 4.6 miles and so on. At 3.0 the phase is 0.1, which is heat; at
    // 2.7 it is 1.5, which is scanning for the next one.
    const float phase = std::fmod(miles - kFirstZone, kSpacing);
    if (phase < kLength) return Zone::Heat;
    return phase > kNextScan ? Zone::Scanning : Zone::Clear;
}

float ReductionFactor(float copTopSpeed, float playerTopSpeed, int hitsToEscape) {
    constexpr float kLeast = 0.1f, kMost = 0.6f, kWithoutALead = 0.3f;
    const float lead = copTopSpeed - playerTopSpeed;
    // Leaves before the division and the root below, which need a positive lead.
    if (lead <= 0) return kWithoutALead;
    const float margin = playerTopSpeed - kEscapeSpeedShare * playerTopSpeed;
    // Each hit leaves the same share of the lead, so that after `hitsToEscape` hits only the
    // margin remains. With a player at 200, a cop at 260 and 5 hits, the margin is 30, the lead
    // 60, and the factor 1 - 0.5^(1/5), about 0.13.
    return Clamp(1 - std::pow(margin / lead, 1.0f / float(hitsToEscape)), kLeast, kMost);
}

float EscapeSeconds(const Car& car, float kmph, float torqueBoost) {
    constexpr float kShortest = 20, kLongest = 40;
    constexpr float kFullTorque = 1000, kFullGain = 10, kLeastGain = 0.05f;  // Gains are km/h a second.
    constexpr float kLossAtTopSpeed = 0.7f;

    const std::vector<Gears::Gear>& gears = car.gearSet.gears;
    // The search stops short of the last gear, so a speed beyond them all yields that one. The
    // list must hold at least one gear.
    const auto gear = std::find_if(gears.begin(), gears.end() - 1,
                                   [&](const Gears::Gear& each) { return each.speed * (1 + car.speed / 100) >= kmph; });
    const float pull = Clamp01((gear->torque * (1 + car.torqueIncPercent / 100) + torqueBoost) / kFullTorque);
    const float gain = pull * pull * kFullGain * (1 - kLossAtTopSpeed * InverseLerp(0, car.topspeed, kmph));
    // At 100 of 200 km/h with a pull of 0.8 the gain is 6.4 * 0.65 = 4.16, which makes 24 seconds.
    // The floor under the gain keeps the divisor above zero.
    return Clamp(std::max(car.topspeed - kmph, 0.0f) / std::max(gain, kLeastGain), kShortest, kLongest);
}

}  // namespace zv::PoliceRules
