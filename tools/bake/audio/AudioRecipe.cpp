/*
 * Lists the jobs that bake music and sound effects. Nothing is rendered here: that waits in each
 * job's `bake` function.
 */
#include "bake/audio/AudioRecipe.h"

#include "bake/Files.h"
#include "bake/audio/Effect.h"
#include "bake/audio/Music.h"

namespace zv::bake {

std::vector<Job> AudioJobs(const fs::path& root) {
    const fs::path assets = root / "assets";
    const std::vector<fs::path> libraries = FilesIn(assets / "audio", ".patterns");
    std::vector<fs::path> code = FilesIn(root / "tools/bake/audio");
    code.push_back(root / "src/engine/audio/Filters.h");

    std::vector<Job> jobs;
    for (const fs::path& file : FilesBelow(assets / "audio")) {
        const bool isScore = file.extension() == ".score";
        if (!isScore && file.extension() != ".sound") continue;
        // For assets/audio/ui/click.sound the name is audio/ui/click and its parent audio/ui.
        const fs::path name = file.lexically_relative(assets).replace_extension();
        Job& job = jobs.emplace_back(Job{name.generic_string(), name.parent_path(), code});
        job.inputs.push_back(file);
        // Any score may draw on any library, so a score lists them all; a .sound file is rendered
        // without them.
        if (isScore) job.inputs.insert(job.inputs.end(), libraries.begin(), libraries.end());
        // Captures copies, since the function is called after this loop's variables are gone.
        job.bake = [=](const fs::path& into) {
            WriteSound(into / file.filename().replace_extension(isScore ? ".ogg" : ".wav"),
                       isScore ? RenderMusic(ReadScore(file, libraries)) : RenderEffect(file));
        };
    }
    return jobs;
}

}  // namespace zv::bake
