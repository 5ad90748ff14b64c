// The persistent sound service: background music with crossfades, effect clips, mission jingles and voice-overs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace zv {

class AudioSource;

// Everything is played by name; a name that its table lacks does nothing.
class AudioManager : public Component {
public:
    struct SoundClip {
        void Bind(Binder& bind);

        std::string name;
        AudioClipPtr clip;
        float pitch = 1;
        float volume = 1;
        bool loop = false;
        bool playOnAwake = false;
        std::string audioMixerGroup;
    };

    static inline Ref<AudioManager> audioManager;

    // The gain of a volume setting: steps 0 to 4 give 0 to 1, anything else silence.
    template <class Step>
    static constexpr float VolumeToFloat(Step step) {
        constexpr int kLoudest = 4;
        const int number = static_cast<int>(step);
        return number < 0 || number > kLoudest ? 0 : static_cast<float>(number) / kLoudest;
    }
    static float EffectsGain();  // Of the player's setting; 1 without a game state.

    void Bind(Binder& bind) override;

    // Music. `playImmediately` cuts in place of fading; `playInSync` starts at the time the last track had reached.
    void PlayBG(std::string_view name, bool playImmediately = false, bool playInSync = false);
    // The same, once the track is loaded or two seconds have passed.
    void PlayBG_Safe(std::string_view name, bool playImmediately = false, bool playInSync = false);
    // Reads every track's length ahead, one a frame, so that no frame opens them all.
    void PreloadAllBgMusic();
    void Mute();
    void UnMute() { mute = false; }
    void SetChaseVolumeMultiplier(float value) { chaseVolumeMultiplier = Clamp01(value); }
    void SetChaseStereoPan(float value) { chaseStereoPan = Clamp(value, -1, 1); }

    // Effects cut each other off; jingles overlap.
    void PlayClip(const std::string& name);
    void PlayMissionClip(std::string_view name);
    void PlayMissionTargetReached() { PlayMissionClip("MissionTargetReached"); }
    void PlayMissionCompleted() { PlayMissionClip("MissionCompleted"); }
    void PlayVoiceOver(std::string_view name, bool stopCurrent);

    bool mute = false;  // Holds the music's volume where it is.

    std::vector<SoundClip> clips, bgMusics, voiceClips;
    Ref<AudioSource> clipAudioSource, missionAudioSource, voiceOverSource;
    Ref<AudioSource> backGroundMusic;      // Plays the current track.
    Ref<AudioSource> backGroundMusicTemp;  // Fades the last one out; the two swap at every change.

private:
    void Awake() override;
    void Update() override;
    Task PlayWhenLoaded(SoundClip track, bool playImmediately, bool playInSync);
    static Task LoadOneAFrame(std::vector<SoundClip> tracks);

    float currentBGMusicVolume = 0;
    float chaseVolumeMultiplier = 1;
    float chaseStereoPan = 0;
};

// For the many callers that also run where there is no audio service.
void PlayClip(const std::string& name);
void PlayBG(std::string_view name, bool playImmediately = false, bool playInSync = false);

}  // namespace zv
