// The main menu's rules, as functions of plain values.
#pragma once

#include <optional>
#include <string>

#include "core/model/MapNames.h"

namespace zv {

struct PlayerGarage;

namespace MenuRules {

inline constexpr int kOnlineLevel = 3;  // Online races open at this level.
inline constexpr int kDragMapCycle = 16;

// Why the selected car cannot race.
struct Refusal {
    std::string messageKey;
    bool toGarage = false;  // The cure is there, so the player is taken to it.
};

std::optional<Refusal> WhyCannotRace(const PlayerGarage& garage);
bool NeedsRepair(float engineHealth);
bool CoversStake(int coins, float prize);

int RankDiamonds(int rank);
int LevelUpDiamonds(int level);

// The drag strip goes from dusk over day to night as maps are picked; `pick` is below `kDragMapCycle`.
MapNames DragMapFor(int pick);

}  // namespace MenuRules
}  // namespace zv
