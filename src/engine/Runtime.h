// The frame loop and everything that lives as long as one run of the game. One engine exists at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace zv {

// What the engine is told of the world outside.
struct RuntimeOptions {
    enum class Sound { Device, Silent, Loopback };

    std::filesystem::path dataFolder;
    std::string version = "0";
    std::string platform = "desktop";  // "android" or "ios" on a phone.
    std::uint64_t seed = 1;
    Vec2 screenSize{1280, 720};  // Pixels.
    bool online = true;
    Sound sound = Sound::Silent;
    // The wall clock stands at a fixed date and moves with the frames, and each frame awaits the background work.
    bool virtualClock = true;
    std::function<void(const std::string&)> openLink;  // Without one, links are only logged.
    std::string launchLink;  // The link that the game was started with, if any.
};

// A part of the engine with state of its own and a place in the frame; the calls are listed in frame order.
class System : public Object {
public:
    virtual void OnInput() {}  // After the frame's touches and keys have been read.
    virtual void BeforeFixedSteps() {}
    virtual void AfterFixedStep() {}
    virtual void AfterFixedSteps() {}
    virtual void Animate() {}     // After updates, tasks and delayed calls.
    virtual void EndOfFrame() {}  // After late updates and deferred destruction, before drawing.
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions runtimeOptions);
    ~Runtime();  // Quits as a player would, then destroys every node and finishes the background work.

    static Runtime& Current();  // Throws when there is none.
    static bool Exists();

    // Runs one frame, all but the drawing. A long stall is clamped. Throws `AssetError` when a file proved broken.
    void Frame(float realSeconds);

    // The engine's one `T`, made on first use and destroyed with the engine, newest first, after all nodes.
    template <class T>
    static T& Get() {
        static const std::size_t slot = NewSlot();
        Runtime& runtime = Current();
        if (slot >= runtime.slots.size() || !runtime.slots[slot]) runtime.Install(slot, std::make_unique<T>());
        return static_cast<T&>(*runtime.slots[slot]);
    }

    // The world outside, as the platform layer and tests report it.
    const RuntimeOptions& Options() const { return options; }
    void SetScreenSize(Vec2 pixels) { options.screenSize = pixels; }
    void SetOnline(bool online) { options.online = online; }
    void SetFocus(bool hasFocus);
    void AdvanceWallClock(double seconds);
    // A link that the system hands to the running game; `LinkOpened` raises it at the start of the next frame.
    void ReceiveLink(std::string link) { receivedLinks.push_back(std::move(link)); }

    bool HasFocus() const { return focused; }
    bool quitRequested = false;
    bool fullscreenRequested = false;  // Cleared once the window has followed.
    int targetFrameRate = 60;
    bool keepScreenAwake = false;
    Event<bool> FocusChanged;
    Event<> Quitting;
    Event<const std::string&> LinkOpened;

private:
    static std::size_t NewSlot();
    void Install(std::size_t slot, std::unique_ptr<System> system);
    void RunSystems(void (System::*phase)());
    void RunFixedSteps();

    RuntimeOptions options;
    std::vector<std::string> receivedLinks;
    std::vector<System*> slots;
    std::vector<std::unique_ptr<System>> systems;
    bool focused = true;
};

// What game code asks of the running program.
namespace Application {

const std::string& Version();
const std::string& Platform();  // "desktop", "android" or "ios".
const std::filesystem::path& DataFolder();
Vec2 ScreenSize();  // Pixels; the origin is bottom-left.
bool IsOnline();
bool HasFocus();
Event<bool>& FocusChanged();
Event<>& Quitting();
void Quit();                            // After this frame.
bool OpenLink(const std::string& url);  // Refuses anything but http and https.
const std::string& LaunchLink();        // Empty when the game was started without one.
Event<const std::string&>& LinkOpened();  // A link given to the game while it runs.

}  // namespace Application

}  // namespace zv
