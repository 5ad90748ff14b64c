// A finger dragging a large brush across the body at full zoom: each frame counts until its stamps are on screen.
#include "Bench.h"
#include "decals/DecalSystem.h"
#include "engine/base/Text.h"
#include "engine/render/Renderer.h"
#include "play/Commands.h"

namespace zv::bench {
namespace {

constexpr int kStrokeFrames = 240;

void MeasureStroke() {
    TemporaryFolder data;
    play::Session session{{.runtime = {.dataFolder = data.path}}};
    const auto run = [&session](std::string_view lines) {
        for (const std::string& line : Split(lines, ";")) {
            play::Words words(Split(line, " "));
            play::RunCommand(session, words);
        }
    };
    run("given player; open DecalScene; wait 1");
    run("tap ZoomIn; tap ZoomIn; tap ZoomIn; tap ZoomIn; tap OpenBrushes; tap Brush1; wait 0.5");
    if (!DecalSystem::instance || !DecalSystem::instance->Ready()) throw std::runtime_error("the editor did not open");
    run("tap Paint");

    std::vector<double> times, logic;
    session.Draw().Finish();
    session.runFrame = [&](const std::function<void()>& frame) {
        WorkQueue::DrainAll();
        logic.push_back(Milliseconds(frame));
        times.push_back(logic.back() + Milliseconds([&] { session.Draw().Finish(); }));
    };
    // Back and forth over the middle of the body, as a player lays on a stripe.
    for (int pass = 0; pass < 4; ++pass) {
        const float from = pass % 2 ? 900.0f : 380.0f, to = pass % 2 ? 380.0f : 900.0f;
        session.Swipe({from, 300}, {to, 320}, kStrokeFrames / 4);
    }
    Report("decal_stroke_p99_ms", Percentile(times, 0.99));
    Report("decal_stroke_logic_ms", Percentile(logic, 0.5));
}

const Benchmark kDecalStroke{{"decal_stroke_p99_ms", "decal_stroke_logic_ms"}, MeasureStroke};

}  // namespace
}  // namespace zv::bench
