// What a race is made of: its stages, its lanes and its record of each car.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace zv {

class Car;
class CarController;
class CarManagement;
class CarSoundManager;
class Node;
class SpriteRenderer;
struct CarControllerRequarements;

enum class RaceStages { Lobby, LaunchControl, BurnOut, Race };

// One lane.
struct Track {
    Vec3 trackPosition{0};  // Only y varies: where the tyres touch the road.

    bool operator==(const Track&) const = default;
};

// A police car's part in a pursuit.
struct CopState {
    int spawnedLevel = 0;                // Its tier.
    bool chasing = false;                // The player has passed it.
    bool chasingLocked = false;          // It has been brought up to the player's speed.
    bool passedPlayerAfterLock = false;  // It got ahead and has yet to drop back.
    bool policeDeactivated = false;      // It is out of the chase.
    bool ChaseMessageShown = false, BoxingMessageShown = false;

    // These keep the cops apart.
    bool SecondCop = false;
    int nextPoliceSpawnId = 0;
    float behaviorOffsetJitter = 0, behaviorThresholdJitter = 0;

    // Each hit takes `reductionFactor` of its lead in top speed, down to `escapeSpeed`. Km/h.
    float initialTopSpeed = 0, currentTopSpeed = 0, escapeSpeed = 0;
    float reductionFactor = 0;
    int hitsToEscape = 0;
};

// One car of the race: the player's, the opponent, traffic or police. The race owns it; others may keep a `Ref`.
struct IngameCars : Object, CopState, std::enable_shared_from_this<IngameCars> {
    const Ref<CarManagement>& manager() const { return h_manager; }
    void SetManager(const Ref<CarManagement>& view);  // Also links the view back to this record.

    Vec3 Position() const;
    float X() const { return Position().x; }

    bool isplayer = false, isEnemy = false, isPolice = false;
    bool isInfront = false;  // Ahead of the player, in a street race.
    bool reached = false;    // Has crossed the finish line.
    Track tac;               // The lane that it was placed in.

    std::string name;
    std::shared_ptr<Car> car;
    std::shared_ptr<CarControllerRequarements> requarements;
    Ref<Node> carPlaceIngame;
    Ref<CarManagement> h_manager;
    Ref<CarController> controller;
    Ref<CarSoundManager> carSoundManager;

    // The marker that stands in for it at the edge of the screen.
    Ref<Node> indicator;
    Ref<SpriteRenderer> indicatorSRendrer;
};

using CarRecord = std::shared_ptr<IngameCars>;

}  // namespace zv
