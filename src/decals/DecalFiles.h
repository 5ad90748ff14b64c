// Reads and writes decal images on one background thread, in the order asked. Writes finish before the game exits.
#pragma once

#include <functional>
#include <vector>

#include "engine/Runtime.h"
#include "engine/assets/Bitmap.h"
#include "engine/storage/Files.h"
#include "engine/time/Future.h"

namespace zv {

class DecalFiles : public System {
public:
    struct Image {
        Path file;
        Bitmap pixels;
    };
    using Loaded = Future<std::vector<Bitmap>>;

    // Calls `done` on the main thread in a later frame, with the pictures or the first error.
    void Read(std::vector<Path> files, std::function<void(const Loaded&)> done);
    // Replaces each file whole. A failure is logged and fails the result; the other files are still written.
    Future<> Write(std::vector<Image> images);

    void Animate() override;

private:
    struct PendingRead {
        Loaded result;
        std::function<void(const Loaded&)> done;
    };

    std::vector<PendingRead> reads;
    WorkQueue queue;
};

}  // namespace zv
