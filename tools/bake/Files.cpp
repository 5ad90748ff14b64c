/*
 * Reads and writes whole files in binary mode, so that bytes and line ends stay as they are, and
 * lists folders through one template whose iterator type decides whether subfolders are entered.
 */
#include "bake/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace zv::bake {
namespace {

template <class Iterator>
std::vector<fs::path> List(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : Iterator(folder)) {
        // The extension includes its dot, and case matters: ".svg" does not take "a.SVG".
        const bool wanted = extension.empty() || entry.path().extension() == extension;
        if (wanted && entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory iterators promise no order; sorting gives the same list on each run.
    std::ranges::sort(files);
    return files;
}

}  // namespace

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream contents;
    contents << stream.rdbuf();
    return std::move(contents).str();
}

void WriteFile(const fs::path& file, std::string_view contents) {
    std::ofstream stream(file, std::ios::binary);
    // Flushed before the check, so that an error in writing buffered data is noticed here.
    stream << contents << std::flush;
    if (!stream) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension) {
    return List<fs::directory_iterator>(folder, extension);
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
    return List<fs::recursive_directory_iterator>(folder, extension);
}

}  // namespace zv::bake
