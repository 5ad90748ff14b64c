/*
 * Owns the voices that are sounding, the clips found so far and the device they play on. Play
 * hands a new voice to Start, which keeps it and returns a weak handle; EndOfFrame then advances
 * it by real time until it has ended. The device may be null, and voices are created and advanced
 * all the same.
 */
#include "engine/audio/AudioSystem.h"

#include <stdexcept>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/time/Time.h"

namespace zv {

namespace {

std::unique_ptr<AudioDevice> OpenDevice(RuntimeOptions::Sound mode) {
    using enum RuntimeOptions::Sound;
    // Silence that was asked for gives null without the warning below.
    if (mode == Silent) return nullptr;
    auto device = mode == Device ? AudioDevice::OpenDefault() : AudioDevice::OpenLoopback();
    if (!device) Log::Warn("No sound device could be opened; playing without sound.");
    return device;
}

}  // namespace

AudioSystem::AudioSystem() : device(OpenDevice(Runtime::Current().Options().sound)) {}

// Voices are declared after the device, so they are destroyed before it and their pointer to it
// stays valid. It is defined here because the header only declares `AudioDevice`.
AudioSystem::~AudioSystem() = default;

void AudioSystem::EndOfFrame() {
    for (const auto& voice : voices) voice->Advance(Time::RealDelta(), listener.volume, listener.paused);
    // The list holds the lasting reference, so erasing a voice is what empties the handles given
    // out by Play.
    std::erase_if(voices, [](const auto& voice) { return voice->HasEnded(); });
}

void AudioSystem::Render(std::span<float> samples) {
    if (!device) throw std::logic_error("There is no loopback device to render");
    device->Render(samples);
}

std::size_t AudioSystem::ClipBytes() const {
    return device ? device->ClipBytes() : 0;
}

AudioClipPtr AudioSystem::Clip(std::string_view name) {
    if (const auto found = clips.find(name); found != clips.end()) return found->second;
    for (const char* extension : {".wav", ".ogg"}) {
        const auto file = BakedPath(fmt::format("audio/{}{}", name, extension));
        // A .wav wins over an .ogg of the same name. The clip is shared from then on, so its
        // length is read once for all users; a failed name is not remembered.
        if (exists(file)) return clips[std::string(name)] = std::make_shared<AudioClip>(std::string(name), file);
    }
    throw AssetError(fmt::format("there is no sound '{}'", name));
}

std::weak_ptr<Voice> AudioSystem::Play(AudioClip& clip, float startSeconds, Voice::MixSource mix) {
    return Start(std::make_shared<Voice>(device.get(), clip, startSeconds, std::move(mix)));
}

std::weak_ptr<Voice> AudioSystem::Play(std::shared_ptr<SampleStream> endless, Voice::MixSource mix) {
    return Start(std::make_shared<Voice>(device.get(), std::move(endless), std::move(mix)));
}

std::weak_ptr<Voice> AudioSystem::Start(std::shared_ptr<Voice> voice) {
    // Advancing by no time hands over the listener's volume and pause at once, without waiting for
    // the end of the frame.
    voice->Advance(0, listener.volume, listener.paused);
    return voices.emplace_back(std::move(voice));
}

float AudioSystem::GroupVolume(std::string_view group) const {
    const auto found = groupVolumes.find(group);
    return found == groupVolumes.end() ? 1 : found->second;
}

void AudioSystem::SetGroupVolume(std::string_view group, float volume) {
    groupVolumes[std::string(group)] = volume;
}

}  // namespace zv
