// What is measured while a race runs.
#pragma once

#include <array>

#include "engine/base/Event.h"
#include "race/RaceTypes.h"

namespace zv {

using PlayerAndOpponent = std::array<float, 2>;

struct RaceRun {
    RaceStages stage = RaceStages::Lobby;
    RaceStages stageTemp = RaceStages::Lobby;  // The stage last passed on to the cars.

    float PlayerSpeed = 0, highestSpeedDuringRaceKmph = 0;  // Km/h.
    float cachedPlayerSpeedWithoutNos = 0;                  // World units a second.
    float lastReportedDistanceKm = 0;
    int score = 0;  // Points for good shifts; each is worth a coin.

    // Drag.
    PlayerAndOpponent h_playerPosForProgressUpdate{};  // 0..1 of the strip.
    Event<PlayerAndOpponent> DistanceTravelled;
    bool islagTimeStarted = false;  // The opponent has finished and the player is crawling.
    float lagTime = 0;

    // Touge: whoever is behind loses life.
    PlayerAndOpponent levelLife{1, 1};
    Event<PlayerAndOpponent> LifeLevels;
    bool togueWinnderTriggred = false;

    float timescale = 1, timescaleTemp = 1;  // For developers: a change of the first sets the game's speed.
};

}  // namespace zv
