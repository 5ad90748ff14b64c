// Small file helpers shared by the recipes. Each failure is thrown with the file's name.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zv::bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view contents);

// The files directly in a folder, or at any depth below it, sorted. An empty extension (else ".svg" and the like)
// takes every file; a missing folder has none.
std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension = {});
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension = {});

// Runs `work` and puts `subject` in front of any error it throws.
template <class Work>
auto Blaming(const std::string& subject, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", subject, error.what()));
    }
}

}  // namespace zv::bake
