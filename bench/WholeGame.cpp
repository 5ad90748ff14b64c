// The real game, driven by play commands: the busiest race, scene changes and memory.
#include <fstream>

#include "Bench.h"
#include "core/shell/SceneLoader.h"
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
    PlayedGame() { Do("given player; given full-garage; given coins 1000000"); }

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

    void GoTo(const std::string& scene) {
        SceneLoader::ChangeScene(scene);
        Do("until scene " + scene + "; wait 2");
    }

    TemporaryFolder data;
    play::Session session{{.runtime = {.dataFolder = data.path}}};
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
    for (const char* scene : {"Garage", "DelearShip", "Menu", "SingePlayer"}) game.GoTo(scene);
    game.Do("tap feeAgree; drive 15");
    game.GoTo("Garage");
    Report("scene_load_ms", Percentile(game.whole, 1));
    Report("peak_mb", Megabytes("VmHWM:"));
}

void MeasureGrowth() {
    constexpr int kRaces = 50, kFramesPerPicture = 120;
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
    std::vector<double> afterRace;
    while (std::ssize(afterRace) < kRaces) {
        game.Do("open SingePlayer; wait 2; tap feeAgree; launch; drive until shown Continue; tap Continue");
        game.Do("until scene Menu; wait 4; if shown Collect tap Collect");
        afterRace.push_back(Megabytes("VmRSS:"));
    }
    // The middle one of three races, since a picture may just be decoding.
    const auto upTo = [&](int race) {
        return Percentile({afterRace.begin() + race - 3, afterRace.begin() + race}, 0.5);
    };
    Report("growth_mb", upTo(kRaces) - upTo(5));
}

const Benchmark kRace{{"race_frame_p99_ms", "race_logic_ms", "race_draw_calls"}, MeasureRace};
const Benchmark kSceneChanges{{"scene_load_ms", "peak_mb"}, MeasureSceneChanges};
const Benchmark kGrowth{{"growth_mb"}, MeasureGrowth};

}  // namespace
}  // namespace zv::bench
