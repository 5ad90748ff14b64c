#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/SampleStream.h"
#include "engine/audio/SoundMix.h"

namespace zv {

class AudioClip;
class AudioDevice;

// One OpenAL source, sounding a decoded clip or a stream. It starts at the first Apply that is not paused.
class AudioChannel {
public:
    AudioChannel(AudioDevice& device, const AudioClip& clip, float startSeconds);
    // `aheadSeconds` of the stream are kept queued: more is safer, less answers sooner.
    AudioChannel(AudioDevice& device, std::shared_ptr<SampleStream> stream, float aheadSeconds);
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;
    ~AudioChannel();

    void Apply(const SoundMix& mix);
    bool HasEnded() const;

private:
    friend class AudioDevice;

    static void Upload(unsigned buffer, const SampleStream& format, std::span<const float> samples);
    void Feed();
    void Queue(unsigned buffer);
    int State() const;

    AudioDevice& device;
    unsigned source = 0;
    bool running = false;

    std::shared_ptr<SampleStream> stream;
    std::vector<unsigned> buffers;
    std::vector<unsigned> idleBuffers;
    std::vector<float> block;
    bool drained = false;
};

}  // namespace zv
