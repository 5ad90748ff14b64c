#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/SampleStream.h"

struct sf_private_tag;

namespace zv {

// Decodes an Ogg or WAV file, over and over when it loops.
class SoundFile : public SampleStream {
public:
    explicit SoundFile(const std::filesystem::path& path);  // Throws, naming the file, when it cannot be read.

    int Channels() const override { return channels; }
    int Rate() const override { return rate; }
    float Length() const { return static_cast<float>(frames) / static_cast<float>(rate); }

    void Seek(float seconds);
    size_t Read(std::span<float> samples) override;
    std::vector<float> ReadAll();

    std::atomic<bool> loop = false;

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file;
    int channels = 0;
    int rate = 0;
    long frames = 0;
};

}  // namespace zv
