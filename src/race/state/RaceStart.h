// Everything from the entry fee to the green light.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace zv {

class Animator;
class Counter;
class Label;
class RacingFee;
class ThreeTwoOneGo;

struct RaceStart {
    static constexpr std::array<std::string_view, 5> raceGo{"Ready...", "3", "2", "1", "GO"};
    static inline bool greeenLightOn = false;

    Ref<RacingFee> racingFee;
    SpritePtr oponentAvathar;
    int perfPointsValue = 0;  // The opponent's.
    Ref<Label> perfPointsText;

    Ref<Counter> clock;  // Counts the burnout down, then times the race; in a delivery, the time left.
    Ref<ThreeTwoOneGo> threeTwoOneGo;
    Ref<Animator> burnOutMeterIngame, falseStartAnimator;
    Ref<Animator> imageTutorial;  // The hint on launch control.
    PrefabPtr clockPrefab, burnOutMeter;

    std::string currentText;  // The step of `raceGo` that is showing.
    float invokingTime = 0;   // Game time of the next step.
    bool startingSequanceStarted = false;
    bool waitforStage = false;  // The car rolled too early and is being put back.
    bool falseStartTriggred = false, opponentFalseStarted = false;

    Event<> FunctionUpdate;         // Raised every frame; it carries the lights.
    Event<> ShowPlayerController;   // The burnout begins.
    Event<> AfterStartingSequance;  // Once, at the green light.
    Event<std::string> RaceLight;   // Each step of `raceGo` after the first.
    Event<> startRace;              // A touge begins.
};

}  // namespace zv
