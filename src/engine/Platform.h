// What the desktop offers a program apart from its window.
#pragma once

#include <filesystem>
#include <string>

namespace zv::Platform {

std::filesystem::path UserDataFolder(const std::string& programName);  // Made if need be.
void OpenInBrowser(const std::string& url);                            // Never through a shell.

}  // namespace zv::Platform
