// The states of a game that bring up the main menu's notices.
#include "StateCommands.h"

namespace zv::play {
namespace {

const Given earnedScore("earned-score", [](GameData& game, Words& words) { game.tempScore = words.Int(); });
const Given levelUp("level-up", [](GameData& game, Words&) { game.levelUpped = true; });
const Given storyWon("story-won", [](GameData& game, Words&) {
    for (const RivalPtr& rival : game.rivals_2) rival->haveBeaten = true;
});

}  // namespace
}  // namespace zv::play
