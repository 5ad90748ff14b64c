// The command-line options that the game and its tools share.
#pragma once

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>

#include "app/Game.h"

namespace zv {

// A link of the game's own scheme, short, and without control characters. What it says beyond that is only read for
// its keywords, never as a path or a command.
inline bool IsGameLink(std::string_view text) {
    constexpr std::string_view kScheme = "zorvane:";
    constexpr std::size_t kLongest = 2048;
    if (text.size() < kScheme.size() || text.size() > kLongest) return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != kScheme[i]) return false;
    }
    return std::ranges::none_of(text, [](unsigned char letter) { return letter < 0x20 || letter == 0x7f; });
}

inline void AddGameOptions(CLI::App& command, GameOptions& options) {
    command.set_version_flag("--version", "Zorvane " + GameVersion());
    command.add_option("--data-dir", options.runtime.dataFolder, "Folder for saves and settings")->type_name("DIR");
    command.add_option("--backend", options.backendFile, "Accounts and cloud saves; several copies may share the file")
        ->type_name("FILE");
    command.add_option("--remote-config", options.remoteConfigFile, "Remote configuration to play with, a JSON file")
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
