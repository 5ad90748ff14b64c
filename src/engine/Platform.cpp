#include "engine/Platform.h"

#include <SDL.h>

#include <memory>

#include "engine/base/Log.h"

namespace zv::Platform {

std::filesystem::path UserDataFolder(const std::string& programName) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", programName.c_str()), SDL_free);
    if (!folder) throw std::runtime_error(fmt::format("There is no folder for saves ({}); name one with --data-dir.", SDL_GetError()));
    return folder.get();
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warn("No browser could be started: {}", SDL_GetError());
}

}  // namespace zv::Platform
