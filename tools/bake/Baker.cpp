/*
 * Compares a key for each job, hashed from its name and the contents of its inputs, with the
 * manifest of the last run, and bakes those that differ or lack a file. Run first cuts the
 * manifest down to the jobs that are current and deletes the output files it does not list.
 * Produce then works on the rest in parallel, taking results from the cache or baking them in a
 * scratch folder, and Install copies them to the output. Each finished job is recorded at once.
 */
#include "bake/Baker.h"

#include <sodium.h>

#include <array>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "bake/Files.h"
#include "bake/Parallel.h"

namespace zv::bake {
namespace {

constexpr const char* kManifestName = ".manifest.json";

std::string Hash(std::string_view bytes) {
    // The shortest digest that libsodium offers, 16 bytes, which gives 32 hex digits.
    std::array<unsigned char, crypto_generichash_BYTES_MIN> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

// A folder with a name of its own, removed with all that is left in it.
class ScratchFolder {
public:
    explicit ScratchFolder(const fs::path& parent)
        : path(parent / fmt::format(".scratch-{:08x}{:08x}", randombytes_random(), randombytes_random())) {
        fs::create_directories(path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // With an error code a failed removal does not throw out of the destructor.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    const fs::path path;
};

}  // namespace

Baker::Baker(fs::path root, fs::path output, std::optional<fs::path> cache)
    : root(std::move(root)), output(std::move(output)), cache(std::move(cache)) {
    // A negative result alone is a failure; 1 means that the library was already started.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

int Baker::Run(const std::vector<Job>& jobs) {
    fs::create_directories(output);
    const Manifest previous = LoadManifest();
    Manifest manifest;
    std::set<std::string> names;
    std::vector<std::pair<const Job*, std::string>> outdated;
    for (const Job& job : jobs) {
        if (!names.insert(job.name).second) throw std::runtime_error(fmt::format("two jobs are named {}", job.name));
        const std::string key = KeyOf(job);
        const auto known = previous.find(job.name);
        if (known != previous.end() && IsCurrent(known->second, key)) {
            manifest.insert(*known);
        } else {
            outdated.emplace_back(&job, key);
        }
    }

    // Saved before any file changes, so that an interrupted run leaves no record of files it was replacing.
    SaveManifest(manifest);
    // The files of outdated jobs go as well, so a result that a job no longer makes does not
    // linger.
    RemoveStale(manifest);
    std::mutex manifestMutex;
    ParallelFor(outdated.size(), [&](std::size_t index) {
        const auto& [job, key] = outdated[index];
        Record record = Produce(*job, key);
        // Baking runs outside the lock, which guards the shared manifest and the writing of its
        // file. Saving after every job lets an interrupted run keep what it has finished.
        const std::scoped_lock lock(manifestMutex);
        manifest[job->name] = std::move(record);
        SaveManifest(manifest);
    });
    return static_cast<int>(outdated.size());
}

std::string Baker::KeyOf(const Job& job) {
    std::string description = job.name + '\n';
    for (const fs::path& input : job.inputs) {
        std::string& hash = inputHashes[input];
        // Empty means not hashed yet. Keys are computed before the parallel part begins, so this
        // map needs no lock.
        if (hash.empty()) hash = Hash(ReadFile(root / input));
        // Paths are written relative to the root, so checkouts in different places get the same
        // key for the same contents.
        description += fmt::format("{} {}\n", (root / input).lexically_relative(root).generic_string(), hash);
    }
    return Hash(description);
}

bool Baker::IsCurrent(const Record& record, const std::string& key) const {
    return record.key == key &&
           std::ranges::all_of(record.files, [&](const std::string& file) { return fs::exists(output / file); });
}

Baker::Record Baker::Produce(const Job& job, const std::string& key) const {
    return Blaming(job.name, [&]() -> Record {
        if (cache && fs::is_directory(*cache / key)) return {key, Install(*cache / key, job)};

        // Inside the cache folder when there is one, so that the rename below stays within one
        // file system and shows other bakers a complete entry or none.
        const ScratchFolder scratch(cache.value_or(output));
        job.bake(scratch.path);
        Record record{key, Install(scratch.path, job)};
        if (cache) {
            std::error_code anotherBakerWasFirst;
            // If another baker has already filled this entry, the rename fails, its result stays,
            // and the scratch folder is removed as usual. After a successful rename nothing is
            // left to remove.
            fs::rename(scratch.path, *cache / key, anotherBakerWasFirst);
        }
        return record;
    });
}

std::vector<std::string> Baker::Install(const fs::path& results, const Job& job) const {
    std::vector<std::string> installed;
    for (const fs::path& file : FilesBelow(results)) {
        // Normalized to match the names that RemoveStale compares: for the folder "." a result
        // "a.png" is recorded as "a.png", not "./a.png".
        const fs::path name = (job.folder / file.lexically_relative(results)).lexically_normal();
        fs::create_directories((output / name).parent_path());
        fs::copy_file(file, output / name, fs::copy_options::overwrite_existing);
        installed.push_back(name.generic_string());
    }
    return installed;
}

void Baker::RemoveStale(const Manifest& manifest) const {
    std::set<std::string> wanted = {kManifestName};
    for (const auto& [name, record] : manifest) wanted.insert(record.files.begin(), record.files.end());
    for (const fs::path& file : FilesBelow(output)) {
        if (wanted.contains(file.lexically_relative(output).generic_string())) continue;
        fs::remove(file);
        // The manifest keeps the output folder itself from ever being empty.
        for (fs::path folder = file.parent_path(); fs::is_empty(folder); folder = folder.parent_path()) {
            fs::remove(folder);
        }
    }
}

Baker::Manifest Baker::LoadManifest() const {
    Manifest manifest;
    if (!fs::exists(output / kManifestName)) {
        // Stale files are deleted, so a folder that holds somebody's work must not be taken for an output folder.
        if (fs::is_empty(output)) return manifest;
        throw std::runtime_error(fmt::format("{}: not empty, and not made by the baker", output.string()));
    }
    try {
        const auto json = nlohmann::json::parse(ReadFile(output / kManifestName));
        // A missing field throws a json exception too, and so counts as a damaged manifest.
        for (const auto& [name, record] : json.items()) manifest[name] = {record.at("key"), record.at("files")};
    } catch (const nlohmann::json::exception&) {
        manifest.clear();  // Cut short by an interrupted run: bake everything again.
    }
    return manifest;
}

void Baker::SaveManifest(const Manifest& manifest) const {
    auto json = nlohmann::json::object();
    for (const auto& [name, record] : manifest) json[name] = {{"key", record.key}, {"files", record.files}};
    WriteFile(output / kManifestName, json.dump());
}

}  // namespace zv::bake
