/*
 * Shows the coin and diamond balances and lets a raised balance count up instead of jumping.
 * Enabling the component or a coin update compares the last shown figures in GameData with the
 * balances, and Update then eases each label until it arrives. Those last shown figures live
 * outside the component, so a gain made while it was disabled still counts up later.
 */
#include "missions/rewards/CoinAndDiamond.h"

#include "core/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "missions/rewards/YouGotMoney.h"

namespace zv {
namespace {

constexpr float kEaseRate = 4;  // Shares of the remaining gap, per game second.

}  // namespace

void CoinAndDiamond::Figure::Begin(int lastShown, int balance) {
    // A running count is not restarted; Ease receives the current balance each frame and so
    // follows a new one by itself.
    if (easing) return;
    current = static_cast<float>(lastShown);
    label->SetText(std::to_string(lastShown));
    easing = lastShown != balance;
}

void CoinAndDiamond::Figure::Ease(int& lastShown, int balance) {
    if (!easing) return;
    const float goal = static_cast<float>(balance), before = current;
    // With a delta of 0.05 the step is 0.2 of the gap, so 100 on the way to 200 becomes 120.
    current = Lerp(current, goal, kEaseRate * Time::Delta());
    // Near a large balance the step gets too small for a float to take.
    const bool stalled = current == before && Time::Delta() > 0;
    // A balance that fell makes the difference negative, so spending shows at once. A zero delta
    // does not count as stalled, so a pause leaves the count running.
    easing = goal - current >= 1 && !stalled;
    // Stored only on arrival, so a count that was cut short starts over from the old figure.
    if (!easing) lastShown = balance;
    label->SetText(std::to_string(easing ? TruncToInt(current) : balance));
}

void CoinAndDiamond::Bind(Binder& bind) {
    bind.Field("coin", coin.label);
    bind.Field("diamond", diamond.label);
    bind.Field("coinTransform", coinTransform);
    bind.Field("diamondTransform", diamondTransform);
}

void CoinAndDiamond::OnEnable() {
    SetDiamondAndCoin();
    GameData::gameData->progress.UpdateCoins.Add(this, &CoinAndDiamond::SetDiamondAndCoin);
    YouGotMoney::SetGoToTransforms(coinTransform, diamondTransform);
}

void CoinAndDiamond::OnDisable() {
    // GameData may already be gone when the component is disabled.
    if (GameData::gameData) GameData::gameData->progress.UpdateCoins.RemoveAll(this);
}

void CoinAndDiamond::SetDiamondAndCoin() {
    const GameData& game = *GameData::gameData;
    coin.Begin(game.cointemp, game.progress.Coins());
    diamond.Begin(game.diamondtemp, game.progress.Diamonds());
}

void CoinAndDiamond::Update() {
    UpdatingCoins();
    UpdatingDiamond();
}

void CoinAndDiamond::UpdatingCoins() {
    coin.Ease(GameData::gameData->cointemp, GameData::gameData->progress.Coins());
}

void CoinAndDiamond::UpdatingDiamond() {
    diamond.Ease(GameData::gameData->diamondtemp, GameData::gameData->progress.Diamonds());
}

void CoinCounter::Bind(Binder& bind) {
    bind.Field("coins", coins);
}

}  // namespace zv
