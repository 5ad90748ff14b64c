// The main thread's share of one save of a full garage.
#include "FullGarage.h"
#include "core/state/GameData.h"

namespace zv::bench {
namespace {

constexpr int kSaves = 50;

void MeasureSaving() {
    const FullGarage game;

    std::vector<double> times;
    for (int i = 0; i < kSaves; ++i) {
        times.push_back(Milliseconds([] { GameData::gameData->SaveData(); }));
        WorkQueue::DrainAll();
    }
    Report("save_ms", Percentile(times, 0.5));
}

const Benchmark kSaving{{"save_ms"}, MeasureSaving};

}  // namespace
}  // namespace zv::bench
