// The game's pages outside it, which a release sets in assets/data/links.json: the one place for every address.
#pragma once

#include <string>

namespace zv {

struct GameLinks {
    std::string photos, web, community;  // The menu's link buttons.
    std::string store;                   // Where the update prompt sends the player.
    std::string privacy;                 // The privacy policy of the consent form.
};

// Read on first use. A missing, unknown or non-https entry stops the game with the file and line.
const GameLinks& Links();

}  // namespace zv
