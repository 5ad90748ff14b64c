// What the tutorial needs of the race scene.
#pragma once

#include <string>

#include "core/Dictionary2.h"
#include "engine/scene/Component.h"

namespace zv {

struct RaceLesson {
    static inline bool tutorialOn = false;

    Dictionary2<std::string, Ref<Node>> allButtons;  // The scene's named controls; the dashboard's join them.
    Ref<Node> tutRaceWinPopUp, tutRaceLosePopUp;
    Event<> LineChangeTrigger;    // Once, at the player's first change of lane.
    bool tutTougeCalled = false;  // A car ahead has brought up the lesson on lanes.
};

}  // namespace zv
