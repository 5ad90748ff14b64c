/*
 * Plays sounds by looking up their names in three tables and copying the entry's settings to an
 * audio source. Music has two sources: PlayBG swaps them and starts the new track, and Update then
 * moves the volumes a little each frame, which makes the crossfade. Effects, jingles and
 * voice-overs have a source each and need no work per frame. The free functions at the end reach
 * the service through audioManager.
 */
#include "core/AudioManager.h"

#include "core/shell/Persistent.h"
#include "core/state/GameData.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Ui.h"

namespace zv {

namespace {

using SoundClip = AudioManager::SoundClip;

// The share of the remaining gap closed, so fades start fast and end slowly: at 60 frames a
// second, 0.05 of it a frame.
constexpr float kFadeRate = 3;  // Per second.
// Such a fade approaches zero without arriving, so below this volume the old track is stopped.
constexpr float kInaudible = 0.001f;
constexpr float kLongestLoadSeconds = 2;

// The result points into the table and is good only while the table is unchanged. Of two entries
// with one name the first wins.
const SoundClip* Find(const std::vector<SoundClip>& table, std::string_view name) {
    const auto found = std::ranges::find(table, name, &SoundClip::name);
    return found == table.end() ? nullptr : &*found;
}

float MusicGain() {
    return GameData::gameData ? AudioManager::VolumeToFloat(GameData::gameData->musicVolume) : 1;
}

void Prepare(AudioSource& source, const SoundClip& entry, float gain) {
    source.clip = entry.clip;
    source.pitch = entry.pitch;
    source.volume = gain * entry.volume;
}

void Clear(AudioSource& source) {
    source.Stop();
    // A null clip marks the source as idle; Update and PlayBG both test for it.
    source.clip = nullptr;
}

}  // namespace

void AudioManager::SoundClip::Bind(Binder& bind) {
    bind.Field("name", name);
    bind.Optional("clip", clip);
    bind.Field("pitch", pitch);
    bind.Field("volume", volume);
    bind.Field("loop", loop);
    bind.Field("playOnAwake", playOnAwake);
    bind.Field("audioMixerGroup", audioMixerGroup);
}

float AudioManager::EffectsGain() {
    return GameData::gameData ? VolumeToFloat(GameData::gameData->sfxVolume) : 1;
}

void AudioManager::Bind(Binder& bind) {
    bind.Field("clips", clips);
    bind.Field("bgMusics", bgMusics);
    bind.Field("voiceClips", voiceClips);
    bind.Field("clipAudioSource", clipAudioSource);
    bind.Field("missionAudioSource", missionAudioSource);
    bind.Field("voiceOverSource", voiceOverSource);
    bind.Field("backGroundMusic", backGroundMusic);
    bind.Field("backGroundMusicTemp", backGroundMusicTemp);
}

void AudioManager::Awake() {
    // An instance that is turned down must not subscribe as well, or one request would be played
    // by two managers.
    if (!KeepFirst(audioManager, this)) return;
    backGroundMusic->range = backGroundMusicTemp->range = 0;
    Ui::SoundRequested().Add(this, &AudioManager::PlayClip);
}

void AudioManager::Update() {
    if (mute) return;
    const float rate = Time::Delta() * kFadeRate;
    if (AudioSource& last = *backGroundMusicTemp; last.clip) {
        last.volume = Lerp(last.volume, 0, rate);
        if (last.volume < kInaudible) Clear(last);
    }
    AudioSource& music = *backGroundMusic;
    // The target is worked out anew each frame, so a changed setting or chase factor fades in too.
    // A track at 0.8 with the setting at step 2 and a chase factor of 0.5 heads for 0.2.
    music.volume = Lerp(music.volume, currentBGMusicVolume * MusicGain() * chaseVolumeMultiplier, rate);
    music.pan = Lerp(music.pan, chaseStereoPan, rate);
}

void AudioManager::PlayBG(std::string_view name, bool playImmediately, bool playInSync) {
    const SoundClip* track = Find(bgMusics, name);
    // An unknown name leaves before the swap, so the current music plays on.
    if (!track) return;
    // After the swap `last` is the track that was playing. One still fading out on the other
    // source gives way to the new track at once.
    std::swap(backGroundMusic, backGroundMusicTemp);
    AudioSource& music = *backGroundMusic;
    AudioSource& last = *backGroundMusicTemp;
    // Read before Clear, which stops the source and drops its clip.
    const float startSeconds = playInSync ? last.Position() : 0;
    // With nothing to cut, the new track fades in even when an immediate start was asked for.
    const bool cut = playImmediately && last.clip;
    if (cut) Clear(last);

    currentBGMusicVolume = track->volume;
    Prepare(music, *track, cut ? MusicGain() : 0);
    music.loop = track->loop;
    music.group = track->audioMixerGroup;
    music.PlayFrom(startSeconds);
}

void AudioManager::PlayBG_Safe(std::string_view name, bool playImmediately, bool playInSync) {
    if (const SoundClip* track = Find(bgMusics, name)) StartTask(PlayWhenLoaded(*track, playImmediately, playInSync));
}

// The track is taken by value because the task outlives the call that started it, and with it the
// caller's name and perhaps the table entry.
Task AudioManager::PlayWhenLoaded(SoundClip track, bool playImmediately, bool playInSync) {
    // An entry without a clip does not wait, and one that is still loading after the limit is
    // started anyway.
    for (float waited = 0; track.clip && !track.clip->IsLoaded() && waited < kLongestLoadSeconds;) {
        co_await NextFrame();
        waited += Time::Delta();
    }
    PlayBG(track.name, playImmediately, playInSync);
}

void AudioManager::PreloadAllBgMusic() {
    StartTask(LoadOneAFrame(bgMusics));
}

Task AudioManager::LoadOneAFrame(std::vector<SoundClip> tracks) {
    for (const SoundClip& track : tracks) {
        // Tracks that need no loading are passed over without spending a frame on them.
        if (!track.clip || track.clip->IsLoaded()) continue;
        track.clip->Load();
        co_await NextFrame();
    }
}

void AudioManager::Mute() {
    mute = true;
    // Set here because Update returns early while muted. After UnMute it fades the music back in
    // from zero.
    backGroundMusic->volume = 0;
}

void AudioManager::PlayClip(const std::string& name) {
    const SoundClip* effect = Find(clips, name);
    if (!effect) return;
    Prepare(*clipAudioSource, *effect, EffectsGain());
    clipAudioSource->Play();
}

void AudioManager::PlayMissionClip(std::string_view name) {
    const SoundClip* jingle = Find(clips, name);
    if (!jingle) return;
    Prepare(*missionAudioSource, *jingle, EffectsGain());
    missionAudioSource->group = jingle->audioMixerGroup;
    missionAudioSource->PlayOneShot(jingle->clip);
}

void AudioManager::PlayVoiceOver(std::string_view name, bool stopCurrent) {
    const SoundClip* line = Find(voiceClips, name);
    if (!line) return;
    if (stopCurrent) voiceOverSource->Stop();
    // The gain is 1: voice-overs keep the volume of their entry whatever the effects setting says.
    Prepare(*voiceOverSource, *line, 1);
    voiceOverSource->group = line->audioMixerGroup;
    voiceOverSource->Play();
}

void PlayClip(const std::string& name) {
    if (AudioManager::audioManager) AudioManager::audioManager->PlayClip(name);
}

void PlayBG(std::string_view name, bool playImmediately, bool playInSync) {
    if (AudioManager::audioManager) AudioManager::audioManager->PlayBG(name, playImmediately, playInSync);
}

}  // namespace zv
