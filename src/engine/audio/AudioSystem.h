#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"

namespace zv {

// All that is sounding, and the listener who hears it. Sound runs on real time; without a device nothing is heard,
// yet sounds keep time and end.
class AudioSystem : public System {
public:
    AudioSystem();
    ~AudioSystem() override;
    static AudioSystem& Current() { return Runtime::Get<AudioSystem>(); }

    void EndOfFrame() override;
    // Loopback only: the next interleaved stereo samples, at 44100 frames a second.
    void Render(std::span<float> samples);

    AudioClipPtr Clip(std::string_view name);
    std::size_t ClipBytes() const;  // What the device keeps of decoded short clips; 0 without one.

    // The handle is empty once the sound has ended.
    std::weak_ptr<Voice> Play(AudioClip& clip, float startSeconds, Voice::MixSource mix);
    std::weak_ptr<Voice> Play(std::shared_ptr<SampleStream> endless, Voice::MixSource mix);

    // A group is any name that sources share; its volume is 1 until set.
    float GroupVolume(std::string_view group) const;
    void SetGroupVolume(std::string_view group, float volume);

    struct Listener {
        float volume = 1;
        bool paused = false;
        float x = 0;  // World position, for sources that have a range.
    } listener;

private:
    std::weak_ptr<Voice> Start(std::shared_ptr<Voice> voice);

    std::map<std::string, AudioClipPtr, std::less<>> clips;
    std::map<std::string, float, std::less<>> groupVolumes;
    std::unique_ptr<AudioDevice> device;
    std::vector<std::shared_ptr<Voice>> voices;
};

}  // namespace zv
