// The rules of a race, as functions of plain values. Lengths are world units.
#pragma once

#include <string>

#include "core/state/GameEnums.h"

namespace zv::RaceRules {

inline constexpr float kMilesPerKm = 0.621371f;

// The start.
int EntryFee(float prize);
float StripMiles(Distance distance);
int OpponentFalseStartChance(int rankIndex);  // Out of 99.
// The opponent's figure on the fee dialog, from its top speed in km/h.
int PerformancePoints(float topSpeedKmph);

// The running race.
float KeepUpFactor(float playerLead, float deadZone, float range);  // 0..1.
float TougeLifeLoss(float gap);                                     // Of a full life, in a second.

// The finish.
struct Finish {
    bool opponentReached = false;
    float playerTime = 0, opponentTime = 0;
    float playerLead = 0;  // Negative when behind.
    bool falseStart = false, forfeited = false, opponentFalseStart = false;
};
bool PlayerWins(const Finish& finish);
// When an opponent that far behind would arrive; bounded, since it may be standing.
float ProjectedTime(float playerTime, float gap, float opponentSpeed);
float EngineWear(RaceType kind, Distance distance, StreetPlayType street);

// The online score. A drag race goes by the gap at the line, a touge by the winner's seconds in the lead.
int RankPointsWon(bool drag, float gap, float secondsAhead);
int RankPointsLost(bool drag, int rankIndex, float gap, float secondsAhead);

// Coins credited with the result: a loss pays the shift points only, unless the level went up, which pays the
// result's coins as a win does (with its diamonds, paid beside).
int Payout(bool won, bool levelUp, int collectedCoins, int score);

// Figures as the result shows them.
std::string TimeText(float seconds);
std::string SpeedText(float kmph, bool metric);

}  // namespace zv::RaceRules
