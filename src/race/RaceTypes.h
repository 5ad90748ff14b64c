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

// One car of the race: the player's, the opponent, traffic or police. The race owns it; others may keep a `Ref`.
struct IngameCars : Object, std::enable_shared_from_this<IngameCars> {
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
