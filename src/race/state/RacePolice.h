// The police of a cruise, one struct for each concern. Times are game seconds, lengths world units.
#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "race/RaceTypes.h"
#include "race/police/PoliceRules.h"

namespace zv {

class Image;

// What the dashboard is told.
struct PoliceRadio {
    static inline PoliceRadioState states = PoliceRadioState::idle;  // Change it with `SetRadioState`.
    static inline Event<float> OnBustedProgress;                     // Of an arrest or an escape, 0..1.

    PoliceRadioState lastState = PoliceRadioState::idle;
    PoliceRadioState CurrentHeatState = PoliceRadioState::idle;  // What an arrest or a failed escape returns to.
    int lastHeatLevelShown = -1;                                 // The tier whose banner has played.
    bool chasing = false;  // The dashboard's animations may clear it.
    bool goFastAnimStarted = false;                              // The radio is in its lowered pose.
};

// The stretches of road on which speeding starts a pursuit.
struct HeatZones {
    Vec3 startingPos{0};             // Zones are measured from here.
    bool heatDistanceReset = false;  // It has been taken since the last pursuit.
    bool Heatzone = false;           // The player is in one.
    bool copChase = false;           // These zones have had their pursuit.

    bool HeatzoneCooldown = false;  // After a pursuit the zones rest.
    float heatzoneCooldownTime = 0, heatzoneCooldownValue = 30;

    Ref<Node> policeNotification;
};

// Which cops there are, and when more come.
struct PoliceForce {
    int ActiveCopCount() const { return activeCopCount; }

    std::vector<CarRecord> policeCarsList;
    int activeCopCount = 0;
    int spawnedCopLevel = 0, maxAllowedTier = 0;

    float heatTimer = 20;  // How long a tier lasts.
    float tierStartTime = 0, escalationTime = -999;
    bool escalationPending = false;  // This tier has called for help.
    bool reinforceActive = false;    // The help has come, so the police may give up.
    int reinforcementAmount = 2, tierCopCount = 3, maxSpawncops = 3;

    // Cops spawned while these are set keep further from the player, so that they do not drive in a heap.
    bool SecondCop = false, extraSpawnScheduled = false;
    int nextPoliceSpawnIdCounter = 0;

    TaskHandle dualSpawnRoutine, replacementCopRoutine, escalationRoutine;
    SpritePtr Indicatorsprite, fallbackSprite;  // The markers of a cop in and out of the chase.
};

// How the cops drive.
struct PoliceChase {
    bool policeCarChaseActive = false;
    bool checking = false;    // Leaving the zone still ends the pursuit.
    bool attackMode = false;  // It no longer does: the police box the player in.
    float FrontBaseThreshold = 4;

    // A player who stands still does not pass the cops ahead, so one is brought up from behind.
    float playerSlowKmphThreshold = 5;
    float frontNoMeetTimer = 0, frontNoMeetDuration = 5;
    float lastRespawnTime = -999, respawnCooldown = 10;
    TaskHandle frontCopRoutine;
};

// How a cop takes over the player's motion.
struct StateCopy {
    float performanceCopy = 1;  // The share of it.
    bool forceAccelerate = true;
    bool smoothSync = false;
    float smoothSpeed = 8;
    bool allowNosMatch = false;
    bool preventSpeedDrop = false;
};

// The police fall back, and the player must stay clear until a countdown ends.
struct PoliceEscape {
    bool policeFallingback = false;
    float policeFallingbackTime = 0;  // 0 is never.
    float policeFallingbackDuration = 60;
    float respawnGraceWindow = 3;  // A new tier gets this long to arrive.

    bool escapeToCool = false;      // The countdown runs,
    float escapeToCoolStart = 0;    // until this time.
    float CooldownInitialTime = 0;  // Touching a cop after this time spoils the escape.
    bool hitDuringCooldown = false;
    int fallabckAttemts = 0;  // Failed escapes.
    TaskHandle escapeProgressRoutine;

    int rewardAmount = 150;
    Ref<Node> evadeRewardPopup;  // Its second child is the amount.
};

struct PoliceArrest {
    static inline Event<int> OnFineUpdated;

    bool BustReset = false;      // An arrest is under way,
    float bustingStartTime = 0;  // since this time.
    float bustingRequiredSeconds = 0;
    bool BustedCalled = false;

    int fineAmount = 1000, fineIncrement = 250;
    Ref<Node> BustedPopobj, payoutPanel;
    Ref<Image> bustedCameraPic;
};

struct RacePolice : PoliceRadio, HeatZones, PoliceForce, PoliceChase, PoliceEscape, PoliceArrest {};

}  // namespace zv
