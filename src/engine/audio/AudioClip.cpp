/*
 * Finds clips by name through the audio system and reads a clip's length from its file on first
 * need, which also decides whether it is streamed.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundFile.h"
#include "engine/base/Log.h"
#include "engine/scene/Element.h"

namespace zv {

namespace {
constexpr float kStreamedFromSeconds = 6;
}

AudioClip::AudioClip(std::string name, std::filesystem::path file) : name(std::move(name)), file(std::move(file)) {}

float AudioClip::Length() {
    Load();
    return length;
}

void AudioClip::Load() {
    // Zero doubles as "not loaded", so a file of no length is opened again at each call.
    if (!IsLoaded()) length = SoundFile(file).Length();
}

bool AudioClip::IsStreamed() {
    return Length() >= kStreamedFromSeconds;
}

AudioClipPtr LoadClip(std::string_view name) {
    return AudioSystem::Current().Clip(name);
}

void ReadValue(const Value& value, AudioClipPtr& out) {
    try {
        out = LoadClip(value.text);
    } catch (const AssetError& error) {
        value.Fail(error.what());
    }
}

}  // namespace zv
