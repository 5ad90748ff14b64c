// The commands that bring a lesson back and watch it.
#include <cmath>

#include "StateCommands.h"
#include "engine/time/Time.h"

namespace zv::play {
namespace {

constexpr float kTolerance = 0.001f;

// The next street race teaches changing lanes.
const Given laneLesson("lane-lesson", [](GameData& game, Words&) { game.gameInitialSettings.tougeRaceTutorialPlayed = false; });

// The next parcel or car delivery warns of what damage it allows.
const Given deliveryLesson("delivery-lesson", [](GameData& game, Words&) { game.gameInitialSettings.timeattackTutorialPlayed = false; });

const Condition timeScale("time-scale", [](Words& words) {
    return [scale = words.Number()] { return std::abs(Time::Scale() - scale) < kTolerance; };
});

}  // namespace
}  // namespace zv::play
