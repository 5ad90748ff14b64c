/*
 * Owns the engine's systems and drives them through each frame. Systems come into being on first
 * use through Runtime::Get, which finds them by slot, while a second list keeps their order of
 * creation for the frame phases and for teardown. A single pointer marks the running engine; Get
 * and the Application functions go through it, so they throw when there is none.
 */
#include "engine/Runtime.h"

#include "engine/Components.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/input/InputState.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"

namespace zv {
namespace {

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime(RuntimeOptions runtimeOptions) : options(std::move(runtimeOptions)) {
    if (current) throw std::logic_error("an engine is already running");
    RegisterEngineComponents();
    LoadPalette();
    Random::Seed(options.seed);

    // Get needs this pointer, so it must be set before the first system is made. An exception
    // above leaves no engine registered.
    current = this;
    // Made first, so that they outlive every other system.
    Get<Clock>();
    Get<World>();
    Get<Scheduler>();
}

// Listeners hear of the quit while the scene still stands; then the nodes go, then the background
// work, and the systems last. The current pointer stays set until the end, so code that runs
// during teardown can still call Get.
Runtime::~Runtime() {
    Get<World>().NotifyQuit();
    Quitting();
    Get<World>().DestroyScene(true);
    Get<World>().FreeDestroyed();
    WorkQueue::DrainAll();
    while (!systems.empty()) {
        const std::unique_ptr<System> newest = std::move(systems.back());
        systems.pop_back();
        // The slot is cleared before the system is destroyed at the end of this pass, so Get can't
        // return one that is half gone.
        std::ranges::replace(slots, newest.get(), nullptr);
    }
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

void Runtime::Frame(float realSeconds) {
    if (options.virtualClock) WorkQueue::DrainAll();
    World& world = Get<World>();
    Scheduler& scheduler = Get<Scheduler>();

    Get<Clock>().BeginFrame(realSeconds);
    // The list is emptied first, so a link received by a handler waits for the next frame and
    // can't disturb this loop.
    for (const std::string& link : std::exchange(receivedLinks, {})) LinkOpened(link);
    Scenes::CompletePendingLoad();
    world.RunStarts();
    Get<InputState>().BeginFrame();
    RunSystems(&System::OnInput);
    RunFixedSteps();
    world.RunUpdates();
    scheduler.ResumeTasks(Wait::Kind::GameTime);
    scheduler.RunDueCalls();
    RunSystems(&System::Animate);
    world.RunLateUpdates();
    scheduler.ResumeTasks(Wait::Kind::EndOfFrame);
    world.RunDeferredDestruction();
    RunSystems(&System::EndOfFrame);
    world.FreeDestroyed();
    // Checked last, so the frame has finished and freed its nodes before the error leaves.
    Log::ThrowIfFatal();
}

void Runtime::RunFixedSteps() {
    Clock& clock = Get<Clock>();
    RunSystems(&System::BeforeFixedSteps);
    clock.inFixedStep = true;
    // May run no step or several in one frame; the hooks before and after the loop still run once.
    while (clock.TakeFixedStep()) {
        Get<World>().RunFixedUpdates();
        RunSystems(&System::AfterFixedStep);
        Get<Scheduler>().ResumeTasks(Wait::Kind::FixedStep);
    }
    clock.inFixedStep = false;
    RunSystems(&System::AfterFixedSteps);
}

void Runtime::RunSystems(void (System::*phase)()) {
    // By index: a system may bring another into being.
    for (std::size_t i = 0; i < systems.size(); ++i) Guarded("the engine", [&] { (*systems[i].*phase)(); });
}

void Runtime::SetFocus(bool hasFocus) {
    if (std::exchange(focused, hasFocus) == hasFocus) return;
    // Held input is let go before any listener runs, and HasFocus already gives the new state by
    // then.
    if (!focused) Input::ReleaseAll();
    Get<World>().NotifyFocus(focused);
    FocusChanged(focused);
}

void Runtime::AdvanceWallClock(double seconds) {
    Get<Clock>().wallOffset += seconds;
}

std::size_t Runtime::NewSlot() {
    // Numbers belong to a system type for the whole process, so a later engine reuses them and may
    // have gaps in its slots.
    static std::atomic<std::size_t> next = 0;
    return next++;
}

// The system is fully built by now, so any system that its constructor asked for was installed
// earlier and is destroyed later. For slot 5 in a list of 3, the list grows to 6 with 3 and 4 left
// null.
void Runtime::Install(std::size_t slot, std::unique_ptr<System> system) {
    slots.resize(std::max(slots.size(), slot + 1));
    slots[slot] = system.get();
    systems.push_back(std::move(system));
}

namespace Application {

const std::string& Version() {
    return Runtime::Current().Options().version;
}

const std::string& LaunchLink() {
    return Runtime::Current().Options().launchLink;
}

Event<const std::string&>& LinkOpened() {
    return Runtime::Current().LinkOpened;
}

const std::string& Platform() {
    return Runtime::Current().Options().platform;
}

const std::filesystem::path& DataFolder() {
    return Runtime::Current().Options().dataFolder;
}

Vec2 ScreenSize() {
    return Runtime::Current().Options().screenSize;
}

bool IsOnline() {
    return Runtime::Current().Options().online;
}

bool HasFocus() {
    return Runtime::Current().HasFocus();
}

Event<bool>& FocusChanged() {
    return Runtime::Current().FocusChanged;
}

Event<>& Quitting() {
    return Runtime::Current().Quitting;
}

void Quit() {
    Runtime::Current().quitRequested = true;
}

bool OpenLink(const std::string& url) {
    const std::string lower = ToLower(url);
    // Spaces and control characters are refused. Reading bytes as unsigned keeps UTF-8 letters
    // from counting as negative and so as control characters.
    const bool isPlain = std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' '; });
    if (!isPlain || !(lower.starts_with("http://") || lower.starts_with("https://"))) {
        Log::Warn("Not opening '{}': it is no web address", url);
        return false;
    }
    Log::Info("Opening {}", url);
    // The lowercase copy serves the check alone, since paths can be case-sensitive. The result is
    // true even when no opener is set.
    if (const auto& open = Runtime::Current().Options().openLink) open(url);
    return true;
}

}  // namespace Application
}  // namespace zv
