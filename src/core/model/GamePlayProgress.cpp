/*
 * Moves the player's balances, experience and stat points, and raises an event after each change
 * so that listeners can refresh. Spending goes through the setters, so it raises UpdateCoins too.
 * Level-ups and prizes read the same XPDatas table, but the player's level picks the row for the
 * range and xpLevel the row for the prize. GameData::gameData must be set before a level is
 * gained, a prize is asked for or a stat point is spent.
 */
#include "core/model/GamePlayProgress.h"

#include "core/state/GameData.h"

namespace zv {
namespace {

// Past the table, a level needs `level x kRangePerLevel - kRangeOffset`.
constexpr float kRangePerLevel = 1000, kRangeOffset = 14000;
constexpr float kRateGrowth = 0.03f;  // Per stat point.
constexpr float kPrizeCut = 0.1f;

float ListedPrize(const GamePlayProgress::XPData& row, const RaceSelection& race) {
    if (race.raceType == RaceType::Street) return race.streetPlayType == StreetPlayType::Touge ? row.togue : 0;
    if (race.raceType != RaceType::Drag) return 0;
    const float share = race.manualAuto == ManualAuto::Auto ? 0.5f : 1;
    switch (race.distance) {
        case Distance::Quater_mile: return row.quartermile * share;
        case Distance::Half_mile: return row.halfmile * share;
        case Distance::One_mile: return row.oneMile * share;
    }
    return 0;
}

}  // namespace

bool GamePlayProgress::SpendCoins(int price) {
    if (coins < price) return false;
    SetCoins(coins - price);
    return true;
}

bool GamePlayProgress::SpendDiamonds(int price) {
    if (diamonds < price) return false;
    SetDiamonds(diamonds - price);
    return true;
}

void GamePlayProgress::SetCoins(int value) {
    coins = value;
    UpdateCoins();
}

void GamePlayProgress::SetDiamonds(int value) {
    diamonds = value;
    UpdateCoins();
}

void GamePlayProgress::IncreaseXP(float amount) {
    currentXP += amount;
    while (currentXP >= GetXpRange()) {
        GameData::gameData->levelUpped = true;
        // Subtracted before the level rises, because GetXpRange depends on xp. The remainder
        // carries over, so one large amount can gain several levels.
        currentXP -= GetXpRange();
        ++xp;
        ++statPoints;
        GameData::gameData->SetLevelSpeeds();
    }
    UpdatedXP();
}

float GamePlayProgress::GetXpRange() const {
    if (xp >= 0 && xp < std::ssize(XPDatas)) return XPDatas[xp].range;
    // Level 20 past the table needs 20 x 1000 - 14000 = 6000. The result is positive only from
    // level 15, so the table must cover the levels below.
    return static_cast<float>(xp) * kRangePerLevel - kRangeOffset;
}

float GamePlayProgress::GetWinningXP() const {
    const GameData& game = *GameData::gameData;
    if (game.isrival) return static_cast<float>(game.rival->SelectedRace().xpAmount);
    const float prize = ListedPrize(XPDatas.at(ClampInt(xpLevel, 0, static_cast<int>(XPDatas.size()) - 1)), game);
    // A half-mile prize of 200 is halved to 100 for an automatic, then cut to 90. A rival's amount
    // returns earlier, uncut.
    return prize - prize * kPrizeCut;
}

void GamePlayProgress::IncreaseXPlevel() {
    SpendStatPoint(xpLevel, xpIncringRate);
}

void GamePlayProgress::IncreaseCoinLevel() {
    SpendStatPoint(coinLevel, coinIncringRate);
}

void GamePlayProgress::SpendStatPoint(int& level, float& rate) {
    if (statPoints <= 0) return;
    --statPoints;
    ++level;
    // Growth compounds: 1 becomes 1.03, then 1.0609.
    rate += rate * kRateGrowth;
    UpdatedStats();
    GameData::gameData->SaveData();
}

}  // namespace zv
