/*
 * Decodes sound through libsndfile, with one open handle whose read position is shared by Seek,
 * Read and ReadAll.
 */
#include "engine/audio/SoundFile.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace zv {

SoundFile::SoundFile(const std::filesystem::path& path) : file(nullptr, sf_close) {
    SF_INFO info{};
    file.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) throw AssetError(fmt::format("{}: {}", path.string(), sf_strerror(nullptr)));
    if (info.frames <= 0 || info.channels > 2) {
        throw AssetError(fmt::format("{}: expected mono or stereo sound", path.string()));
    }
    channels = info.channels;
    rate = info.samplerate;
    frames = info.frames;
}

void SoundFile::Seek(float seconds) {
    // The constructor refuses files without frames, so the upper bound frames - 1 is never below
    // 0.
    sf_seek(file.get(), std::clamp(static_cast<long>(seconds * static_cast<float>(rate)), 0L, frames - 1), SEEK_SET);
}

size_t SoundFile::Read(std::span<float> samples) {
    const auto read = [this](std::span<float> into) {
        return static_cast<size_t>(sf_read_float(file.get(), into.data(), std::ssize(into)));
    };
    size_t filled = read(samples);
    // With 1000 samples asked for and 300 left, the file restarts to supply the other 700. A read
    // of nothing right after the rewind has to break, or the loop would never finish.
    while (loop && filled < samples.size()) {
        Seek(0);
        const size_t more = read(samples.subspan(filled));
        if (more == 0) break;
        filled += more;
    }
    return filled;
}

std::vector<float> SoundFile::ReadAll() {
    std::vector<float> samples(frames * channels);
    samples.resize(Read(samples));
    return samples;
}

}  // namespace zv
