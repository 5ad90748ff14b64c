// The game in a window until the player quits, as the game and the developers' program both run it: the data folder
// held for this copy, links from later starts taken in, the log kept beside the saves.
#pragma once

#include <functional>
#include <string>

#include "app/Game.h"

namespace zv {

struct Launch {
    std::string title = "Zorvane";
    std::string programName = "Zorvane";  // Names the data folder when none is given.
    bool fullscreen = false;
    std::string firstScene;  // Read while the window opens; empty for the game's own first scene.
    // Opens the first scene once the game runs; by default the game's own.
    std::function<void(Game&)> open = [](Game& game) { game.OpenFirstScene(); };
};

// Returns when the player quits. Throws when the window cannot open, or when another copy holds the data folder and
// there is no link to hand it.
void RunInWindow(GameOptions options, const Launch& launch);

}  // namespace zv
