// One run of the game, without a window: the engine, the services and the game's components.
#pragma once

#include "engine/Runtime.h"

namespace zv {

struct GameOptions {
    RuntimeOptions runtime;
    std::filesystem::path backendFile;  // Empty for the one in the data folder.
    std::filesystem::path remoteConfigFile;  // The remote configuration that a designer edits; empty for none.
};

std::string GameVersion();

class Game {
public:
    explicit Game(const GameOptions& options);

    // Starts reading, on worker threads, the first scene (the game's own unless named) and what it needs, so that it
    // overlaps opening the window.
    static void Prepare(const std::string& firstScene = "");

    void OpenFirstScene();
    void Frame(float realSeconds) { runtime.Frame(realSeconds); }

private:
    Runtime runtime;
};

}  // namespace zv
