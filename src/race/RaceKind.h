// What kind of race is selected. The street choices outlive a street race, so they count only together with the kind.
#pragma once

#include "core/state/GameData.h"

namespace zv::RaceKind {

inline bool IsDrag() {
    return GameData::gameData->raceType == RaceType::Drag;
}
inline bool IsStreet() {
    return GameData::gameData->raceType == RaceType::Street;
}
// On a strip, with a finish line.
inline bool IsDragLike() {
    return IsDrag() || GameData::gameData->raceType == RaceType::Multiplayer;
}
inline bool IsStreet(StreetPlayType type) {
    return IsStreet() && GameData::gameData->streetPlayType == type;
}
inline bool IsCruise() {
    return IsStreet(StreetPlayType::Cruise);
}
inline bool IsTouge() {
    return IsStreet(StreetPlayType::Touge);
}
inline bool IsDelivery() {
    return IsStreet(StreetPlayType::TimeAttack);
}
inline bool IsDelivery(TimeAttackType type) {
    return IsDelivery() && GameData::gameData->timeAttackType == type;
}
inline bool IsOnline() {
    return GameData::gameData->isMultiplayer;
}
inline bool IsRival() {
    return GameData::gameData->isrival && GameData::gameData->rival;
}
inline bool IsOnJapanMap() {
    return GameData::gameData->selectedMap == MapNames::JapanMap;
}

}  // namespace zv::RaceKind
