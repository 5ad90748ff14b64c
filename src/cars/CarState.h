// The plain state of `CarController`, one struct for each concern. Times are game seconds.
#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace zv {

// One figure for each of the first seven ranks.
using RankTable = std::array<int, 7>;

// A car with none of these roles is traffic.
struct CarRole {
    bool isActivePlayer = false;
    bool isenemy = false;  // The race opponent.
    bool isPolice = false;
};

struct CarPedals {
    bool accelerator = false, brake = false, handBrake = false;
    bool accelerationPressed = false;  // The player holds the throttle, even while a shift has lifted it.
};

struct CarDrivetrain {
    bool engineOn = false;
    float engineRPM = 0;
    float engineRPMTemp = 0;  // The engine speed that the wheels feel: it differs in neutral and in a burnout.
    float performanceMultiplier = 1;  // What the engine's health leaves of its power.
    float carDeceleration = 0;        // Rpm a second while coasting; negative.
    float shiftDeceleration = 0;      // The same while a shift is under way, the clutch in: the revs hang.

    int currentGear = 0;      // 0 is neutral.
    int currentGearTemp = 0;  // The gear that the engine speed was last matched to.
    float gearTopSpeed = 0;   // Km/h.
    bool gearShifting = false;
    Vec2 perfectShiftrange{0};  // How far below the rev limit the shift window begins and ends.
    float torqueBoost = 0;      // Earned by the last graded shift.
};

struct CarMotion {
    float vehicleSpeed = 0;  // World units a second.
    float carSpeedInKmph = 0, previousSpeedKmph = 0;
    float topSpeed = std::numeric_limits<float>::lowest();  // The highest so far, km/h.
    float speedLerpingSpeed = 0;
    Vec3 moveDir{1, 0, 0};  // Left means reversing.
    bool moveCar = false;

    float wheelRpm = 0;               // Degrees a second,
    float burnOutSpeedParameter = 0;  // as is the extra spin of a burnout.
    float tyreScale = 0;              // A wheel's diameter in world units.
    float bodyTilt = 0;               // Degrees; positive lifts the nose.

    // The race speeds its opponent up or slows it down with the multiplier.
    float enemySpeedHelper = 0.05f, enemydistanceMultiplayer = 0;

    // After a collision with the police.
    bool slowingDown = false, slowingDownBack = false;
    float slowTimer = 0, slowDuration = 2;
    float performaceReductionHelper = 0;
};

struct CarLaunch {
    bool launchControl = false;
    bool launchControlTemp = false;                // It was let go in this frame.
    float currentTyreHeat = 0, tempTyreHeat = 0;  // 0..500; the second is smoothed and gives the grip.
    float heatIncreasingRate = 50, heatIncreasingNotInBurnOut = 5, heatDesapatingRate = 0;  // A second.
    float tyreHeatInfluPercent = 0.05f;
};

struct CarNitrous {
    bool nos = false;  // Asked for.
    bool nosFilled = false, nosEmpty = false;
    bool revHitOnNos = false;  // Burning.
    float noslimit = 0;        // What is left in the tank.
    float nosFIllerTimer = 0;  // When it starts to refill.
    float nosTimerValue = 0;
    float nosSpeedInc = 10;  // Km/h on top of the last gear.

    // The online opponent's wait before it uses its own.
    float waitSeconds = 0;
    bool coroutinStarted = false, nosActivate = false;
};

struct CarEngineCondition {
    bool isEngineStuttering = false;
    float nextStutterTime = 0;

    float engineTemperature = 0, maxEngineTemperature = 100;
    float heatRPMThreshold = 0.9f;  // The share of the rev limit above which the engine heats.
    float heatTimeToMax = 20, engineHeatRate = 0, engineCoolingRate = 15;
    bool engineOverheated = false;
    float engineOverheatTimer = 0;
    float engineConditionLossAmount = 2;    // Health a second.
    bool engineDamageNotification = false;  // The player has been warned.
};

// The driver of every car but the player's.
struct CarDriver {
    float definedSpeedLimit = 0;  // Km/h.
    float opponentShiftRPM = 0;
    bool chasingOverride = false;  // The pursuit works the pedals.

    // The online opponent.
    RankTable perc1{80, 80, 80, 90, 90, 95, 95};
    RankTable rpmLowerLimit{700, 650, 600, 600, 550, 500, 450}, rpmUpperLimit{0, 0, 0, 100, 100, 200, 200};
    float burnOutDelayTimer = 0;
    bool startDelay = false, startDelayCalled = false;
    int valueQuit = 0;
};

struct CarLanes {
    static constexpr const char* kNoCar = "null";

    int currentLine = 0;    // The lane that it is in or moving to.
    int previousLine = -1;  // The lane that it is leaving.
    bool isChangingLine = false;
    bool isCollided = false;  // This change has been sent back once.
    bool lastLaneChangeWasPlayerSwipe = false;
    float nextLaneChangeTime = 0, policeLaneChangeTime = 0, laneChangeCooldown = 10;
    float revertCooldown = 0.25f, lastRevertTime = -10;
    float laneSwitchCollisionX = 4.5f;  // A police car nearer than this blocks a lane.
    std::vector<float> moveFreeSpaces;
    std::string carInfrontName = kNoCar;

    float collisionCooldown = 1, lastCollisionTime = 0;
    int PolicarHit = 0;  // Times that the player has swerved into this police car.
};

struct CarSwipes {
    // One finger that may yet become a swipe.
    struct Tracker {
        bool active = false;
        float swipeEndTime = 0;
        float touchYstart = 0;
    };

    std::array<Tracker, 8> swipes;  // By touch slot.
    float swipeDur = 1;
    float swipeDist = 200;  // Pixels of a screen 720 high.
};

}  // namespace zv
