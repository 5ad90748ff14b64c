// Plays clips: one that it holds and can stop or loop, and any number of one-shots on top.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace zv {

class Voice;
struct SoundMix;

// The fields may be changed at any time. A source that is inactive or disabled is silent and ignores `Play`.
class AudioSource : public Component {
public:
    void Bind(Binder& bind) override;

    void Play() { PlayFrom(0); }   // Cuts off what an earlier `Play` began.
    void PlayFrom(float seconds);  // A time past the end counts on from the start.
    void PlayOneShot(const AudioClipPtr& shot, float volumeScale = 1);
    void Stop();  // One-shots too.

    bool IsPlaying() const;  // Its clip or a one-shot.
    float Position() const;  // Seconds into its clip; 0 when that is not playing.

    AudioClipPtr clip;  // Read by the next `Play`.
    float volume = 1;   // 0..1.
    float pitch = 1;
    float pan = 0;  // -1 is left, 1 is right.
    bool loop = false;
    bool playOnAwake = false;  // Each time it becomes active.
    std::string group;         // See `AudioSystem::SetGroupVolume`.
    float range = 0;  // World units from the `AudioListener` at which it has faded out; 0 is not placed at all.

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    SoundMix Mix() const;

    std::weak_ptr<Voice> voice;
    std::vector<std::weak_ptr<Voice>> oneShots;
};

// The place from which sources with a range are heard; usually on the camera.
class AudioListener : public Component {
    void LateUpdate() override;
};

}  // namespace zv
