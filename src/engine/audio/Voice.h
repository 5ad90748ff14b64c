#pragma once

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SampleStream.h"
#include "engine/audio/SoundMix.h"

namespace zv {

class AudioChannel;
class AudioDevice;
class SoundFile;

// One sound from its start to its end. It keeps time with or without a device.
class Voice {
public:
    // Asked every frame until the voice ends, so whoever it reads from must stop the voice before going away.
    using MixSource = std::function<SoundMix()>;

    Voice(AudioDevice* device, AudioClip& clip, float startSeconds, MixSource mix);
    Voice(AudioDevice* device, std::shared_ptr<SampleStream> endless, MixSource mix);
    ~Voice();

    void Stop();
    bool HasEnded() const { return !mix; }
    float Time() const { return time; }  // Seconds into the clip.

    void Advance(float seconds, float listenerGain, bool listenerPaused);

private:
    MixSource mix;
    float time = 0;
    float length;
    std::shared_ptr<SoundFile> streamedFile;
    std::unique_ptr<AudioChannel> channel;
};

}  // namespace zv
