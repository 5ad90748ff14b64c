// What a race tells its cars. All cars of a race share one record, so a change of stage reaches them at once.
#pragma once

#include <memory>
#include <vector>

#include "race/RaceTypes.h"

namespace zv {

class Animator;
class CameraMovement;
class PlayerAchievementLogs;
class PlayerInput;
struct Map;

struct CarControllerRequarements {
    std::vector<Track> track;  // The lanes of `currentMap`, from the far one to the near one.
    std::shared_ptr<Map> currentMap;
    float rightRegion = 0, leftRegion = 0, upRegion = 0, downRegion = 0;  // Shares of the screen that start no swipe.
    RaceStages stage = RaceStages::Lobby;
    Ref<Animator> cameraAnimator;
    Ref<PlayerInput> input;
    bool isLineSwitchable = false;
    Ref<PlayerAchievementLogs> playerAchievementLogs;  // Where shifts and launches are graded; may be empty.
    Ref<CameraMovement> cameraMovement;
};

}  // namespace zv
