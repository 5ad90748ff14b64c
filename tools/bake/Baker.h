#pragma once

#include <map>
#include <optional>

#include "bake/Job.h"

namespace zv::bake {

// Brings an output folder up to date with a list of jobs: runs those whose inputs changed and removes what no job
// makes any more.
class Baker {
public:
    // With a `cache` folder, results are shared through it with other checkouts, which may be baking at the same time.
    Baker(fs::path root, fs::path output, std::optional<fs::path> cache);

    // Returns how many jobs were out of date. If some fail the others are kept, and the errors are thrown together.
    int Run(const std::vector<Job>& jobs);

private:
    // What the output folder holds of one job.
    struct Record {
        std::string key;
        std::vector<std::string> files;  // Relative to the output folder.
    };
    using Manifest = std::map<std::string, Record>;

    std::string KeyOf(const Job& job);
    bool IsCurrent(const Record& record, const std::string& key) const;
    Record Produce(const Job& job, const std::string& key) const;
    std::vector<std::string> Install(const fs::path& results, const Job& job) const;
    void RemoveStale(const Manifest& manifest) const;
    Manifest LoadManifest() const;
    void SaveManifest(const Manifest& manifest) const;

    fs::path root;
    fs::path output;
    std::optional<fs::path> cache;
    std::map<fs::path, std::string> inputHashes;  // Many jobs share inputs.
};

}  // namespace zv::bake
