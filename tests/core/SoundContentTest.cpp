/*
 * Reads every baked sound in full and measures its samples, so that a silent, clipping or badly
 * looping file fails the test. Music tracks are held to more: a minimum length, a smooth seam
 * between end and start, and a loudness curve unlike that of the other tracks. The curves are
 * collected during the walk over the files and compared in pairs afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/audio/SoundFile.h"
#include "engine/storage/Files.h"

namespace zv {
namespace {

// The largest change between neighbouring samples of one channel.
float LargestStep(std::span<const float> samples, size_t channels) {
    float largest = 0;
    // Channels are interleaved, so the previous sample of the same channel lies that many places
    // back. Starting there gives the first comparison a predecessor.
    for (size_t i = channels; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - channels]));
    }
    return largest;
}

// The loudness of each half second, which tells pieces apart by their rhythm and arrangement.
std::vector<float> Envelope(std::span<const float> samples, int rate, int channels) {
    // Half a second of frames times the channels, so 48000 Hz stereo gives 48000 samples. A
    // shorter remainder at the end is left out.
    const size_t window = size_t(rate / 2) * size_t(channels);
    std::vector<float> loudness;
    for (size_t start = 0; start + window <= samples.size(); start += window) {
        float sum = 0;
        for (const float sample : samples.subspan(start, window)) sum += sample * sample;
        loudness.push_back(std::sqrt(sum / float(window)));
    }
    return loudness;
}

float MeanDifference(const std::vector<float>& a, const std::vector<float>& b) {
    // Tracks differ in length, so only their common part is compared. With nothing in common the
    // result is 0, which counts as identical.
    const size_t count = std::min(a.size(), b.size());
    float sum = 0;
    for (size_t i = 0; i < count; ++i) sum += std::abs(a[i] - b[i]);
    return count ? sum / float(count) : 0;
}

TEST(SoundContent, NothingIsSilentOrClipsAndMusicLoopsCleanly) {
    std::map<std::string, std::vector<float>> envelopes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BakedPath("audio"))) {
        if (entry.is_directory()) continue;
        SCOPED_TRACE(entry.path().string());
        SoundFile file(entry.path());
        const std::vector<float> samples = file.ReadAll();
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The peak may lie on either side of zero: samples from -0.5 to 0.3 peak at 0.5.
        EXPECT_GT(std::max(highest, -lowest), 0.1f);
        EXPECT_LT(std::max(highest, -lowest), 0.99f);

        if (entry.path().parent_path().filename() != "music") continue;
        // Keyed by file name without extension, so two tracks sharing a name would fall together
        // and fail the count below.
        envelopes[entry.path().stem().string()] = Envelope(samples, file.Rate(), file.Channels());
        EXPECT_GE(file.Length(), 45);
        // The step from the end to the start is no greater than those of the music around it.
        constexpr size_t kAround = 4000;
        const size_t channels = file.Channels();
        const std::span all(samples);
        const float usual =
            std::max(LargestStep(all.first(kAround), channels), LargestStep(all.last(kAround), channels));
        // Compares the first channel of the first and last frames, since the very last sample
        // belongs to the last channel.
        EXPECT_LE(std::abs(samples.front() - samples[samples.size() - channels]), usual);
    }
    EXPECT_EQ(envelopes.size(), 13U) << "the menus, garages, races, pursuits, story and credits each have their own";
    for (auto a = envelopes.begin(); a != envelopes.end(); ++a) {
        // Starting after a takes each pair once and never compares a track with itself.
        for (auto b = std::next(a); b != envelopes.end(); ++b) {
            EXPECT_GT(MeanDifference(a->second, b->second), 0.005f) << a->first << " sounds like " << b->first;
        }
    }
}

}  // namespace
}  // namespace zv
