// The rules of prizes, deliveries and story progress, as functions of plain values.
#pragma once

#include <vector>

#include "core/state/GameState.h"

namespace zv {

// Coins for winning the race, at the player's level and coin upgrade level.
float CoinPrize(const RaceSelection& race, int level, int coinLevel);

// The kind of delivery for a draw in 0..1.
TimeAttackType DeliveryFor(float draw);

// Each opens the rivals that the player has earned, and says whether there is news to announce.
bool UnlockByLevel(const std::vector<RivalPtr>& series, int level);
bool UnlockByThreeWins(const std::vector<RivalPtr>& series);
bool UnlockByCleanSweep(const std::vector<RivalPtr>& series);

// Forgets all progress and locks all but the first `open` rivals.
void ResetSeries(const std::vector<RivalPtr>& series, int open);

}  // namespace zv
