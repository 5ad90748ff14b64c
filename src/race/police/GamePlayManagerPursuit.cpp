// The course of a pursuit, one physics step at a time: attack, fallback, escape and the rest that follows.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "race/GamePlayManager.h"
#include "race/RaceKind.h"
#include "race/hud/HudUpdater.h"
#include "race/police/Cops.h"

namespace zv {
namespace {

using Cops::Pedal;

constexpr int kFewestCops = 2;  // With fewer, the police give up.
// Contact this soon after the start of an escape is not held against the player.
constexpr float kContactGraceSeconds = 3;
constexpr float kTrailsWithin = 70, kTrailsBeyond = 50;  // World units behind an escaping player.
constexpr float kShakenOff = 35;

constexpr int kRewardIncrement = 100;
constexpr int kFailuresForSecondTier = 2, kFailuresForThirdTier = 4;

// What the last failed escape does to the cars.
void ToughenPolice(const std::vector<CarRecord>& cops, CarController& player) {
    constexpr float kQuickestLaneChange = 0.2f;
    constexpr float kSlowedLonger = 1.25f, kLongestSlowed = 12;
    constexpr float kSlowedMore = 0.85f, kSlowedMost = 0.45f;

    for (const CarRecord& cop : cops) {
        float& time = cop->controller->policeLaneChangeTime;
        // Halved at each call but not below the floor: 1 second becomes 0.5, then 0.25, then 0.2.
        time = std::max(time / 2, kQuickestLaneChange);
    }
    // A duration of 4 grows to 5, and one of 10 stops at 12 instead of 12.5. The outer max keeps a
    // duration that is already above 12 from being cut.
    player.slowDuration = std::max(player.slowDuration, std::min(player.slowDuration * kSlowedLonger, kLongestSlowed));
    player.performaceReductionHelper = Clamp(player.performaceReductionHelper * kSlowedMore, kSlowedMost, 1);
    if (player.slowingDown) player.slowTimer = std::max(player.slowTimer, player.slowDuration);
}

}  // namespace

void GamePlayManager::FixedUpdate() {
    if (!playerCar || raceEnded) return;
    // Comes first, because EndCooldown clears policeCarChaseActive and the old chase must not run
    // for another step.
    if (HeatzoneCooldown && Time::Now() >= heatzoneCooldownTime) EndCooldown();
    if (policeCarChaseActive) {
        BlinkDeactivatedIndicators();
        RotateFrontCopIfNeeded();
        policeChaseBehaviour2();
    }
    RemovePreviousLevelCops(spawnedCopLevel);
}

// Runs one step of the chase. The order matters: an arrest overrides everything else, and the
// fallback is decided before the escape that it sets off.
void GamePlayManager::policeChaseBehaviour2() {
    if (policeCarsList.empty() && !escapeToCool) return;  // An escape is decided even when no cop is left.
    // A copy, so that sorting out the cops that have dropped out leaves policeCarsList whole.
    CopList active = policeCarsList;
    std::erase_if(active, [](const CarRecord& cop) { return cop->policeDeactivated || !Cops::IsOnTheRoad(*cop); });
    activeCopCount = int(active.size());

    const bool cornered = CheckArrest(active);
    if (BustedCalled) return;
    CheckAttack(active);
    if (HeatzoneCooldown && !policeCarChaseActive) return;  // The player left the zone.
    CheckFallback();
    // While the player is cornered the escape waits; policeFallingback stays set, so it begins on
    // a later step.
    if (policeFallingback && !cornered) StartEscape(active);
    if (escapeToCool) RunEscape(active);

    DriveCops();
    ClearTrafficForPolice();
}

// Once a cop is in play, checking stays on until the player either leaves the zone, which calls
// the pursuit off, or speeds, which turns it into an attack.
void GamePlayManager::CheckAttack(const CopList& active) {
    if (!attackMode && !active.empty()) checking = true;
    if (!checking) return;
    if (!Heatzone) {
        SetRadioState(PoliceRadioState::cooldown);
        for (const CarRecord& cop : active) cop->chasing = cop->controller->accelerator = false;
        // Clearing heatDistanceReset makes UpdateHeatZones measure from a new starting point after
        // the cooldown.
        checking = policeCarChaseActive = copChase = heatDistanceReset = false;
        StartCooldown();
    } else if (IsSpeeding()) {
        hudUpdater->anim->SetBool("Attack", true);
        hudUpdater->speedLimitSign->SetActive(false);
        attackMode = true;
        checking = false;
    }
}

void GamePlayManager::CheckFallback() {
    if (!reinforceActive || policeFallingback || spawnedCopLevel != maxAllowedTier) return;
    // The grace time lets the batch of a new tier arrive before its cops are counted.
    const bool tooFew = activeCopCount < kFewestCops && Time::Now() - escalationTime >= respawnGraceWindow;
    // Zero means that no countdown is running.
    const bool timeUp = policeFallingbackTime != 0 && Time::Now() > policeFallingbackTime;
    if (!tooFew && !timeUp) return;
    policeFallingback = true;
    extraSpawnScheduled = reinforceActive = false;
}

// Turns the fallback into a timed escape. The length is worked out once, from the player's car and
// present speed, and does not change on the way.
void GamePlayManager::StartEscape(const CopList& active) {
    for (const CarRecord& cop : active) Cops::Press(*cop, Pedal::Brake);
    BustReset = policeFallingback = SecondCop = false;
    bustingStartTime = policeFallingbackTime = 0;
    SetRadioState(PoliceRadioState::cooldown);

    const CarController& player = *playerCar->controller;
    const float seconds = PoliceRules::EscapeSeconds(*playerCar->car, player.carSpeedInKmph, player.torqueBoost);
    RestartTask(escapeProgressRoutine, EscapeProgressCoroutine(seconds));
    escapeToCool = true;
    escapeToCoolStart = Time::Now() + seconds;
    // If the escape starts at 100 and lasts 10 seconds, contact counts after 103 and the outcome
    // is decided at 110.
    CooldownInitialTime = Time::Now() + kContactGraceSeconds;
}

Task GamePlayManager::EscapeProgressCoroutine(float duration) {
    const float start = Time::Now();
    while (Time::Now() < start + duration) {
        OnBustedProgress(InverseLerp(start, start + duration, Time::Now()));
        co_await NextFrame();
    }
    // The loop ends before it has drawn the full bar; a duration of zero comes straight here.
    OnBustedProgress(1);
}

void GamePlayManager::RunEscape(const CopList& active) {
    const CarController& player = *playerCar->controller;
    for (const CarRecord& cop : active) {
        // Cops too far back take on the player's speed and close ranks without catching up, and
        // those too near brake. Between 50 and 70 units neither pedal is pressed here, which keeps
        // a cop from switching back and forth at a single limit.
        if (Cops::IsFarBehind(*cop, *playerCar, kTrailsWithin)) {
            cop->controller->vehicleSpeed = player.vehicleSpeed;
            Cops::Press(*cop, Pedal::Throttle);
        } else if (cop->X() < playerCar->X() && Cops::Distance(*cop, *playerCar) <= kTrailsBeyond) {
            Cops::Press(*cop, Pedal::Brake);
        }
    }
    if (Time::Now() < escapeToCoolStart) return;

    escapeToCool = false;
    escapeToCoolStart = 0;
    // Stopped before the bar is emptied, so that the routine cannot fill it again.
    escapeProgressRoutine.Stop();
    OnBustedProgress(0);
    const bool headedOff = std::ranges::any_of(active, [&](const CarRecord& cop) { return cop->X() > playerCar->X(); });
    const bool tooSlow = player.carSpeedInKmph < PoliceRules::kEscapeSpeedShare * playerCar->car->topspeed;
    // The exchange stands first so that it runs in each case; behind another test it could be
    // skipped, and the old hit would spoil the next escape.
    if (std::exchange(hitDuringCooldown, false) || headedOff || tooSlow) {
        FailEscape(active);
    } else {
        Escape();
    }
}

void GamePlayManager::FailEscape(const CopList& active) {
    SetRadioState(CurrentHeatState);
    for (const CarRecord& cop : active) {
        cop->SecondCop = cop->chasing = true;
        SyncCarStateFromPlayer(*cop->controller, *playerCar->controller, {});
    }
    AddFine(fineIncrement);
    AddRewardAmount();
    extraSpawnScheduled = true;

    // Kept in a local because the member may go back to 0 below, while the size of the batch still
    // depends on this count.
    const int failures = ++fallabckAttemts;
    // The second failure lifts the police from tier 0 to 1, the fourth from 1 to 2.
    if (failures >= kFailuresForSecondTier && spawnedCopLevel == 0) RaiseTierAndCeiling();
    if (failures >= kFailuresForThirdTier) {
        if (spawnedCopLevel == 1) RaiseTierAndCeiling();
        ToughenPolice(policeCarsList, *playerCar->controller);
        fallabckAttemts = 0;
    }

    // The police fall back again only once they are at full strength, which they may be already.
    if (const int missing = maxSpawncops + failures - activeCopCount; missing > 0) {
        // With maxSpawncops at 3, two failures and one cop in play, four more are sent. The
        // request is accepted because RunEscape has already cleared escapeToCool.
        RequestReplacementCop(missing);
    } else {
        reinforceActive = true;
    }
    policeFallingbackTime = Time::Now() + policeFallingbackDuration;
}

// Both together: the police fall back at the ceiling only.
void GamePlayManager::RaiseTierAndCeiling() {
    maxAllowedTier = ++spawnedCopLevel;
    ApplyTierSettings(spawnedCopLevel);
}

// policeCarChaseActive stays set until EndCooldown, so FixedUpdate goes on marking the cops that
// have dropped out.
void GamePlayManager::Escape() {
    StartCooldown();
    RewarPopupActivate();
    SetRadioState(PoliceRadioState::escaped);
    attackMode = false;
    for (const CarRecord& cop : policeCarsList) {
        if (!std::exchange(cop->policeDeactivated, true)) cop->controller->PolicarHit = 0;
    }
    CallOffPolice();
    // Cops close to the player stay on the road for now; EndCooldown takes them once they are out
    // of sight.
    RemoveCops([&](const IngameCars& cop) { return Cops::IsFarBehind(cop, *playerCar, kShakenOff); });
}

// Each failed escape raises what the next successful one pays.
void GamePlayManager::AddRewardAmount() {
    rewardAmount += kRewardIncrement;
}

void GamePlayManager::RewarPopupActivate() {
    evadeRewardPopup->SetActive(true);
    // The amount must be the popup's second child; without a label there the money is still paid.
    if (const Ref<Label> amount = evadeRewardPopup->Child(1).Get<Label>()) {
        amount->SetText(fmt::format("+{}<sprite=0>", rewardAmount));
    }
    GameData::gameData->GiveMoney(rewardAmount, 0);
    GameData::gameData->SaveData();
}

void GamePlayManager::RewarPopupDeactivate() {
    evadeRewardPopup->SetActive(false);
}

void GamePlayManager::StartCooldown() {
    HeatzoneCooldown = true;
    heatzoneCooldownTime = Time::Now() + heatzoneCooldownValue;
}

// The next pursuit starts afresh; only the stakes, the ceiling and the count of failures carry over.
void GamePlayManager::EndCooldown() {
    RewarPopupDeactivate();
    policeCarChaseActive = copChase = attackMode = checking = heatDistanceReset = HeatzoneCooldown = false;
    escalationPending = reinforceActive = policeFallingback = hitDuringCooldown = false;
    heatzoneCooldownTime = CooldownInitialTime = 0;
    nextPoliceSpawnIdCounter = spawnedCopLevel = 0;
    // The running tasks are stopped before the cleanup, so that no cop from an old batch turns up
    // after it.
    CallOffPolice();
    RemoveCops([](const IngameCars& cop) { return cop.policeDeactivated && !cop.manager()->IsVisible(); });
    ClearTrafficForPolice();
    SetRadioState(PoliceRadioState::idle);
}

void GamePlayManager::CallOffPolice() {
    for (TaskHandle task :
         {dualSpawnRoutine, replacementCopRoutine, escalationRoutine, escapeProgressRoutine, frontCopRoutine}) {
        task.Stop();
    }
    StopAllPoliceSirens();
    for (const CarRecord& cop : policeCarsList) Cops::StandDown(*cop);
}

// The radio also shows the cooldown when the player has merely left the zone, so the start time
// must be set as well. The hit is only noted here; RunEscape judges it when the time is up.
void GamePlayManager::ReportPoliceContact() {
    if (states == PoliceRadioState::cooldown && CooldownInitialTime != 0 && Time::Now() > CooldownInitialTime) {
        hitDuringCooldown = true;
    }
}

}  // namespace zv
