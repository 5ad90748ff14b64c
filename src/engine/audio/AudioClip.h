#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace zv {

class Value;

// A baked sound file. Nothing is read until its length is asked for or it is played.
class AudioClip {
public:
    AudioClip(std::string name, std::filesystem::path file);

    const std::string& Name() const { return name; }
    const std::filesystem::path& File() const { return file; }
    float Length();  // Seconds.

    // Long clips are decoded while they play, so loading is quick for every clip.
    void Load();
    bool IsLoaded() const { return length > 0; }
    bool IsStreamed();

private:
    std::string name;
    std::filesystem::path file;
    float length = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

// The clip called, say, "music/Chase1". Throws when there is none.
AudioClipPtr LoadClip(std::string_view name);
void ReadValue(const Value& value, AudioClipPtr& out);

}  // namespace zv
