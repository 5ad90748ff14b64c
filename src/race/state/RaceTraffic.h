// How the other cars are kept around the player, and marked when they are out of sight. Lengths are world units.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

struct RaceTraffic {
    // Traffic appears in a band that begins this far from the player and is this deep.
    float carSpawoningDist = 50, carSpawoningEndDist = 30;
    float longDriveSpawnDist = 150, longDriveDepthPerCar = 14;  // The band of a cruise or a delivery.
    int noOfCarsOverTaken = 0;  // Less those that passed the player.

    // An opponent behind the dead zone gets help, in full at the end of the range.
    float enemyKeepUpDeadZoneInback = 50, enemyKeepUpRangeBack = 50;

    bool giveIndicator = false;
    PrefabPtr enemyIndicatorPrefab, indicatorPrefab;
    Ref<Node> indicatorParent;
};

}  // namespace zv
