// The condition of the selected car, for scripts about repairs and fines.
#include "StateCommands.h"

namespace zv::play {
namespace {

const Given health("health", [](GameData& game, Words& words) { game.SelectedCar()->engineHealth = words.Number(); });

const Given impounded("impounded", [](GameData& game, Words& words) {
    game.SelectedCar()->isImpounded = true;
    game.SelectedCar()->policeFine = int(words.Number());
});

}  // namespace
}  // namespace zv::play
