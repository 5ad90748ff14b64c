// A story rival: who they are, what they drive, their races, and how far the player has come against them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/Car.h"
#include "core/model/MapNames.h"

namespace zv {

class Rival {
public:
    enum class RivalRaceType { Drag, Togue };

    struct RaceTypes {
        RivalRaceType raceType = RivalRaceType::Drag;
        int distance = 0;  // A `GameData::Distance`; drag races only.
        MapNames mapname = MapNames::NightCity;
        bool haveBeaten = false;
        int fee = 0, coins = 0, xpAmount = 0;
    };

    RaceTypes& SelectedRace() { return raceTypes.at(selectedRace); }

    // Call after a race is beaten for the first time: once all are, the rival is beaten and pays the reward.
    void UpdateRivalStatus();

    std::uint8_t rivalNum = 0;
    std::string rivalName;
    Picture rivalImage, personImage;  // The car and the portrait.
    int unlockingLevel = 0;           // First series only.
    CarPtr rivalCar;                  // The rival's own: races rewrite its gears.
    float carSpeed = 0;               // Km/h.
    int coins = 0, jems = 0;          // The reward for beating every race.
    std::vector<RaceTypes> raceTypes;

    // Progress.
    bool haveBeaten = false, isLocked = false, carClaimed = false;
    std::vector<bool> storyPlayed;  // One per part of the rival's story.
    std::uint8_t selectedRace = 0;
};

using RivalPtr = std::shared_ptr<Rival>;

}  // namespace zv
