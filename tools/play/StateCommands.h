// What a script may set up with `given`. A file adds to it by defining a `Given`:
//
//     const Given health("health", [](GameData& game, Words& words) { ... });
#pragma once

#include "Commands.h"
#include "core/state/GameData.h"

namespace zv::play {

// The game is saved after each, so the welcome scene and a restart find it too.
struct Given {
    Given(const std::string& name, std::function<void(GameData&, Words&)> apply);
};

// The next word as one of the `count` values of an enumeration, by the name that `ToString` gives it.
template <class Enum>
Enum ReadEnum(Words& words, int count) {
    const std::string name = words.Text();
    for (int value = 0; value < count; ++value) {
        if (ToString(static_cast<Enum>(value)) == name) return static_cast<Enum>(value);
    }
    throw std::runtime_error("there is no '" + name + "'");
}

}  // namespace zv::play
