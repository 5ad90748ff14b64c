// The main thread's share of the date check that catches up a year away: 365 days moved on, one save.
#include "FullGarage.h"
#include "core/state/GameData.h"
#include "missions/calendar/DailyRewardManager.h"

namespace zv::bench {
namespace {

constexpr int kChecks = 20;

void MeasureCatchUp() {
    const FullGarage game;

    std::vector<double> times;
    for (int i = 0; i < kChecks; ++i) {
        GameData::gameData->dailyRewardCloudData.lastLoginDate = "2025-12-29";
        times.push_back(Milliseconds([] { DailyRewardManager::Instance->CatchUp("2026-12-29"); }));
        WorkQueue::DrainAll();
    }
    Report("calendar_catch_up_ms", Percentile(times, 0.5));
}

const Benchmark kCatchUp{{"calendar_catch_up_ms"}, MeasureCatchUp};

}  // namespace
}  // namespace zv::bench
