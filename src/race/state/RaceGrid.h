// The road of a race and the cars on it.
#pragma once

#include <vector>

#include "core/Dictionary2.h"
#include "core/model/MapNames.h"
#include "engine/scene/Component.h"
#include "race/RaceTypes.h"

namespace zv {

class PlayerInput;
struct Map;

struct RaceGrid {
    Dictionary2<MapNames, std::shared_ptr<Map>> maps;
    std::shared_ptr<Map> CurrentMap;
    std::vector<Track> track;                // From the far lane to the near one.
    int numOfCarsPos = 0;                    // The number of lanes.
    float raceStartPos = 0, raceEndpos = 0;  // World x of the two lines.
    Vec3 startPos{0};                        // Where the player was placed.

    CarRecord playerCar, enemyplayerCar;     // A cruise and a delivery have no opponent.
    std::vector<CarRecord> ingameCarsLst;    // The opponent, then the traffic.
    std::vector<CarRecord> h_inScreenCars;   // Those in view, the player's too.
    Ref<CarController> playerCarController;  // Set by that controller.
    std::shared_ptr<Car> selectedCar;        // What the player drives in a delivery.
    int numofCars = 0;                       // Of a street race, apart from the player's.
    bool spawnOnlyPlayer = false;

    // Shared by every car, so a stage written into it reaches all at once.
    std::shared_ptr<CarControllerRequarements> requarements;
    bool isLineSwitchable = false;
    float rightRegion = 0, leftRegion = 0, upRegion = 0, downRegion = 0;  // Shares of the screen that start no swipe.

    Ref<PlayerInput> input;

    PrefabPtr carSten;
    PrefabPtr playerEffects;  // Goes inside the player's car.
    Ref<Node> allcarsTransform;
};

}  // namespace zv
