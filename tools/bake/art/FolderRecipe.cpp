/*
 * Groups the SVG files below assets/art by folder, and makes of each group either a job that bakes
 * a sheet or a contact sheet. Both start from the same grouping, so they cover the same drawings.
 * Listing jobs only gathers paths; the drawings are loaded when a job's `bake` runs.
 */
#include "bake/art/FolderRecipe.h"

#include <algorithm>
#include <map>

#include "bake/Files.h"
#include "bake/art/SvgSource.h"

namespace zv::bake {
namespace {

// The drawings of each folder, by its path below assets/art. Cars and maps have recipes of their own.
std::map<fs::path, std::vector<fs::path>> DrawingsByFolder(const fs::path& root) {
    const fs::path art = root / "assets/art";
    std::map<fs::path, std::vector<fs::path>> folders;
    for (const fs::path& file : FilesBelow(art, ".svg")) {
        const fs::path folder = file.parent_path().lexically_relative(art);
        // Leaves out everything below cars, at any depth, but of maps only the files directly in
        // it.
        const bool hasOwnRecipe = *folder.begin() == "cars" || folder == "maps";
        // A folder enters the map with its first drawing, so no list is empty and FolderJobs may
        // call front().
        if (!hasOwnRecipe && !IsSharedDefinitions(file)) folders[folder].push_back(file);
    }
    return folders;
}

std::vector<SpriteSource> Load(const fs::path& root, const std::vector<fs::path>& drawings) {
    std::vector<SpriteSource> sprites;
    for (const fs::path& file : drawings) sprites.push_back(LoadSvgSource(root, file));
    return sprites;
}

}  // namespace

std::vector<Job> FolderJobs(const fs::path& root) {
    std::vector<Job> jobs;
    for (const auto& [folder, drawings] : DrawingsByFolder(root)) {
        Job job{("art" / folder).generic_string(), "art" / folder, SheetSources(root)};
        job.inputs.push_back(root / "tools/bake/art/SvgSource.cpp");
        std::ranges::copy(SharedDefinitions(root, drawings.front().parent_path()), std::back_inserter(job.inputs));
        std::ranges::copy(drawings, std::back_inserter(job.inputs));
        // Captures copies, since the map that `drawings` refers into is gone by the time the job
        // runs.
        job.bake = [root, files = drawings](const fs::path& into) { WriteSheet(into, Load(root, files)); };
        jobs.push_back(std::move(job));
    }
    return jobs;
}

void FolderContactSheets(const fs::path& root, const fs::path& into) {
    for (const auto& [folder, drawings] : DrawingsByFolder(root)) {
        std::string name = folder.generic_string();
        // Makes a nested folder one file name: "a/b" becomes "a-b.png", directly in `into`.
        std::ranges::replace(name, '/', '-');
        WriteContactSheet(into / (name + ".png"), Load(root, drawings));
    }
}

}  // namespace zv::bake
