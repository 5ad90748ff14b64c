/*
 * Drives one OpenAL source, fed either from a clip's shared buffer or from a queue refilled from a
 * stream. Apply starts and pauses a clip directly, while a stream channel registers with its
 * device, which calls Feed under `streamMutex`. Stream buffers circulate between `idleBuffers` and
 * the source's queue, and the stream has ended once it is drained and they are all idle again.
 */
#include "engine/audio/AudioChannel.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioDevice.h"

namespace zv {

namespace {

constexpr int kQueueLength = 8;
constexpr float kSpeakerAngle = std::numbers::pi_v<float> / 6;
constexpr float kFullPanAngle = std::numbers::pi_v<float> / 2;

ALuint NewSource() {
    ALuint source = 0;
    alGenSources(1, &source);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    return source;
}

// Mono sound is panned by its position, stereo sound by turning its pair of speakers.
void Pan(ALuint source, float pan) {
    const float angle = std::clamp(pan, -1.0f, 1.0f) * kFullPanAngle;
    alSource3f(source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    // Angles run anticlockwise in radians, left speaker first: pan 0 gives +30 and -30 degrees,
    // pan 1 gives -60 and -120.
    const ALfloat speakers[] = {kSpeakerAngle - angle, -kSpeakerAngle - angle};
    alSourcefv(source, AL_STEREO_ANGLES, speakers);
}

}  // namespace

AudioChannel::AudioChannel(AudioDevice& device, const AudioClip& clip, float startSeconds) : device(device) {
    // Fetched before the source exists: if this throws, the destructor does not run and could not
    // delete one.
    const unsigned buffer = device.BufferOf(clip);
    source = NewSource();
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_SEC_OFFSET, startSeconds);
}

AudioChannel::AudioChannel(AudioDevice& device, std::shared_ptr<SampleStream> input, float aheadSeconds)
    : device(device), source(NewSource()), stream(std::move(input)), buffers(kQueueLength) {
    alGenBuffers(kQueueLength, buffers.data());
    idleBuffers = buffers;
    // One block is an eighth of the lead: 0.2 s at 44100 Hz is 8820 frames, so 1102 a block.
    const auto frames = static_cast<size_t>(aheadSeconds * static_cast<float>(stream->Rate()) / kQueueLength);
    block.resize(frames * stream->Channels());
    const std::scoped_lock lock(device.streamMutex);
    device.streams.push_back(this);
}

AudioChannel::~AudioChannel() {
    const std::scoped_lock lock(device.streamMutex);
    std::erase(device.streams, this);
    // The source goes first, since OpenAL refuses to delete buffers still attached to one. A
    // clip's buffer is not in `buffers` and stays with the device.
    alDeleteSources(1, &source);
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

void AudioChannel::Apply(const SoundMix& mix) {
    alSourcef(source, AL_GAIN, std::max(mix.gain, 0.0f));
    alSourcef(source, AL_PITCH, std::max(mix.pitch, 0.0f));
    // A looping source never reports its buffers as processed, so Feed would get none back from a
    // stream.
    if (!stream) alSourcei(source, AL_LOOPING, mix.loop);
    Pan(source, mix.pan);
    // True when the source is already in the wanted state, which spares the lock on repeated
    // calls.
    if (running != mix.paused) return;

    const std::scoped_lock lock(device.streamMutex);
    running = !mix.paused;
    if (!running) {
        alSourcePause(source);
    } else if (!stream && State() != AL_STOPPED) {
        alSourcePlay(source);  // A stream is started by its next feed.
    }
}

bool AudioChannel::HasEnded() const {
    if (!stream) return State() == AL_STOPPED;
    const std::scoped_lock lock(device.streamMutex);
    return drained && idleBuffers.size() == buffers.size();
}

void AudioChannel::Upload(unsigned buffer, const SampleStream& format, std::span<const float> samples) {
    alBufferData(buffer, format.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), format.Rate());
}

void AudioChannel::Feed() {
    // A paused source would count as stalled below, and feeding it would set it playing again.
    if (!running) return;
    // Read first: a source that runs dry during this feed is restarted by the next, with no block played twice.
    const bool stalled = State() != AL_PLAYING;
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) alSourceUnqueueBuffers(source, 1, &idleBuffers.emplace_back());
    while (!drained && !idleBuffers.empty()) Queue(idleBuffers.back());
    if (stalled && idleBuffers.size() < buffers.size()) alSourcePlay(source);
}

void AudioChannel::Queue(unsigned buffer) {
    const size_t count = stream->Read(block);
    // A short read marks the end, but its samples are still queued; an empty one leaves the buffer
    // idle.
    drained = count < block.size();
    if (count == 0) return;
    Upload(buffer, *stream, std::span(block).first(count));
    alSourceQueueBuffers(source, 1, &buffer);
    idleBuffers.pop_back();
}

int AudioChannel::State() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace zv
