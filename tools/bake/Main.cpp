// zorvane-bake: turns the art and scores under assets/ into atlases and sound files.
#include <cstdlib>

#include "bake/Baker.h"
#include "bake/Files.h"
#include "bake/Recipe.h"

namespace zv::bake {
namespace {

constexpr int kUsageError = 2;
constexpr const char* kUsage =
    "Usage: zorvane-bake PROJECT_ROOT OUT_DIR                bake what has changed\n"
    "       zorvane-bake PROJECT_ROOT --contact-sheets DIR   draw overview pictures of the art\n"
    "If ZORVANE_BAKE_CACHE names a folder, results are shared through it between checkouts.\n";

std::optional<fs::path> SharedCache() {
    const char* folder = std::getenv("ZORVANE_BAKE_CACHE");
    // A variable that is set but empty counts as no cache.
    if (folder == nullptr || *folder == '\0') return std::nullopt;
    return folder;
}

void Bake(const fs::path& root, const fs::path& output) {
    std::vector<Job> jobs;
    // All recipes go into one list, because the baker deletes output that no job in its list
    // makes. A run for each recipe would remove the files of the others.
    for (const Recipe& recipe : AllRecipes()) std::ranges::move(recipe.jobs(root), std::back_inserter(jobs));
    // Throws if a job fails, and then no count is printed.
    const int baked = Baker(root, output, SharedCache()).Run(jobs);
    if (baked > 0) fmt::print("Baked {} of {}\n", baked, jobs.size());
}

void DrawContactSheets(const fs::path& root, const fs::path& folder) {
    fs::create_directories(folder);
    for (const Recipe& recipe : AllRecipes()) {
        if (recipe.contactSheets != nullptr) recipe.contactSheets(root, folder);
    }
}

int Run(const std::vector<std::string>& arguments) {
    const bool contactSheets = arguments.size() == 3 && arguments[1] == "--contact-sheets";
    // A second argument such as "--help" gets the usage text and is not taken for an output
    // folder.
    if (!contactSheets && (arguments.size() != 2 || arguments[1].starts_with("--"))) {
        fmt::print(stderr, "{}", kUsage);
        return kUsageError;
    }
    const fs::path root = fs::weakly_canonical(arguments.front());
    // Checked before anything is written, so a mistyped root creates no folders.
    if (!fs::is_directory(root / "assets")) throw std::runtime_error(root.string() + ": has no assets folder");
    // Made absolute first, since weakly_canonical leaves a relative path relative if no part of it
    // exists yet.
    const fs::path folder = fs::weakly_canonical(fs::absolute(arguments.back()));
    contactSheets ? DrawContactSheets(root, folder) : Bake(root, folder);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zv::bake

int main(int argc, char** argv) {
    try {
        return zv::bake::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        // Errors from either mode end here with EXIT_FAILURE, while wrong arguments return
        // kUsageError, so a calling script can tell them apart.
        fmt::print(stderr, "zorvane-bake: error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
