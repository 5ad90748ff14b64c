#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundFile.h"

namespace zv {

namespace {

constexpr auto kFeedEvery = std::chrono::milliseconds(8);
constexpr size_t kLoopbackBlock = 512;  // Samples mixed between two feeds.

// Each driver that finds no card complains at length on the error stream; the caller says it once, in plain words.
ALCdevice* OpenQuietly() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (errors >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return device;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
    // The music is mixed for two speakers already; head-related filtering would only colour it.
    auto opened = Open(OpenQuietly(), {ALC_HRTF_SOFT, ALC_FALSE});
    if (!opened) return nullptr;
    opened->feeder = std::jthread([self = opened.get()](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            self->FeedStreams();
            std::this_thread::sleep_for(kFeedEvery);
        }
    });
    return opened;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    return Open(alcLoopbackOpenDeviceSOFT(nullptr),
                {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kRate});
}

std::unique_ptr<AudioDevice> AudioDevice::Open(ALCdevice* device, std::vector<int> attributes) {
    // A crash on top of an engine and the music goes beyond full scale, and float output is not limited by default.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    Handle handle(device, alcCloseDevice);
    ALCcontext* context = device ? alcCreateContext(device, attributes.data()) : nullptr;
    if (!context) return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handle), context));
}

AudioDevice::AudioDevice(Handle device, ALCcontext* context) : device(std::move(device)), context(context) {
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);
}

AudioDevice::~AudioDevice() {
    feeder = {};
    for (const auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

void AudioDevice::Render(std::span<float> samples) {
    while (!samples.empty()) {
        const size_t count = std::min(samples.size(), kLoopbackBlock);
        FeedStreams();
        alcRenderSamplesSOFT(device.get(), samples.data(), static_cast<ALCsizei>(count / 2));
        samples = samples.subspan(count);
    }
}

unsigned AudioDevice::BufferOf(const AudioClip& clip) {
    if (const auto found = buffers.find(clip.Name()); found != buffers.end()) return found->second;
    SoundFile file(clip.File());
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const std::vector<float> samples = file.ReadAll();
    AudioChannel::Upload(buffer, file, samples);
    clipBytes += samples.size() * sizeof(float);
    return buffers[clip.Name()] = buffer;
}

void AudioDevice::FeedStreams() {
    const std::scoped_lock lock(streamMutex);
    for (AudioChannel* channel : streams) channel->Feed();
}

}  // namespace zv
