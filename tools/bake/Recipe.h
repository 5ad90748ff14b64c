#pragma once

#include <span>

#include "bake/Job.h"

namespace zv::bake {

// A way of turning one kind of source into baked files. `root` is the project's folder.
struct Recipe {
    // Lists the work. Runs in every build, so it only looks at names and leaves the rest to the jobs.
    std::vector<Job> (*jobs)(const fs::path& root);

    // Optional: draws overview pictures of what the recipe makes, for a person to look over.
    void (*contactSheets)(const fs::path& root, const fs::path& into) = nullptr;
};

std::span<const Recipe> AllRecipes();

}  // namespace zv::bake
