// The real game, driven by play commands: the busiest race, scene changes and memory.
#include <malloc.h>

#include <fstream>
#include <ranges>

#include <fmt/ranges.h>

#include "Bench.h"
#include "core/shell/SceneLoader.h"
#include "decals/DecalData.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "play/Commands.h"
#include "race/GamePlayManager.h"

namespace zv::bench {
namespace {

// From this level a delivery has the most traffic.
constexpr char kBusiestRace[] = "given level 51; given race delivery food; given map NightCityFourLine";
constexpr int kMostTraffic = 25;

struct PlayedGame {
    explicit PlayedGame(RuntimeOptions::Sound sound = RuntimeOptions::Sound::Silent)
        : session{{.runtime = {.dataFolder = data.path, .sound = sound}}} {
        Do("given player; given full-garage; given coins 1000000");
    }

    void Do(std::string_view lines) {
        for (const std::string& line : Split(lines, ";")) {
            play::Words words(Split(line, " "));
            play::RunCommand(session, words);
        }
    }

    // From now on each frame is drawn, and its times are kept.
    void TimeFrames() {
        session.Draw().Finish();
        session.runFrame = [this](const std::function<void()>& frame) {
            WorkQueue::DrainAll();  // Or the virtual clock would wait for the background work inside the frame.
            logic.push_back(Milliseconds(frame));
            whole.push_back(logic.back() + Milliseconds([this] {
                                Renderer& renderer = session.Draw();
                                renderer.Finish();
                                mostDrawCalls = std::max(mostDrawCalls, renderer.DrawCalls());
                            }));
        };
    }

    // From now on each frame is drawn and finished, untimed, so that every picture shown is in memory as it would be.
    void DrawFrames() {
        session.runFrame = [this](const std::function<void()>& frame) {
            WorkQueue::DrainAll();
            frame();
            session.Draw().Finish();
        };
    }

    void GoTo(const std::string& scene) {
        SceneLoader::ChangeScene(scene);
        Do("until scene " + scene + "; wait 2");
    }

    TemporaryFolder data;
    play::Session session;
    std::vector<double> logic, whole;  // Milliseconds of each frame.
    int mostDrawCalls = 0;
};

// "VmRSS:" is the memory in use, "VmHWM:" its peak.
double Megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

void MeasureRace() {
    PlayedGame game;
    game.Do(kBusiestRace);
    game.Do("open SingePlayer");
    game.TimeFrames();
    game.Do("wait 2; tap feeAgree");
    const GamePlayManager& race = *GamePlayManager::instance;
    if (race.numofCars != kMostTraffic || std::ssize(race.ingameCarsLst) != kMostTraffic) {
        throw std::runtime_error("this is not the busiest race");
    }
    game.Do("drive until stage Race");
    game.logic.clear();
    game.whole.clear();
    game.Do("drive 40");
    Report("race_frame_p99_ms", Percentile(game.whole, 0.99));
    Report("race_logic_ms", Percentile(game.logic, 0.5));
    Report("race_draw_calls", game.mostDrawCalls);
}

void MeasureSceneChanges() {
    PlayedGame game;
    game.Do(kBusiestRace);
    game.Do("open Menu");
    game.TimeFrames();
    const auto change = [&](std::string_view name, const std::function<void()>& go) {  // With --stages, its slowest.
        const auto from = std::ssize(game.whole);
        go();
        if (!ShowingStages()) return;
        fmt::print(stderr, "{} {:.1f}  ", name, *std::ranges::max_element(game.whole | std::views::drop(from)));
    };
    for (const char* scene : {"Garage", "DelearShip", "Menu", "SingePlayer"}) {
        change(scene, [&] { game.GoTo(scene); });
    }
    change("race", [&] { game.Do("tap feeAgree; drive 15"); });
    change("Garage", [&] { game.GoTo("Garage"); });
    if (ShowingStages()) fmt::print(stderr, "\n");
    Report("scene_load_ms", Percentile(game.whole, 1));
}

// The peak of the whole run. With --stages, also what each stage weighs at its end, and the most it reached.
class MemoryStages {
public:
    static constexpr int kPagesShown = 8;  // The heaviest of each stage.

