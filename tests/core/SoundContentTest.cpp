#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/SoundFile.h"
#include "engine/storage/Files.h"

namespace zv {
namespace {

// The largest change between neighbouring samples of one channel.
float LargestStep(std::span<const float> samples, size_t channels) {
    float largest = 0;
    for (size_t i = channels; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - channels]));
    }
    return largest;
}

TEST(SoundContent, NothingIsSilentOrClipsAndMusicLoopsCleanly) {
    int tracks = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BakedPath("audio"))) {
        if (entry.is_directory()) continue;
        SCOPED_TRACE(entry.path().string());
        SoundFile file(entry.path());
        const std::vector<float> samples = file.ReadAll();
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_GT(std::max(highest, -lowest), 0.1f);
        EXPECT_LT(std::max(highest, -lowest), 0.99f);

        if (entry.path().parent_path().filename() != "music") continue;
        ++tracks;
        EXPECT_GE(file.Length(), 45);
        // The step from the end to the start is no greater than those of the music around it.
        constexpr size_t kAround = 4000;
        const size_t channels = file.Channels();
        const std::span all(samples);
        const float usual =
            std::max(LargestStep(all.first(kAround), channels), LargestStep(all.last(kAround), channels));
        EXPECT_LE(std::abs(samples.front() - samples[samples.size() - channels]), usual);
    }
    EXPECT_GT(tracks, 0);
}

}  // namespace
}  // namespace zv
