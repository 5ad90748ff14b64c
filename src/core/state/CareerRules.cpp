/*
 * Works out prizes, picks deliveries and opens rivals from the arguments alone, without saving or
 * showing anything. The `UnlockBy` functions change the rivals they are given and return whether
 * there is news, which the caller uses to decide on announcing and saving. They can be called
 * again at any time, because they judge by the wins and levels recorded so far. `ResetSeries`
 * takes that record back to the start of a game.
 */
#include "core/state/CareerRules.h"

#include <algorithm>
#include <utility>

namespace zv {
namespace {

constexpr int kCoinsPerCoinLevel = 50;
constexpr float kPrizeCut = 0.1f;
constexpr float kDistanceBonus[]{0.15f, 0.25f, 0.35f};  // By `Distance`.

constexpr float kFoodBelow = 0.6f, kParcelBelow = 0.9f;

// In the second series, wins among a rival's first races open the next one.
constexpr int kWinsToAdvance = 3;
constexpr std::ptrdiff_t kCountedRaces = 5;
constexpr std::size_t kSecondSeriesLength = 5;
constexpr std::size_t kIntroducingStory = 1;  // This part of the first rival's story brings in the second rival.

int BasePrize(int level) {
    if (level <= 5) return 500;
    return level <= 10 ? 1000 : 1500;
}

// Whether it was locked.
bool Unlock(Rival& rival) {
    return std::exchange(rival.isLocked, false);
}

}  // namespace

// A rival's race pays its own fixed coins. Otherwise, at level 3 and coin level 2, the base is 2 *
// 50 + 500 = 600 and the cut leaves 540. A street race pays 1080; a drag race at distance index 1
// pays 540 + 135 = 675, or 337.5 with the automatic gearbox.
float CoinPrize(const RaceSelection& race, int level, int coinLevel) {
    if (race.isrival && race.rival) return static_cast<float>(race.rival->SelectedRace().coins);

    const auto base = static_cast<float>(coinLevel * kCoinsPerCoinLevel + BasePrize(level));
    const float prize = base - base * kPrizeCut;
    if (race.raceType == RaceType::Street) return 2 * prize;
    if (race.raceType != RaceType::Drag) return prize;
    // The clamp keeps an unexpected distance inside the table of three bonuses.
    const float manual = prize + prize * kDistanceBonus[std::clamp(static_cast<int>(race.distance), 0, 2)];
    return race.manualAuto == ManualAuto::Auto ? manual / 2 : manual;
}

TimeAttackType DeliveryFor(float draw) {
    // So 0.6 itself is already a parcel, and 0.9 a car.
    if (draw < kFoodBelow) return TimeAttackType::FoodDelivery;
    return draw < kParcelBelow ? TimeAttackType::ParcelDelivery : TimeAttackType::CarDelivery;
}

bool UnlockByLevel(const std::vector<RivalPtr>& series, int level) {
    bool news = false;
    for (const RivalPtr& rival : series) {
        // Stops at the first rival out of reach, so the series must be sorted by rising
        // `unlockingLevel`; one placed after a higher level would stay locked.
        if (rival->unlockingLevel > level) break;
        news |= Unlock(*rival);
    }
    return news;
}

bool UnlockByThreeWins(const std::vector<RivalPtr>& series) {
    if (series.empty()) return false;
    // The first rival is open from the start, so opening it is no news.
    Unlock(*series.front());
    bool news = false;
    for (std::size_t i = 1; i < std::min(series.size(), kSecondSeriesLength); ++i) {
        const auto& races = series[i - 1]->raceTypes;
        // Only the first five races count, or fewer if there are fewer. With wins in the first,
        // second and sixth, just two count and the next rival stays locked.
        const auto counted = races.begin() + std::min(std::ssize(races), kCountedRaces);
        if (series[i - 1]->haveBeaten && !races.empty()) {
            Unlock(*series[i]);
            news = true;  // Every time, even when the rival was open already.
        } else if (std::ranges::count(races.begin(), counted, true, &Rival::RaceTypes::haveBeaten) >= kWinsToAdvance) {
            news |= Unlock(*series[i]);
        }
    }
    const std::vector<bool>& story = series.front()->storyPlayed;
    // The size checks come first, since a short series or story has no such entry.
    if (series.size() > 1 && story.size() > kIntroducingStory && story[kIntroducingStory]) news |= Unlock(*series[1]);
    return news;
}

bool UnlockByCleanSweep(const std::vector<RivalPtr>& series) {
    if (series.empty()) return false;
    Unlock(*series.front());
    bool news = false;
    for (std::size_t i = 1; i < series.size(); ++i) {
        // A rival without races counts as beaten here, as `all_of` is true for an empty range. The
        // test ignores whether that rival is open, so one call can open several.
        if (std::ranges::all_of(series[i - 1]->raceTypes, &Rival::RaceTypes::haveBeaten)) news |= Unlock(*series[i]);
    }
    return news;
}

void ResetSeries(const std::vector<RivalPtr>& series, int open) {
    for (const RivalPtr& rival : series) {
        // Counts down as it goes: with `open` 1 the first rival compares 1 and stays open, the
        // second compares 0 and is locked. With 0 all are locked.
        rival->isLocked = open-- <= 0;
        rival->haveBeaten = rival->carClaimed = false;
        rival->storyPlayed.assign(rival->storyPlayed.size(), false);
        for (Rival::RaceTypes& race : rival->raceTypes) race.haveBeaten = false;
    }
}

}  // namespace zv
