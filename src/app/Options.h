// The command-line options that the game and its tools share.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/Game.h"

namespace zv {

inline void AddGameOptions(CLI::App& command, GameOptions& options) {
    command.set_version_flag("--version", "Zorvane " + GameVersion());
    command.add_option("--data-dir", options.runtime.dataFolder, "Folder for saves and settings")->type_name("DIR");
    command.add_option("--backend", options.backendFile, "Accounts and cloud saves; several copies may share the file")
        ->type_name("FILE");

    const auto readSize = [&options](const std::string& text) {
        constexpr int kSmallest = 320, kLargest = 8192;
        int width = 0, height = 0;
        char rest = 0;
        if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || std::min(width, height) < kSmallest ||
            std::max(width, height) > kLargest) {
            throw CLI::ValidationError("--size", fmt::format("expected WxH, each {} to {}", kSmallest, kLargest));
        }
        options.runtime.screenSize = {width, height};
    };
    command.add_option_function<std::string>("--size", readSize, "Window size (1280x720)")->type_name("WxH");
}

}  // namespace zv
