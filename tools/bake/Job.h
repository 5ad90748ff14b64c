#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zv::bake {

namespace fs = std::filesystem;

// One unit of baking: it runs again only when the contents of one of its inputs change.
struct Job {
    std::string name;  // Unique among all jobs, such as "art/icons" or "audio/music/Chase1".
    fs::path folder;   // Where its files go, below the output folder. Jobs may share one.

    // Every file of the project that the result depends on, the recipe's own source files included.
    std::vector<fs::path> inputs;

    // Writes the results into the empty folder it is given, or throws. Runs beside other jobs.
    std::function<void(const fs::path& into)> bake;
};

}  // namespace zv::bake
