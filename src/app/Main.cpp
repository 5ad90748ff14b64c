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
        game.Frame(std::chrono::duration<float>(began - previous).count());
        previous = began;
        if (std::exchange(runtime.fullscreenRequested, false)) window.SetFullscreen(true);
        renderer.Draw();
        window.Present();
        // Decoding the icon need not delay the first picture.
        if (first) window.SetIcon(ReadSpritePixels(*LoadSprite("brand/icon")));

        // With vsync the display sets the pace, but a hidden window may not wait at all.
        const int fastest = std::max(runtime.targetFrameRate, 1) * (window.HasVsync() && runtime.HasFocus() ? 4 : 1);
        std::this_thread::sleep_until(began + std::chrono::nanoseconds(std::chrono::seconds(1)) / fastest);
    }
}

void Run(GameOptions options, bool fullscreen) {
    RuntimeOptions& runtime = options.runtime;
    if (runtime.dataFolder.empty()) runtime.dataFolder = Platform::UserDataFolder("Zorvane");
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
    Game::Prepare();

    Window window({"Zorvane", int(runtime.screenSize.x), int(runtime.screenSize.y), fullscreen});
    Renderer renderer(window);
    runtime.screenSize = window.PixelSize();
    runtime.seed = std::random_device()();
    runtime.sound = RuntimeOptions::Sound::Device;
    runtime.virtualClock = false;
    runtime.openLink = Platform::OpenInBrowser;

    Game game(options);
    game.OpenFirstScene();
    PlayUntilQuit(game, window, renderer, links);
}

}  // namespace
}  // namespace zv

int main(int argc, char** argv) {
    zv::GameOptions options;
    bool fullscreen = false;
    CLI::App command("Zorvane: race, tune and paint your cars.", "zorvane");
    zv::AddGameOptions(command, options);
    command.add_flag("--fullscreen", fullscreen, "Fill the screen (F11 switches)");
    command.add_flag_callback(
        "--offline", [&] { options.runtime.online = false; }, "Play as if there were no network");
    command.add_option("link", options.runtime.launchLink, "A zorvane: link to follow; a running copy is handed it")
        ->check(CLI::Validator([](std::string& text) { return zv::IsGameLink(text) ? "" : "not a zorvane: link"; }, "LINK"));
    CLI11_PARSE(command, argc, argv);

    try {
        zv::Run(std::move(options), fullscreen);
        return 0;
    } catch (const std::exception& error) {
        zv::Log::Error("{}", error.what());
        return 1;
    }
}
