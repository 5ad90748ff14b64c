// Small things that a pursuit does to one car.
#pragma once

#include "cars/CarController.h"
#include "cars/CarManagement.h"
#include "cars/CarSoundManager.h"
#include "engine/scene/Node.h"
#include "race/RaceTypes.h"

namespace zv::Cops {

enum class Pedal { None, Throttle, Brake };

// Sets both flags, so pressing one pedal releases the other and None releases both.
inline void Press(const IngameCars& record, Pedal pedal) {
    record.controller->accelerator = pedal == Pedal::Throttle;
    record.controller->brake = pedal == Pedal::Brake;
}

// Its siren and its radio line.
inline void Silence(const IngameCars& cop) {
    cop.carSoundManager->StopSiren();
    cop.manager()->DisableText();
}

inline void StandDown(IngameCars& cop) {
    cop.chasing = false;
    cop.controller->StopHumanThrottle();
    Press(cop, Pedal::Brake);
}

// A cop without a place in the scene counts as off the road, as does one whose node or a parent of
// it is inactive.
inline bool IsOnTheRoad(const IngameCars& cop) {
    return cop.carPlaceIngame && cop.carPlaceIngame->ActiveInHierarchy();
}

inline float Distance(const IngameCars& a, const IngameCars& b) {
    return glm::distance(a.Position(), b.Position());
}

// The order along X decides what is behind; the distance is a straight line, so it includes the
// gap between lanes.
inline bool IsFarBehind(const IngameCars& cop, const IngameCars& player, float distance) {
    return cop.X() < player.X() && Distance(cop, player) > distance;
}

}  // namespace zv::Cops
