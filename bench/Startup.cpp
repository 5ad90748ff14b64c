// From launch to the first picture, beside the time that any program needs for a window and a context. Each launch
// starts with no saves, but with the user's cache folder as the game finds it, as a returning player's does.
#include "Bench.h"
#include "app/Game.h"
#include "app/Launch.h"
#include "engine/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace zv::bench {
namespace {

constexpr int kLaunches = 7;

double OpenWindow() {
    std::optional<Window> window;
    return Milliseconds([&] { window.emplace(WindowOptions{.hidden = true}); });
}

double DrawFirstFrame() {
    const TemporaryFolder data;
    std::optional<Window> window;
    std::optional<Renderer> renderer;
    std::optional<Game> game;
    std::vector<std::pair<const char*, double>> stages;
    const auto stage = [&](const char* name, const std::function<void()>& work) {
        stages.emplace_back(name, Milliseconds(work));
    };
    const double whole = Milliseconds([&] {  // In the order that the game itself takes.
        stage("prepare", [] { Game::Prepare(); });
        stage("window", [&] { window.emplace(WindowOptions{.hidden = true}); });
        stage("renderer", [&] {
            renderer.emplace(*window, Platform::UserCacheFolder(Launch{}.programName));
            renderer->WarmUp();
        });
        stage("open", [&] {
            game.emplace(GameOptions{.runtime = {.dataFolder = data.path, .virtualClock = false}});
            game->OpenFirstScene();
        });
        stage("frame", [&] { game->Frame(0); });
        stage("draw", [&] { renderer->Draw(); });
        stage("finish", [&] { renderer->Finish(); });
    });
    if (ShowingStages()) {
        for (const auto& [name, ms] : stages) fmt::print(stderr, "{} {:.1f}  ", name, ms);
        fmt::print(stderr, "\n");
    }
    return whole;
}

void MeasureStartup() {
    std::vector<double> firstFrames, contexts;
    for (int launch = 0; launch < kLaunches; ++launch) {
        firstFrames.push_back(InNewProcess(DrawFirstFrame));
        contexts.push_back(InNewProcess(OpenWindow));
    }
    Report("first_frame_ms", Percentile(firstFrames, 0.5));
    Report("context_ms", Percentile(contexts, 0.5));
}

const Benchmark kStartupFigures{{"first_frame_ms", "context_ms"}, MeasureStartup};

}  // namespace
}  // namespace zv::bench
