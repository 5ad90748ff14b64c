// The game that the save and calendar benchmarks measure in: running in a folder of its own, with a player whose
// garage is full, so that every save writes the most.
#pragma once

#include "Bench.h"
#include "app/Game.h"
#include "app/Scenario.h"

namespace zv::bench {

struct FullGarage {
    FullGarage() {
        Scenario::StartServices();
        Scenario::GivePlayer();
        Scenario::FillGarage();
    }

    const TemporaryFolder folder;
    Game game{{.runtime = {.dataFolder = folder.path}}};
};

}  // namespace zv::bench
