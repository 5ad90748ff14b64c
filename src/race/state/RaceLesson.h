// What the tutorial needs of the race scene.
#pragma once

#include "core/NamedControls.h"
#include "engine/scene/Component.h"

namespace zv {

struct RaceLesson {
    static inline bool tutorialOn = false;

    NamedControls allButtons;  // The scene's named controls; the dashboard's join them.
    Ref<Node> popUpAfterAgree, tutRaceWinPopUp, tutRaceLosePopUp;
    Event<> LineChangeTrigger;    // Once, at the player's first change of lane.
    bool tutTougeCalled = false;  // A car ahead has brought up the lesson on lanes.
};

}  // namespace zv
