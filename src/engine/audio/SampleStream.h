#pragma once

#include <cstddef>
#include <span>

namespace zv {

// Sound that is produced while it plays. Once it is handed to a channel, Read runs on the feeding thread.
class SampleStream {
public:
    virtual ~SampleStream() = default;

    virtual int Channels() const = 0;
    virtual int Rate() const = 0;  // Frames per second.
    // Fills `samples` with interleaved values from -1 to 1 and returns how many; fewer than asked means the end.
    virtual size_t Read(std::span<float> samples) = 0;
};

}  // namespace zv