    explicit MemoryStages(PlayedGame& game) : game(game) { StartStage(); }

    void End(std::string_view stage) {
        const double stagePeak = Megabytes("VmHWM:");
        peak = std::max(peak, stagePeak);
        if (!ShowingStages()) return;
        const TextureCensus textures = game.session.Draw().Textures();
        const struct mallinfo2 heap = mallinfo2();
        constexpr double kMegabyte = 1 << 20;
        const auto share = [&](const TextureCensus::Share& part) {
            return fmt::format("{} {:.1f}", part.count, double(part.bytes) / kMegabyte);
        };
        fmt::print(stderr,
                   "{}: peak {:.1f} MB, now {:.1f} ({:.1f} of files, such as code) | textures {:.1f}: pages {}, "
                   "halved {}, written {} (atlas {}), drawings {}; shown {} | heap in use {:.1f} of {:.1f} | sound "
                   "{:.1f}\n",
                   stage, stagePeak, Megabytes("VmRSS:"), Megabytes("RssFile:"), double(textures.Bytes()) / kMegabyte,
                   share(textures.pages), share(textures.halved), share(textures.written), share(textures.atlas),
                   share(textures.drawings), share(textures.shown), double(heap.uordblks + heap.hblkhd) / kMegabyte,
                   double(heap.arena + heap.hblkhd) / kMegabyte,
                   double(AudioSystem::Current().ClipBytes()) / kMegabyte);
        for (const auto& [file, bytes] : textures.largestPages | std::views::take(kPagesShown)) {
            fmt::print(stderr, "    {:.1f} {}/{}\n", double(bytes) / kMegabyte, file.parent_path().filename().string(),
                       file.filename().string());
        }
        StartStage();
    }

    double Peak() const { return peak; }

private:
    // Each stage's peak is its own: the kernel starts the count again.
    void StartStage() {
        if (ShowingStages()) std::ofstream("/proc/self/clear_refs") << "5";
    }

