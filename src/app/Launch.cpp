/*
 * Runs the game in a window in a set order: lock the data folder, open the inbox and the log,
 * start reading ahead, open the window, then build the Game and loop until quitRequested. The
 * locals are destroyed in reverse, so the game goes before the renderer and window it draws with,
 * and the folder lock is released after them all.
 */
#include "app/Launch.h"

#include <random>
#include <thread>
#include <utility>

#include "app/Options.h"
#include "engine/Platform.h"
#include "engine/assets/Sprite.h"
#include "engine/input/EventPump.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/LinkInbox.h"

namespace zv {
namespace {

using Stopwatch = std::chrono::steady_clock;

void PlayUntilQuit(Game& game, Window& window, Renderer& renderer, LinkInbox& links) {
    EventPump pump(window);
    Runtime& runtime = Runtime::Current();
    Stopwatch::time_point previous = Stopwatch::now();
    for (bool first = true; !runtime.quitRequested; first = false) {
        const Stopwatch::time_point began = Stopwatch::now();
        pump.Pump(runtime);
        while (std::optional<std::string> link = links.Take()) {
            if (IsGameLink(*link)) runtime.ReceiveLink(std::move(*link));
        }
        // Measured from the start of one frame to the start of the next, so drawing and sleeping
        // count; the first frame gets almost zero.
        game.Frame(std::chrono::duration<float>(began - previous).count());
        previous = began;
        // The exchange clears the request, so one request acts once.
        if (std::exchange(runtime.fullscreenRequested, false)) window.SetFullscreen(true);
        renderer.Draw();
        window.Present();
        // Decoding the icon need not delay the first picture.
        if (first) window.SetIcon(ReadSpritePixels(*LoadSprite("brand/icon")));

        // With vsync the display sets the pace, but a hidden window may not wait at all.
        const int fastest = std::max(runtime.targetFrameRate, 1) * (window.HasVsync() && runtime.HasFocus() ? 4 : 1);
        // At a target of 60, a window without vsync or focus gets 1/60 s a frame, about 16.7 ms;
        // with both, the cap is 240, about 4.2 ms. A frame that overran does not sleep.
        std::this_thread::sleep_until(began + std::chrono::nanoseconds(std::chrono::seconds(1)) / fastest);
    }
}

}  // namespace

void RunInWindow(GameOptions options, const Launch& launch) {
    // A reference into options, so what is set through it below reaches the Game.
    RuntimeOptions& runtime = options.runtime;
    if (runtime.dataFolder.empty()) runtime.dataFolder = Platform::UserDataFolder(launch.programName);
    // Optional, so that the lock can be made inside the try and still be held after it.
    std::optional<DataFolderLock> lock;
    try {
        lock.emplace(runtime.dataFolder);
    } catch (const DataFolderInUse&) {
        // The copy that runs follows the link; this one leaves no trace.
        if (!runtime.launchLink.empty() && LinkInbox::Send(runtime.dataFolder, runtime.launchLink)) return;
        throw;
    }
    LinkInbox links(runtime.dataFolder);
    Log::AlsoToFile(runtime.dataFolder / "zorvane.log");
    Game::Prepare(launch.firstScene);

    Window window({launch.title, int(runtime.screenSize.x), int(runtime.screenSize.y), launch.fullscreen});
    Renderer renderer(window, Platform::UserCacheFolder(launch.programName));
    renderer.WarmUp();
    runtime.screenSize = window.PixelSize();
    runtime.seed = std::random_device()();
    runtime.sound = RuntimeOptions::Sound::Device;
    runtime.virtualClock = false;
    runtime.openLink = Platform::OpenInBrowser;

    Game game(options);
    launch.open(game);
    PlayUntilQuit(game, window, renderer, links);
}

}  // namespace zv
