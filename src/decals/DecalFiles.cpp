/*
 * Disk work for decal images runs as jobs on a queue: Read parks each job's future beside its
 * callback until Animate finds it ready, while Write hands its future straight to the caller.
 */
#include "decals/DecalFiles.h"

#include "engine/base/Log.h"

namespace zv {

void DecalFiles::Read(std::vector<Path> files, std::function<void(const Loaded&)> done) {
    Loaded result = queue.Run([files = std::move(files)] {
        std::vector<Bitmap> pictures;
        pictures.reserve(files.size());
        for (const Path& file : files) pictures.push_back(ReadPng(file));
        return pictures;
    });
    reads.push_back({std::move(result), std::move(done)});
}

Future<> DecalFiles::Write(std::vector<Image> images) {
    return queue.Run([images = std::move(images)] {
        std::exception_ptr failure;
        for (const auto& [file, pixels] : images) {
            try {
                WriteFileAtomically(file, EncodePng(pixels));
            } catch (const std::exception& error) {
                Log::Error("Could not write the decal image {}: {}", file.string(), error.what());
                // A later failure replaces an earlier one, so the result carries the last error.
                failure = std::current_exception();
            }
        }
        if (failure) std::rethrow_exception(failure);
    });
}

void DecalFiles::Animate() {
    while (!reads.empty() && reads.front().result.IsReady()) {
        const PendingRead read = std::move(reads.front());
        // The entry leaves the list before its callback runs, since a callback that calls Read
        // would change the vector in use.
        reads.erase(reads.begin());
        Guarded("a decal load", [&read] { read.done(read.result); });
    }
}

}  // namespace zv
