/*
 * Works out odds, times, points and payouts from its arguments and the constants below; nothing is
 * kept between calls, so they can come in any order. Figures tied to a distance or rank come from
 * small tables. RankPointsWon and RankPointsLost share Margin, so both scale with how clear the
 * result was.
 */
#include "race/RaceRules.h"

#include <array>

#include "engine/base/Math.h"
#include "engine/base/Text.h"

namespace zv::RaceRules {
namespace {

// By rank; there are more ranks than entries.
constexpr std::array perc{5, 6, 6, 7, 7, 8, 9};      // Points for a bad loss.
constexpr std::array perc1{15, 10, 10, 8, 7, 5, 5};  // The opponent's chance of a false start.

// By distance.
constexpr std::array kStripMiles{0.25f, 0.5f, 1.0f};
constexpr std::array kDragWear{0.5f, 1.0f, 2.0f};
constexpr float kTougeWear = 2;

constexpr int kPointsPerKmph = 2;  // Of the whole top speed.

constexpr float kLifeLossSideBySide = 0.025f, kLifeLossFarBehind = 0.1f, kFarBehind = 300;
constexpr float kPhotoFinish = 1;         // At equal times the opponent must be further ahead than this.
constexpr float kLongestProjection = 60;  // Seconds.

constexpr float kDecisiveGap = 100;
constexpr float kQuickTouge = 15, kSlowTouge = 30;  // Seconds in the lead.
constexpr float kNarrowWinPoints = 5, kClearWinPoints = 10, kNarrowLossRelief = 3;

template <class T, std::size_t N>
T Nearest(const std::array<T, N>& table, int index) {
    // Rank 9 reads the last entry and -1 the first, so no index runs off the table.
    return table[ClampInt(index, 0, int(N) - 1)];
}

// Cuts off instead of rounding: 12.349 becomes 12.34.
float ToHundredths(float value) {
    return float(TruncToInt(value * 100)) / 100;
}

// 0 for the narrowest result, 1 for the clearest.
float Margin(bool drag, float gap, float secondsAhead) {
    // In a drag race a gap of 50 gives 0.5. Otherwise fewer seconds mean a clearer result: 15 or
    // less gives 1, 18 gives 0.8, 30 or more gives 0.
    return drag ? Clamp01(gap / kDecisiveGap) : 1 - InverseLerp(kQuickTouge, kSlowTouge, ToHundredths(secondsAhead));
}

}  // namespace

int EntryFee(float prize) {
    return TruncToInt(prize * 0.5f);
}

float StripMiles(Distance distance) {
    return Nearest(kStripMiles, int(distance));
}

int OpponentFalseStartChance(int rankIndex) {
    return Nearest(perc1, rankIndex);
}

int PerformancePoints(float topSpeedKmph) {
    // Truncated before doubling, so the result is always even: 201.9 gives 402.
    return kPointsPerKmph * TruncToInt(topSpeedKmph);
}

float KeepUpFactor(float playerLead, float deadZone, float range) {
    return InverseLerp(deadZone, deadZone + range, playerLead);
}

float TougeLifeLoss(float gap) {
    return Lerp(kLifeLossSideBySide, kLifeLossFarBehind, gap / kFarBehind);
}

bool PlayerWins(const Finish& finish) {
    // The player's own fault is tested first, so if both start falsely the player loses.
    if (finish.forfeited || finish.falseStart) return false;
    if (finish.opponentFalseStart || !finish.opponentReached) return true;
    return finish.playerTime == finish.opponentTime && finish.playerLead >= -kPhotoFinish;
}

float ProjectedTime(float playerTime, float gap, float opponentSpeed) {
    if (gap <= 0) return playerTime;
    // Comparing by multiplication avoids a division by zero: at speed 0 the test fails and 60 s
    // are added. A gap of 100 at speed 20 adds 5 s.
    return playerTime + (gap < opponentSpeed * kLongestProjection ? gap / opponentSpeed : kLongestProjection);
}

float EngineWear(RaceType kind, Distance distance, StreetPlayType street) {
    if (kind == RaceType::Drag) return Nearest(kDragWear, int(distance));
    return street == StreetPlayType::Touge ? kTougeWear : 0;
}

int RankPointsWon(bool drag, float gap, float secondsAhead) {
    return TruncToInt(Lerp(kNarrowWinPoints, kClearWinPoints, Margin(drag, gap, secondsAhead)));
}

int RankPointsLost(bool drag, int rankIndex, float gap, float secondsAhead) {
    const auto most = float(rankIndex >= 0 && rankIndex < std::ssize(perc) ? perc[rankIndex] : perc.front());
    // Rank 3 has 7 at stake: the narrowest loss costs 4, the clearest 7, and a drag gap of 50
    // gives 5.5, cut to 5.
    return TruncToInt(Lerp(most - kNarrowLossRelief, most, Margin(drag, gap, secondsAhead)));
}

int Payout(bool won, bool levelUp, int collectedCoins, int score) {
    return won || levelUp ? collectedCoins : score;
}

std::string TimeText(float seconds) {
    return ToString(ToHundredths(seconds)) + " s";
}

std::string SpeedText(float kmph, bool metric) {
    const float speed = ToHundredths(std::max(kmph, 0.0f));
    // Only the metric figure keeps hundredths: 100 km/h shows as 62 MPH.
    return metric ? ToString(speed) + " KMPH" : std::to_string(TruncToInt(speed * kMilesPerKm)) + " MPH";
}

}  // namespace zv::RaceRules
