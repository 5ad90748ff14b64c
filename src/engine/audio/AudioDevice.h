#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace zv {

class AudioChannel;
class AudioClip;

// An open OpenAL device: keeps the decoded short clips, and keeps streaming channels fed.
class AudioDevice {
public:
    static constexpr int kRate = 44100;

    // Both give null when the device cannot be opened.
    static std::unique_ptr<AudioDevice> OpenDefault();
    static std::unique_ptr<AudioDevice> OpenLoopback();
    ~AudioDevice();

    // Mixes the next stereo frames of a loopback device.
    void Render(std::span<float> samples);
    std::size_t ClipBytes() const { return clipBytes; }  // Of the decoded short clips it keeps.

private:
    friend class AudioChannel;
    using Handle = std::unique_ptr<ALCdevice, char (*)(ALCdevice*)>;

    static std::unique_ptr<AudioDevice> Open(ALCdevice* device, std::vector<int> attributes);
    AudioDevice(Handle device, ALCcontext* context);

    unsigned BufferOf(const AudioClip& clip);
    void FeedStreams();

    Handle device;
    ALCcontext* context;
    std::map<std::string, unsigned> buffers;
    std::size_t clipBytes = 0;

    std::mutex streamMutex;  // Guards `streams` and the queue of each.
    std::vector<AudioChannel*> streams;
    std::jthread feeder;  // On its own thread, so a slow frame or a scene load leaves no gap.
};

}  // namespace zv
