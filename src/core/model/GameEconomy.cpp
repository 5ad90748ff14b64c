/*
 * Keeps one price multiplier for the whole game and applies it to base prices on request.
 */
#include "core/model/GameEconomy.h"

#include "engine/base/Math.h"

namespace zv {
namespace {

constexpr float kLowestMultiplier = 0.1f;
constexpr float kHighestMultiplier = 5;
constexpr int kLowestPrice = 100;

}  // namespace

void GameEconomy::SetPriceMultiplier(float value) {
    priceMultiplier = Clamp(value, kLowestMultiplier, kHighestMultiplier);
}

int GameEconomy::ApplyPriceMultiplier(int basePrice) {
    // At multiplier 0.1 a base price of 500 becomes 50, which the floor raises to 100.
    return std::max(RoundToInt(priceMultiplier * static_cast<float>(basePrice)), kLowestPrice);
}

}  // namespace zv
