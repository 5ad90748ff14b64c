// A delivery against the clock: its distance, its stakes and the state of its load.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/state/GameEnums.h"
#include "engine/base/Ref.h"

namespace zv {

class Image;
class Label;
class Node;

struct RaceDelivery {
    int DepositAmount = 200;
    float DistanceMultiplier = 0.7f;  // Coins of reward for each mile and coin of deposit.

    bool initialPositionSet = true;  // The distance counts only while it is set.
    bool raceWonNow = false;         // The load has arrived.

    float distanceValue = 0;   // Whole miles.
    float drivenDistance = 0;  // World units; a cruise measures its heat zones with it.
    float timeAttackCompletionPercent = 0;
    Ref<Node> playerDistanceTimer;  // Its second child is the clock.
    Ref<Label> distanceText;

    // What is left of the load, 0..1, and the bar that eases towards it.
    float targetProgress = 1, damageProgress = 1;
    float currentSpeed = 5, smoothSpeed = 5;
    int damagePercent = 0;
    Ref<Image> damageBar;
    Ref<Node> DamageOnly, CutOffImage;  // The whole gauge, and its mark of what a parcel can take.

    // What the customer says: string keys, by the kind of delivery.
    std::array<std::vector<std::string>, 3> messagesPerMode;
    std::map<TimeAttackType, std::vector<int>> usedIndices;
    Ref<Node> messageBubble;  // Fades by itself.
    Ref<Label> messageText;
};

}  // namespace zv
