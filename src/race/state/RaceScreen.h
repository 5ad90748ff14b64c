// The controls and displays over a race, its pause panel, and the way out.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zv {

class Animator;
class HudUpdater;
class Label;
class LifeScale;
class PlayerAchievementLogs;
struct HudReadings;

struct RaceScreen {
    Ref<Node> canvas;
    Ref<Animator> gamePlayButtonsAnimator;  // Its node is the parent of all that shows while driving.
    Ref<Node> HudsInScreen;                 // The dashboard of the player's car.
    Ref<HudUpdater> hudUpdater;
    Ref<Node> progressBarinGame;
    Ref<LifeScale> lifeScale;
    Ref<PlayerAchievementLogs> playerAchievementLogs;
    PrefabPtr progressBar, lifePrefab, playerAchievementPrefab;

    Event<const HudReadings&> Readings;  // The player's gauges, every frame.
    Event<float> nosUpdater;             // The nitrous left, 0..1.

    Ref<Node> pauseScreen;
    Ref<Node> restartRaceObj;  // Its first child is for an ordinary pause, its second for the first lesson.
    Ref<Label> layoutTextEvent;
    std::string layoutOne, layoutTwo;  // String keys: the names of the two places for the shift buttons.

    std::string sceneName;  // Where to go once the curtain has closed; empty while staying.
};

}  // namespace zv
