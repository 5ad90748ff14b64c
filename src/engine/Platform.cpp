/*
 * Wraps the few desktop services that the program needs beside its window: folders from SDL or the
 * environment, and the browser.
 */
#include "engine/Platform.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/base/Log.h"

namespace zv::Platform {

std::filesystem::path UserDataFolder(const std::string& programName) {
    // SDL hands over the string's ownership; the returned path copies it before SDL_free runs.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", programName.c_str()), SDL_free);
    if (!folder) throw std::runtime_error(fmt::format("There is no folder for saves ({}); name one with --data-dir.", SDL_GetError()));
    return folder.get();
}

std::filesystem::path UserCacheFolder(const std::string& programName) {
    const auto absolute = [](const char* name) {
        // Unset, empty and relative values all count as missing. With only HOME=/home/u, the
        // result is /home/u/.cache/ plus the program name.
        const char* value = std::getenv(name);
        return value && value[0] == '/' ? std::filesystem::path(value) : std::filesystem::path();
    };
    if (std::filesystem::path cache = absolute("XDG_CACHE_HOME"); !cache.empty()) return cache / programName;
    if (std::filesystem::path home = absolute("HOME"); !home.empty()) return home / ".cache" / programName;
    return {};
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warn("No browser could be started: {}", SDL_GetError());
}

}  // namespace zv::Platform
