// Every stock car's quarter mile on the real simulation, to hold against "quarterMile" in assets/data/cars.json.
#include "Bench.h"
#include "app/Game.h"
#include "app/ProvingGround.h"
#include "app/Scenario.h"
#include "core/state/GameData.h"

namespace zv::bench {
namespace {

void MeasureQuarterMiles() {
    const TemporaryFolder data;
    Game game({.runtime = {.dataFolder = data.path}});
    Scenario::StartServices();
    Scenario::GivePlayer();

    ProvingGround road;
    for (const CarPtr& stock : GameData::gameData->stockCarCondition.GetValues()) {
        CarController& player = road.Place(stock->Clone(), {.isActivePlayer = true});
        const float seconds = road.DriveQuarterMile(player, [&game] { game.Frame(1.f / 60); });
        Report("drag." + std::string(ToString(stock->type)), seconds);
        player.GetNode().DestroyNow();
    }
}

const Benchmark kDragFigures{{"drag."}, MeasureQuarterMiles};

}  // namespace
}  // namespace zv::bench
