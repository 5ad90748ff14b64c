/*
 * Marks a rival as beaten and pays coins, jems and experience once no race is left unbeaten.
 */
#include "core/model/Rival.h"

#include <algorithm>

#include "core/state/GameData.h"

namespace zv {
namespace {

constexpr float kXpPerPlayerLevel = 60;

}  // namespace

void Rival::UpdateRivalStatus() {
    if (!std::ranges::all_of(raceTypes, &RaceTypes::haveBeaten)) return;
    haveBeaten = true;
    GameData& game = *GameData::gameData;
    game.GiveMoney(coins, 0);
    game.GiveMoney(0, jems);
    // The level is read before this gain can raise it: level 5 gives 300.
    game.progress.IncreaseXP(static_cast<float>(game.progress.xp) * kXpPerPlayerLevel);
}

}  // namespace zv
