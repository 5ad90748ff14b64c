/*
 * Keeps a sound's clock and drives its device channel if it has one. Advance asks mix for the
 * current settings, moves time, passes the result on and calls Stop at the end. An empty mix is
 * what marks the voice as ended.
 */
#include "engine/audio/Voice.h"

#include <cmath>
#include <limits>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/SoundFile.h"

namespace zv {

namespace {
constexpr float kFileAheadSeconds = 0.5f;
constexpr float kSynthAheadSeconds = 0.07f;  // The throttle has to be heard at once.
}  // namespace

Voice::Voice(AudioDevice* device, AudioClip& clip, float startSeconds, MixSource mix)
    : mix(std::move(mix)), length(clip.Length()) {
    time = std::fmod(std::max(startSeconds, 0.0f), length);
    if (!device) return;
    if (clip.IsStreamed()) {
        streamedFile = std::make_shared<SoundFile>(clip.File());
        // Seek comes before the channel exists, as the feeding thread may read the file from then
        // on.
        if (time > 0) streamedFile->Seek(time);
        channel = std::make_unique<AudioChannel>(*device, streamedFile, kFileAheadSeconds);
    } else {
        channel = std::make_unique<AudioChannel>(*device, clip, time);
    }
}

// With an infinite length the clock never reaches the end, so without a device such a voice lasts
// until Stop.
Voice::Voice(AudioDevice* device, std::shared_ptr<SampleStream> endless, MixSource mix)
    : mix(std::move(mix)), length(std::numeric_limits<float>::infinity()) {
    if (device) channel = std::make_unique<AudioChannel>(*device, std::move(endless), kSynthAheadSeconds);
}

Voice::~Voice() = default;

void Voice::Stop() {
    mix = nullptr;
    channel.reset();
}

void Voice::Advance(float seconds, float listenerGain, bool listenerPaused) {
    if (HasEnded()) return;
    SoundMix now = mix();
    now.gain *= listenerGain;
    now.paused |= listenerPaused;
    if (!now.paused) time += seconds * std::max(now.pitch, 0.0f);
    time = now.loop ? std::fmod(time, length) : std::min(time, length);

    if (streamedFile) streamedFile->loop = now.loop;
    if (channel) channel->Apply(now);
    // A channel decides for itself when it is done; the clock counts only without one.
    if (channel ? channel->HasEnded() : time >= length) Stop();
}

}  // namespace zv
