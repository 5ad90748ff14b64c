// The game state's rules: money, ranks, rivals and blueprints.
#include <algorithm>
#include <limits>

#include "core/state/CareerRules.h"
#include "core/state/GameData.h"
#include "engine/base/Random.h"
#include "frontend/menu/MainMenu.h"
#include "missions/MissionEvents.h"
#include "missions/rewards/YouGotMoney.h"

namespace zv {
namespace {

// The level curve, divided by these, moves the opponents' band away from the player's fastest car.
constexpr float kLevelSpeedDivisor = -0.2f, kLevelTopSpeedDivisor = 0.9f;

bool IsRace(GameScene scene) {
    return scene == GameScene::SinglePlayer || scene == GameScene::MultiPlayer;
}

}  // namespace

void GameData::GiveMoney(int coinAmount, int diamondAmound) {
    ChangeBalances(coinAmount, diamondAmound);
    // Spending never gets here, since `DeductMoney` goes straight to `ChangeBalances`; coins given
    // during a race are not reported from here either.
    if (coinAmount > 0 && !IsRace(currentScene)) MissionEvents::OnCoinsEarned(coinAmount);
}

void GameData::DeductMoney(int coinAmount, int diamondAmount) {
    // Expects positive amounts: 300 coins go on as -300.
    ChangeBalances(-coinAmount, -diamondAmount);
}

void GameData::ChangeBalances(int coins, int diamonds) {
    Credit(coins, diamonds);
    ShowMoney(coins, diamonds);
}

void GameData::Credit(int coins, int diamonds) {
    // A zero leaves its setter uncalled, so a payment in coins alone does not touch the diamonds.
    if (coins != 0) progress.SetCoins(progress.Coins() + coins);
    if (diamonds != 0) progress.SetDiamonds(progress.Diamonds() + diamonds);
}

void GameData::ShowMoney(int coins, int diamonds) {
    // Copies the amounts, because the lambda may run long after this call has returned.
    // `YouGotMoney::instance` is looked up when it runs, so it finds the one that exists then.
    const auto show = [coins, diamonds] { YouGotMoney::instance->GiveMoney(coins, diamonds); };
    if (IsRace(currentScene)) {
        // During a race the display waits until `MoneyUpdater` is raised. The balances do not
        // wait: `Credit` changes them at once.
        MainMenu::MoneyUpdater.Add(this, show);
    } else {
        show();
    }
}

float GameData::GetWinningCoinAmount() const {
    // The game state is itself the `RaceSelection` that is passed, and `progress.xp` serves as the
    // level.
    return CoinPrize(*this, progress.xp, progress.coinLevel);
}

TimeAttackType GameData::PickRandomGameMode() {
    return DeliveryFor(Random::Value());
}

std::string GameData::GetRank() const {
    return std::string(RankOf(progress.onlineScore).name);
}

int GameData::GetMinScore() const {
    return RankOf(progress.onlineScore).min;
}

int GameData::GetMaxScore() const {
    return RankOf(progress.onlineScore).max;
}

int GameData::GetRankValue() {
    // Fills an empty rank from the current score, which is why this getter is not const.
    if (currentRank.empty()) currentRank = GetRank();
    return RankPosition(currentRank);
}

SpritePtr GameData::GetRankSpriteForIndex(int rankIndex) const {
    // Any index outside the list gives null, including the -1 that `GetRankValue` can return.
    return rankIndex >= 0 && rankIndex < std::ssize(rankSprites) ? rankSprites[rankIndex].Load() : nullptr;
}

void GameData::CheckRankChange() {
    const std::string newRank = GetRank();
    if (IsRankUp(newRank)) RankUp();
    if (IsRankDown(newRank)) RankDown();
    // Must come last, as both checks compare the new rank with the old `currentRank`; set earlier,
    // neither could ever see a change.
    currentRank = newRank;
}

bool GameData::IsRankUp(const std::string& newRank) const {
    return RankPosition(currentRank) < RankPosition(newRank);
}

bool GameData::IsRankDown(const std::string& newRank) const {
    return RankPosition(newRank) < RankPosition(currentRank);
}

void GameData::RankUp() {
    rankUp = rankProtection = true;
}

void GameData::RankDown() {
    rankDown = true;
}

void GameData::EnsureRankRewardsSize() {
    // Keeps the entries there are and adds false ones, so a list shorter than the ranks gets its
    // missing places without losing a reward already marked.
    rankReward.resize(rankRanges.size());
}

void GameData::SetLevelSpeeds() {
    float best = std::numeric_limits<float>::lowest();
    for (const CarPtr& car : garageSpaces) {
        if (!car) continue;
        // Must run before `topspeed` is read, so the comparison uses specs that have just been
        // worked out.
        car->CalculateAllSpecs();
        best = std::max(best, car->topspeed);
    }
    const float offset = opponentSpeedSettingCurve.Evaluate(static_cast<float>(progress.xp));
    // The two divisors have opposite signs, so a positive offset spreads the band. With a best of
    // 200 and an offset of 9, `levelSpeed` is 200 - 45 = 155 and `levelTopSpeed` is 200 + 10 =
    // 210.
    levelSpeed = best + offset / kLevelSpeedDivisor;
    levelTopSpeed = best + offset / kLevelTopSpeedDivisor;
    SaveData();
}

void GameData::UnlockRivals() {
    bool news = UnlockByLevel(rivals, progress.xp);
    // `|=` calls the function in any case; `||` would skip the later series once an earlier one
    // had news, and their rivals would stay locked.
    news |= UnlockByThreeWins(rivals_2);
    news |= UnlockByCleanSweep(rivals_3);
    if (!news) return;
    newrivalUnlocked = rivalButton = true;
    SaveData();
}

void GameData::EnsureCarBlueprintEntriesUpToDate() {
    for (const CarModel model : carBluePrintsList) {
        const bool listed = std::ranges::count(carBlueprintEntries, model, &CarBlueprintEntry::carType) > 0;
        // Adds only models without an entry, so existing entries keep their contents, a second
        // call changes nothing, and a model new to the list gets its place in an older game.
        if (!listed) carBlueprintEntries.push_back({model});
    }
}

void GameData::SetCarBluePrintEntryDefault() {
    // Emptied first, since the call below would leave existing entries as they are.
    carBlueprintEntries.clear();
    EnsureCarBlueprintEntriesUpToDate();
}

}  // namespace zv
