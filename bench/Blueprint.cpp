// The garage's dyno and the main menu's magazines, each against itself at rest in the same run.
#include "Bench.h"
#include "engine/base/Text.h"
#include "engine/time/Future.h"
#include "play/Commands.h"

namespace zv::bench {
namespace {

struct TimedGame {
    explicit TimedGame(std::string_view setUp) { Do(setUp); }

    void Do(std::string_view lines) {
        for (const std::string& line : Split(lines, ";")) {
            play::Words words(Split(line, " "));
            play::RunCommand(session, words);
        }
    }

    // The 99th percentile of the frames, drawn and finished, while those lines play.
    double Time(std::string_view lines) {
        std::vector<double> frames;
        session.Draw().Finish();
        session.runFrame = [&](const std::function<void()>& frame) {
            WorkQueue::DrainAll();
            frames.push_back(Milliseconds(frame) + Milliseconds([this] { session.Draw().Finish(); }));
        };
        Do(lines);
        session.runFrame = [](const std::function<void()>& frame) { frame(); };
        return Percentile(frames, 0.99);
    }

    TemporaryFolder data;
    play::Session session{{.runtime = {.dataFolder = data.path}}};
};

void MeasureDyno() {
    TimedGame game("given player; open Garage; wait 1; tap Dock/Dyno; wait 2");
    Report("dyno_rest_p99_ms", game.Time("wait 4"));
    Report("dyno_frame_p99_ms", game.Time("tap DynoRun; wait 4"));
}

// Slow strokes over the card, which stay short of the share that would take it away.
void MeasureScratch() {
    TimedGame game("given player; open Menu; wait 3; tap MagazineButton0; wait 2; tap MagazineNext0; wait 1;"
                   "tap MagazineNext0; wait 3");
    Report("magazine_rest_p99_ms", game.Time("wait 4"));
    Report("scratch_frame_p99_ms", game.Time("stroke 330 220 950 230 1; stroke 950 300 330 310 1;"
                                             "stroke 330 380 950 390 1; stroke 950 460 330 470 1"));
}

const Benchmark kDyno{{"dyno_rest_p99_ms", "dyno_frame_p99_ms"}, MeasureDyno};
const Benchmark kScratch{{"magazine_rest_p99_ms", "scratch_frame_p99_ms"}, MeasureScratch};

}  // namespace
}  // namespace zv::bench
