// Opening the second story series and its first rival's introduction: the worst frame, drawn and finished.
#include "Bench.h"
#include "engine/base/Text.h"
#include "engine/time/Future.h"
#include "play/Commands.h"

namespace zv::bench {
namespace {

void MeasureStoryOpening() {
    TemporaryFolder data;
    play::Session session{{.runtime = {.dataFolder = data.path}}};
    const auto run = [&](std::string_view lines) {
        for (const std::string& line : Split(lines, ";")) {
            play::Words words(Split(line, " "));
            play::RunCommand(session, words);
        }
    };
    // Played before the frame hook is set, so loading the menu and reaching the choice of modes
    // are not timed.
    run("given player; open Menu; until touchable Race; tap Race; until touchable StoryMode; wait 1");

    std::vector<double> frames;
    session.Draw().Finish();
    session.runFrame = [&](const std::function<void()>& frame) {
        // Drained before the timer starts, so background work is not charged to the frame.
        WorkQueue::DrainAll();
        frames.push_back(Milliseconds(frame) + Milliseconds([&] { session.Draw().Finish(); }));
    };
    run("tap StoryMode; until touchable SeriesCard2; tap SeriesCard2; until touchable Rival0; tap Rival0; "
        "until touchable NextLine 4; wait 1");
    // The hook refers to the local frames, which are destroyed before the session, so it is
    // replaced once the timing ends.
    session.runFrame = [](const std::function<void()>& frame) { frame(); };
    // A share of 1 picks the last sorted sample, so a single slow frame sets the figure.
    Report("story_open_ms", Percentile(frames, 1));
}

const Benchmark kStory{{"story_open_ms"}, MeasureStoryOpening};

}  // namespace
}  // namespace zv::bench
