// What the desktop offers a program apart from its window.
#pragma once

#include <filesystem>
#include <string>

namespace zv::Platform {

std::filesystem::path UserDataFolder(const std::string& programName);  // Made if need be.
// Where the program may keep what it can make again, such as compiled shaders; not made. Empty when the user has no
// home folder.
std::filesystem::path UserCacheFolder(const std::string& programName);
void OpenInBrowser(const std::string& url);                            // Never through a shell.

}  // namespace zv::Platform
