// Keeps each player's best time of a ranked drag race, one for each class of car, in the backend.
#pragma once

#include <string>

#include "engine/time/Task.h"

namespace zv {

class LeaderboardWriter {
public:
    // Writes only a first or a better time. `tagIndex` is the player's rank. A failure is logged, and the time goes
    // again with the next one of this run.
    static Task SubmitTime(std::string carClass, std::string userId, std::string nickname, float newTime, int tagIndex);
};

}  // namespace zv
