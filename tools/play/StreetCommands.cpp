// What scripts need to know of the police, deliveries and ranked races.
#include "StateCommands.h"
#include "race/GamePlayManager.h"

namespace zv::play {
namespace {

// radio N: the police radio's state, by its number.
const Condition radio("radio", [](Words& words) {
    return [wanted = PoliceRadioState(words.Int())] { return GamePlayManager::states == wanted; };
});

const Condition cops("cops", [](Words& words) {
    return [count = words.Int()] { return std::ssize(GamePlayManager::instance->policeCarsList) >= count; };
});

const Condition impounded("impounded", [](Words& words) {
    return [slot = words.Int()] { return GameData::gameData->garageSpaces.at(slot)->isImpounded; };
});

}  // namespace
}  // namespace zv::play
