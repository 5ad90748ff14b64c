/*
 * Turns a component's fields into voices of the audio system. It keeps weak handles only, so a
 * voice that the system drops simply counts as silent. Each voice gets a callback to Mix instead
 * of fixed values, which lets later changes to the fields, group volume and listener reach it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Binder.h"

namespace zv {

namespace {

bool Sounds(const std::weak_ptr<Voice>& handle) {
    const auto voice = handle.lock();
    return voice && !voice->HasEnded();
}

void Silence(const std::weak_ptr<Voice>& handle) {
    if (const auto voice = handle.lock()) voice->Stop();
}

}  // namespace

void AudioSource::Bind(Binder& bind) {
    bind.Optional("clip", clip);
    bind.Field("volume", volume);
    bind.Field("pitch", pitch);
    bind.Field("pan", pan);
    bind.Field("loop", loop);
    bind.Field("playOnAwake", playOnAwake);
    bind.Field("group", group);
    bind.Field("range", range);
    bind.Action("Play", this, &AudioSource::Play);
    bind.Action("Stop", this, &AudioSource::Stop);
}

void AudioSource::PlayFrom(float seconds) {
    // The old voice is cut off even when no new one can start, for want of a clip or because the
    // source is inactive.
    Silence(voice);
    if (clip && IsActiveAndEnabled()) voice = AudioSystem::Current().Play(*clip, seconds, [this] { return Mix(); });
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot, float volumeScale) {
    if (!shot || !IsActiveAndEnabled()) return;
    // Ended handles are dropped before each addition, so the list does not grow with every shot
    // ever played.
    std::erase_if(oneShots, std::not_fn(Sounds));
    oneShots.push_back(AudioSystem::Current().Play(*shot, 0, [this, volumeScale] {
        SoundMix mix = Mix();
        mix.gain *= volumeScale;
        // Mix carries the `loop` of the held clip, which would keep a one-shot from ending.
        mix.loop = false;
        return mix;
    }));
}

void AudioSource::Stop() {
    Silence(voice);
    std::ranges::for_each(oneShots, Silence);
}

bool AudioSource::IsPlaying() const {
    return Sounds(voice) || std::ranges::any_of(oneShots, Sounds);
}

float AudioSource::Position() const {
    return Sounds(voice) ? voice.lock()->Time() : 0;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

SoundMix AudioSource::Mix() const {
    const AudioSystem& audio = AudioSystem::Current();
    SoundMix mix{.gain = Clamp01(volume) * audio.GroupVolume(group), .pitch = pitch, .pan = pan, .loop = loop};
    if (range > 0) {
        // With a range of 20, a source 5 units to the right has offset 0.25: gain is scaled by
        // 0.75 and pan moves 0.25 to the right. From 20 units on, the gain is 0.
        const float offset = (GetNode().Position().x - audio.listener.x) / range;
        mix.gain *= Clamp01(1 - std::abs(offset));
        mix.pan += offset;
    }
    return mix;
}

void AudioListener::LateUpdate() {
    AudioSystem::Current().listener.x = GetNode().Position().x;
}

}  // namespace zv
