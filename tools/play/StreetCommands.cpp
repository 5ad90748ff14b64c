// What scripts need to know of the police and of impounded cars.
#include "StateCommands.h"
#include "race/GamePlayManager.h"

namespace zv::play {
namespace {

// The word is checked while the condition is read, so a misspelt state throws at once instead of
// never coming true. Only heatlevel1 counts as pursuit.
const Condition radio("radio", [](Words& words) {
    using enum PoliceRadioState;
    const std::map<std::string, PoliceRadioState> named{{"scanning", Scanning}, {"pursuit", heatlevel1}, {"arresting", Arrested},
        {"busted", busted}, {"cooldown", cooldown}, {"escaped", escaped}};
    const std::string word = words.Text();
    if (!named.contains(word)) throw std::runtime_error("the radio has no '" + word + "'");
    return [wanted = named.at(word)] { return GamePlayManager::states == wanted; };
});

// Slots count from 0, and the flag is looked up anew at each test, so waiting on it sees a change.
const Condition impounded("impounded", [](Words& words) {
    return [slot = words.Int()] { return GameData::gameData->garageSpaces.at(slot)->isImpounded; };
});

}  // namespace
}  // namespace zv::play
