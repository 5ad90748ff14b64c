// The numbers of a pursuit: its tiers, the heat zones along the road, and how long an escape takes.
#pragma once

#include <array>
#include <string_view>

namespace zv {

class Car;

// What the police radio shows. The values are those of the dashboard's animator.
enum class PoliceRadioState {
    idle,
    Scanning,
    inHeatzone,
    Arrested,
    busted,
    bustedloop,
    cooldown,
    cooldownloop,
    escaped,
    escapedloop,
    heatlevel1,
    heatlevel2,
    heatlevel3
};

namespace PoliceRules {

inline constexpr int kFirstLevel = 4;              // Newer players meet no police.
inline constexpr float kEscapeSpeedShare = 0.85f;  // Of the player's top speed: what it takes to get away.

struct Tier {
    std::string_view music;
    PoliceRadioState heatState;

    // While it is the race's highest tier.
    float speedLimit;   // Km/h in a heat zone.
    float heatSeconds;  // Until the pursuit escalates.

    // While it is the pursuit's present tier.
    float arrestBelow;  // Km/h.
    float bustingSeconds;
    float crawlSpeed, crawlReach;  // A cop this near to a player this slow (world units) only dabs the throttle.
};

inline constexpr std::array<Tier, 3> kTiers{{
    {"Chase1", PoliceRadioState::heatlevel1, 100, 30, 110, 20, 17, 13},
    {"Chase2", PoliceRadioState::heatlevel2, 120, 25, 130, 16, 20, 16.5f},
    {"Chase3", PoliceRadioState::heatlevel3, 150, 20, 150, 14, 22, 18},
}};

const Tier& TierAt(int tier);  // The first for a number that is no tier's.
int TierCeiling(float playerTopSpeed);
int HitLimit(int tier, int ceiling);  // Side swipes that put a cop out of the chase.

enum class Zone { Clear, Scanning, Heat };
Zone ZoneAt(float miles);

// The share of its lead in top speed that a cop loses with each hit.
float ReductionFactor(float copTopSpeed, float playerTopSpeed, int hitsToEscape);
// How long the player must stay clear: least for a strong car with speed in hand.
float EscapeSeconds(const Car& car, float kmph, float torqueBoost);

}  // namespace PoliceRules
}  // namespace zv