    PlayedGame& game;
    double peak = 0;
};

// Back and forth over the door, a stroke at a time, until the editor keeps as many snapshots as it may.
void FillDecalHistory(PlayedGame& game) {
    game.Do("until touchable Paint; swipe 640 420 640 370; tap Paint");
    const DecalData* editor = DecalData::instance;
    if (!editor) throw std::runtime_error("the decal editor did not open");
    for (int stroke = 0; std::ssize(editor->dActions) < editor->numOfUndoLevels; ++stroke) {
        if (stroke > 2 * editor->numOfUndoLevels) throw std::runtime_error("the strokes left no history");
        const int y = 396 + stroke % 3 * 4;
        game.Do(stroke % 2 ? fmt::format("swipe 760 {0} 460 {0}", y) : fmt::format("swipe 460 {0} 760 {0}", y));
    }
}

// Every screen at its heaviest, one after the other: the peak is whichever weighs most.
// With sound, as a player hears the game.
void MeasurePeak() {
    PlayedGame game(RuntimeOptions::Sound::Loopback);
    game.Do("open Menu");
    game.DrawFrames();
    MemoryStages stages(game);
    game.Do("wait 2");
    stages.End("menu");
    game.Do("tap MagazineButton0; wait 2; drag 860 640 500 420 0.4; drag 500 420 60 660 0.4; lift; wait 2");
    stages.End("magazine");
    game.Do("tap CloseMagazine0; until touchable Race; tap Race; until touchable StoryMode");
    stages.End("kinds of race");
    game.Do("tap StoryMode; until touchable SeriesCard2; tap SeriesCard2; until touchable Rival0");
    stages.End("story page");
    game.Do("tap Rival0");
    game.Do("until touchable NextLine 4; wait 1");
    stages.End("story screen");
    game.GoTo("Garage");
    stages.End("garage");
    game.Do("tap Dock/Dyno; until shown DynoRun; tap DynoRun; wait 15");
    stages.End("dyno");
    game.GoTo("DecalScene");
    FillDecalHistory(game);
    stages.End("decal editor");
    game.GoTo("DelearShip");
    stages.End("dealership");
    game.Do(kBusiestRace);
    game.GoTo("SingePlayer");
    game.Do("tap feeAgree; drive 15");
    stages.End("race");
    game.GoTo("Garage");
    stages.End("garage again");
    Report("peak_mb", stages.Peak());
}

// What stays from the fifth race on, over the races, and from the fifth visit of the garage and the decal editor on,
// over the visits that follow them: the first of each fill caches that are made once. The visits end on another page of
// the menu than the races, with other pictures, so each is measured against its own fifth.
void MeasureGrowth() {
    constexpr int kRaces = 50, kVisits = 20, kFramesPerPicture = 120, kSettled = 5;
    PlayedGame game;
    game.Do("given race drag quarter; open Menu");
    // Also the first frame of each scene, as a screen would show it: what a scene keeps of the last one's textures
    // depends on whether that frame still shows the curtain, and so would the figure.
    std::string drawnScene;
    game.session.runFrame = [&](const std::function<void()>& frame) {
        frame();
        if (Time::FrameCount() % kFramesPerPicture != 0 && Scenes::ActiveName() == drawnScene) return;
        drawnScene = Scenes::ActiveName();
        game.session.Draw().Finish();
    };
    std::vector<double> afterRace, afterVisit;
    MemoryStages stages(game);
    while (std::ssize(afterRace) < kRaces) {
        game.Do("open SingePlayer; wait 2; tap feeAgree; launch; drive until shown Continue; tap Continue");
        game.Do("until scene Menu; wait 4; if shown Collect tap Collect");
        afterRace.push_back(Megabytes("VmRSS:"));
        if (std::ssize(afterRace) == kSettled || std::ssize(afterRace) == kRaces) {
            stages.End(fmt::format("menu after race {}", afterRace.size()));
        }
    }
    while (std::ssize(afterVisit) < kVisits) {
        game.Do("open Garage; wait 2; open DecalScene; until touchable Paint 15; swipe 640 420 640 370; tap Paint");
        game.Do("swipe 460 400 760 400; tap Back; until scene Garage 15; wait 2; open Menu; wait 4");
        afterVisit.push_back(Megabytes("VmRSS:"));
        if (std::ssize(afterVisit) == kSettled || std::ssize(afterVisit) == kVisits) {
            stages.End(fmt::format("menu after visit {}", afterVisit.size()));
        }
    }
    // The middle one of three, since a picture may just be decoding.
    const auto upTo = [](const std::vector<double>& after, int count) {
        return Percentile({after.begin() + count - 3, after.begin() + count}, 0.5);
    };
    if (ShowingStages()) {
        fmt::print(stderr, "after each race: {:.1f}\nafter each visit: {:.1f}\n", fmt::join(afterRace, " "),
                   fmt::join(afterVisit, " "));
    }
    const double races = upTo(afterRace, kRaces) - upTo(afterRace, kSettled);
    const double visits = upTo(afterVisit, kVisits) - upTo(afterVisit, kSettled);
    if (ShowingStages()) fmt::print(stderr, "growth over the races {:.2f} MB, over the visits {:.2f}\n", races, visits);
    Report("growth_mb", std::max(races, 0.0) + std::max(visits, 0.0));  // Neither hides the other.
}

const Benchmark kRace{{"race_frame_p99_ms", "race_logic_ms", "race_draw_calls"}, MeasureRace};
const Benchmark kSceneChanges{{"scene_load_ms"}, MeasureSceneChanges};
const Benchmark kPeak{{"peak_mb"}, MeasurePeak};
const Benchmark kGrowth{{"growth_mb"}, MeasureGrowth};

}  // namespace
}  // namespace zv::bench
