// How the cops drive. Speeds without a unit are world units a second.
#include <algorithm>

#include "cars/DrivingRules.h"
#include "core/Extension.h"
#include "core/model/Car.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "race/GamePlayManager.h"
#include "race/camera/CameraMovement.h"
#include "race/police/Cops.h"

namespace zv {
namespace {

using Cops::Pedal;
using DrivingRules::kIdleRpm;
using DrivingRules::kUnitsPerKmph;

constexpr float kJustBehind = 0.98f;  // The share of the player's speed that a copy aims at.

// World units.
constexpr float kCatchLineMargin = 5;  // Beyond the edge of the screen.
constexpr float kNarrowScreen = 5.5f;  // On a wider one the cops spread out.
constexpr float kFarAhead = 100, kOutOfReach = 20;

constexpr float kCoasting = 0.98f, kHardCoasting = 0.7f;  // Of its speed, each step.
constexpr int kLoneCop = 1;

// Half the width of the view: the orthographic size is half its height, so a size of 5 at an
// aspect of 2 gives 10 units.
float HalfScreen() {
    const Camera& camera = *Camera::Main();
    return camera.orthographicSize * camera.Aspect();
}

// How much further from the player the later cops of a batch keep.
float ExtraRoom(const IngameCars& cop) {
    // Spawn ids 0 and 1 keep no extra room, 2 keeps 0.75 and 3 keeps 1.5; any later id falls back
    // to 0.
    constexpr std::array<float, 4> kBySpawnId{0, 0, 0.75f, 1.5f};
    return cop.nextPoliceSpawnId < std::ssize(kBySpawnId) ? kBySpawnId[cop.nextPoliceSpawnId] : 0;
}

void Coast(const IngameCars& cop, float share) {
    Cops::Press(cop, Pedal::None);
    CarController& controller = *cop.controller;
    controller.vehicleSpeed *= share;
    controller.wheelRpm *= share;
    controller.engineRPMTemp = controller.engineRPM = std::max(controller.engineRPM * share, kIdleRpm);
}

// It stays out of sight, and drifts further back: the copy holds it to the player's revs and to less than their speed.
void Trail(const IngameCars& cop, const CarController& player) {
    // With nitro on, the player's state is copied at once and with the boost included; otherwise
    // the cop eases towards it.
    GamePlayManager::SyncCarStateFromPlayer(
        *cop.controller, player, {.smoothSync = !player.nos, .allowNosMatch = player.nos, .preventSpeedDrop = true});
}

// It trails only until it has the player's speed, and then closes the gap with its own engine.
void CatchUp(const IngameCars& cop, const CarController& player) {
    CarController& controller = *cop.controller;
    Cops::Press(cop, Pedal::Throttle);
    // At 98% of the player's speed the copying ends, and the open throttle does the rest.
    if (controller.vehicleSpeed >= kJustBehind * player.vehicleSpeed) return;
    Trail(cop, player);

    // In the cop's own gear the player's revs may be too few to hold that speed.
    const float pace = InverseLerp(0, controller.gearTopSpeed * kUnitsPerKmph, controller.vehicleSpeed);
    // Trail has just chosen the gear, so the pace is measured within it: at half of the gear's top
    // speed the revs land halfway between idle and the maximum. The line below only ever raises
    // them.
    const float holdingRpm = Lerp(kIdleRpm, cop.car->engine()->MaxRPM, pace);
    controller.engineRPMTemp = controller.engineRPM = std::max(controller.engineRPM, holdingRpm);
}

// A cop that had got ahead has dropped behind again.
void CloseIn(const IngameCars& cop, const CarController& player, float gap, const PoliceRules::Tier& tier) {
    constexpr Vec2 kDabSeconds{0.16f, 0.42f}, kRestSeconds{0.18f, 0.55f};
    constexpr float kSlow = 5, kFast = 60, kLiftSeconds = 0.45f;
    constexpr Vec2 kShare{0.72f, 0.94f}, kSmoothing{2.5f, 8};  // Behind a slow and a fast player.

    CarController& controller = *cop.controller;
    // Ends any dabbing from an earlier call before a new way of driving is chosen.
    controller.StopHumanThrottle();
    const float speed = player.vehicleSpeed;
    // Close to a slow player the cop creeps up in short, random dabs of throttle instead of
    // copying a speed.
    if (gap <= tier.crawlReach && speed <= tier.crawlSpeed) {
        const float dab = Random::Range(kDabSeconds.x, kDabSeconds.y);
        controller.StartHumanThrottle(dab, Random::Range(kRestSeconds.x, kRestSeconds.y));
        return;
    }
    // 0 at 5 units a second and 1 at 60. At 32.5 it is 0.5, which gives a share of 0.83 and a
    // smoothing of 5.25.
    const float pace = InverseLerp(kSlow, kFast, speed);
    float share = Lerp(kShare.x, kShare.y, pace);
    // Keeps the share within what the cop's car can do: with a top speed of 40 units behind a
    // player at 50, it is at most 0.8. The test avoids a division by zero.
    if (speed > 0) share = std::min(share, cop.car->topspeed * kUnitsPerKmph / speed);
    GamePlayManager::SyncCarStateFromPlayer(controller, player,
                                            {.performanceCopy = share,
                                             .smoothSync = true,
                                             .smoothSpeed = Lerp(kSmoothing.x, kSmoothing.y, pace),
                                             .preventSpeedDrop = true});
    controller.StartTask(controller.TemporaryDisableAcceleration(kLiftSeconds));
}

void ShowDamage(const CarController& cop, bool wrecked) {
    constexpr int kHitsToSmoke = 3;
    constexpr float kSmokeSeconds = 3.8f, kWreckSmokeSeconds = 4.8f;
    // Not every car has smoke, and fewer than three hits show none.
    if (!cop.smokeDust || cop.PolicarHit < kHitsToSmoke) return;
    cop.smokeDust->emitting = true;
    cop.smokeDust->Play();
    cop.smokeDust->startLifetime = wrecked ? kWreckSmokeSeconds : kSmokeSeconds;
}

}  // namespace

// Gives the target a share of the source's speed and revs, then a gear to match. For a source at
// 50 units with 10 of them from nitro and a share of 0.9, the copied speed is 36 and the target
// aims at 98% of that, 35.28.
void GamePlayManager::SyncCarStateFromPlayer(CarController& target, const CarController& source, const StateCopy& how) {
    constexpr float kSpeedSlack = 0.1f;
    constexpr float kSpeedRate = 80, kRpmRate = 6000;  // A second, for each unit of `smoothSpeed`.

    const Car& car = *target.car;
    const float share = std::max(how.performanceCopy, 0.0f);
    const float boost = source.nos && !how.allowNosMatch ? source.nosSpeedInc * kUnitsPerKmph : 0;
    const float copied = share * std::max(source.vehicleSpeed - boost, 0.0f);
    float speed = copied * kJustBehind;
    // The floor comes before the cap, so a target that is above its own top speed is still brought
    // down to it.
    if (how.preventSpeedDrop) speed = std::max(speed, target.vehicleSpeed);
    if (car.topspeed > 0) speed = std::min(speed, car.topspeed * kUnitsPerKmph);
    const float rpm = std::min<float>(share * source.engineRPM, car.engine()->MaxRPM);

    if (how.smoothSync) {
        // At a smoothSpeed of 2.5 the speed may change by 200 units and the revs by 15000 within a
        // second, whatever the frame rate.
        const float step = Time::Delta() * how.smoothSpeed;
        target.vehicleSpeed = MoveTowards(target.vehicleSpeed, speed, step * kSpeedRate);
        target.engineRPM = MoveTowards(target.engineRPM, rpm, step * kRpmRate);
    } else {
        target.vehicleSpeed = speed;
        target.wheelRpm = source.wheelRpm;
        // When the target keeps a higher speed of its own, the source's revs would be too low for
        // it, so the target's stay.
        if (!how.preventSpeedDrop || speed <= copied + kSpeedSlack) target.engineRPM = rpm;
    }

    const std::vector<Gears::Gear>& gears = car.gearSet.gears;
    // Picks the first gear whose top speed reaches the target's speed, which needs the gears in
    // rising order. With tops of 20, 40 and 60 units, a speed of 45 gives index 2. The search
    // leaves out the last gear, so that one is the answer when none suffices; the list must not be
    // empty.
    const auto gear = std::find_if(gears.begin(), gears.end() - 1, [&](const Gears::Gear& each) {
        return each.speed * kUnitsPerKmph >= target.vehicleSpeed;
    });
    target.currentGear = target.currentGearTemp = int(gear - gears.begin());
    target.gearTopSpeed = gear->speed;
    target.engineRPMTemp = target.engineRPM;
    target.brake = false;
    target.accelerator = how.forceAccelerate;
}

// Runs one step for each cop. A cop that the player has not reached yet gets its siren but neither
// drives nor is reviewed; a deactivated one is still reviewed.
void GamePlayManager::DriveCops() {
    const float playerX = playerCar->X();
    for (const CarRecord& cop : CopList(policeCarsList)) {  // A copy: calling for help adds to the list.
        // Cops from a lower heat level do not start their siren here, as ReviewCop silences them.
        if (!HeatzoneCooldown && cop->spawnedLevel >= spawnedCopLevel) cop->carSoundManager->PlaySiren();
        cop->carSoundManager->UpdateSiren(cop->X(), playerX);
        cop->controller->chasingOverride = true;
        // Not cleared here, so a cop that overtakes the player stays in the chase.
        if (playerX >= cop->X()) cop->chasing = true;
        if (!cop->chasing) continue;  // It waits to be passed.

        if (!cop->policeDeactivated) DriveCop(*cop);
        ReviewCop(*cop);
    }
}

void GamePlayManager::DriveCop(IngameCars& cop) {
    const CarController& player = *playerCar->controller;
    const float room = ExtraRoom(cop);
    // One line for each chase, from cops without extra room only, and not while a boxing line is
    // up.
    if (!cop.ChaseMessageShown && !cop.BoxingMessageShown && room == 0) {
        cop.manager()->EnableText(cop.manager()->ChaseMessages);
        cop.ChaseMessageShown = true;
    }

    const float lookAhead = cameraMovement->offset.x;
    const float behind = playerCar->X() - cop.X();
    // With half a screen of 10, an offset of 3 and a jitter of 1, the line lies 17 units behind
    // the player. Beyond it the cop catches up, or just trails while the player is escaping.
    if (behind > HalfScreen() + lookAhead + kCatchLineMargin - cop.behaviorOffsetJitter) {
        (escapeToCool ? Trail : CatchUp)(cop, player);
        // The swinging below starts only after the cop has once been behind that line.
        cop.chasingLocked = true;
    }
    if (!cop.chasingLocked) return;

    // It swings to and fro around the player, between these two distances.
    const float spread = std::max((HalfScreen() - std::abs(lookAhead)) / kNarrowScreen, 1.0f);
    const float slack = (cop.SecondCop ? 1.0f : 0.0f) + room;
    // With a base of 4, a spread of 1, a second cop and 0.75 of room, the slack is 1.75: the cop
    // may get 5.75 units ahead, and 5.625 plus its jitter behind.
    const float furthestAhead = spread * (FrontBaseThreshold + slack);
    const float furthestBehind = spread * (FrontBaseThreshold + slack / 2) + room + cop.behaviorThresholdJitter;

    // Remembers the overtaking, so CloseIn runs once each time the cop falls back and not on every
    // step behind the player.
    if (behind < 0) cop.passedPlayerAfterLock = true;
    if (-behind > furthestAhead) Coast(cop, kCoasting);
    // This may follow the line above in the same step, which leaves 0.98 * 0.7 = 0.686 of the
    // speed.
    if (behind < 0 && Cops::Distance(cop, *playerCar) > kFarAhead) Coast(cop, kHardCoasting);
    if (cop.passedPlayerAfterLock && behind > furthestBehind) {
        cop.passedPlayerAfterLock = false;
        CloseIn(cop, player, behind, PoliceRules::TierAt(spawnedCopLevel));
    }
}

// Whether it is still fit for the chase, and whether it calls for help.
void GamePlayManager::ReviewCop(IngameCars& cop) {
    CarController& controller = *cop.controller;
    const float distance = Cops::Distance(cop, *playerCar);
    if (distance > kFarAhead && cop.X() > playerCar->X()) Cops::Press(cop, Pedal::Brake);

    const int hitLimit = PoliceRules::HitLimit(spawnedCopLevel, maxAllowedTier);
    const bool beaten = controller.PolicarHit >= hitLimit;
    ShowDamage(controller, beaten && spawnedCopLevel > 0);
    // The exchange makes the braking a single event. From the next step on, DriveCops no longer
    // drives this cop.
    if (beaten && !std::exchange(cop.policeDeactivated, true)) {
        controller.StopHumanThrottle();
        Cops::Press(cop, Pedal::Brake);
    }

    if (cop.spawnedLevel == spawnedCopLevel) {
        // The last argument is true for a cop more than 20 units away, and also when at most one
        // cop is active.
        UpdatePoliceChase(controller, hitLimit, distance > kOutOfReach || activeCopCount <= kLoneCop);
    } else if (cop.spawnedLevel < spawnedCopLevel) {
        // A cop from a lower heat level is retired: it loses the throttle, the siren and its text.
        cop.policeDeactivated = true;
        controller.accelerator = false;
        Cops::Silence(cop);
    }
}

void GamePlayManager::SlowPoliceCar(const CarController& police, float playerTopSpeed) {
    for (const CarRecord& cop : policeCarsList) {
        if (cop->controller != &police) continue;
        // Takes away part of the cop's lead in top speed: 200 against 180 with a factor of 0.5
        // loses 10 and leaves 190. The escape speed is the floor.
        const float lost = (cop->currentTopSpeed - playerTopSpeed) * cop->reductionFactor;
        cop->car->topspeed = cop->currentTopSpeed = std::max(cop->escapeSpeed, cop->currentTopSpeed - lost);
    }
}

// During an attack the traffic behind the player stops to let the police through.
void GamePlayManager::ClearTrafficForPolice() {
    for (const CarRecord& record : ingameCarsLst) {
        if (record->isEnemy) continue;
        const bool yields = attackMode && record->X() < playerCar->X();
        // The flag tells which cars were already held, so a car is given the throttle once on
        // release and those that were not held are left alone.
        const bool yielded = std::exchange(record->controller->chasingOverride, yields);
        if (yields || yielded) Cops::Press(*record, yields ? Pedal::Brake : Pedal::Throttle);
    }
}

// Moves the leading cop to the back when a slow player has had no cop just ahead for long enough.
// Any cop just ahead, or a faster player, starts the timer afresh.
void GamePlayManager::RotateFrontCopIfNeeded() {
    if (HeatzoneCooldown || Time::Now() - lastRespawnTime < respawnCooldown) return;
    const auto lead = [&](const CarRecord& cop) { return cop->X() - playerCar->X(); };
    const auto justAhead = [&](const CarRecord& cop) { return lead(cop) > 0 && lead(cop) <= HalfScreen() + 1; };
    if (policeCarsList.empty() || playerCar->controller->carSpeedInKmph > playerSlowKmphThreshold ||
        std::ranges::any_of(policeCarsList, justAhead)) {
        frontNoMeetTimer = 0;
        return;
    }
    frontNoMeetTimer += Time::Delta();
    if (frontNoMeetTimer < frontNoMeetDuration) return;
    frontNoMeetTimer = 0;

    // The list cannot be empty here, as max requires, because an empty one returned above.
    const CarRecord front = std::ranges::max(policeCarsList, {}, lead);
    // Checked before the cooldown is stamped, so a cop that is not ahead does not use it up.
    if (lead(front) <= 0) return;
    lastRespawnTime = Time::Now();
    RestartTask(frontCopRoutine, RespawnFrontCopToBack(front));
}

// The record is taken by value, so it outlives its removal from the list: its level is read a
// frame later.
Task GamePlayManager::RespawnFrontCopToBack(CarRecord frontCop) {
    constexpr float kNearest = 110, kFurthest = 118, kSettleSeconds = 0.2f;

    RemoveCops([front = frontCop.get()](const IngameCars& cop) { return &cop == front; });
    co_await NextFrame();
    const CarRecord cop = PoliceSpanner(frontCop->spawnedLevel);
    // No replacement came, so the chase goes on without the removed cop.
    if (!cop) co_return;
    const Vec3 player = playerCar->Position();
    // The lane nearest to the player's height. The lane index and the position below are both set
    // from it, so that they agree.
    cop->tac = std::ranges::min(track, {}, [&](const Track& lane) { return std::abs(lane.trackPosition.y - player.y); });
    cop->controller->currentLine = Extension::findIndex(track, cop->tac);
    cop->carPlaceIngame->SetPosition({player.x - Random::Range(kNearest, kFurthest), cop->tac.trackPosition.y, 0});
    Cops::Press(*cop, Pedal::Throttle);
    co_await NextFrame();

    co_await ApproachAndStopPolice(cop);
    co_await Seconds(kSettleSeconds);
    // Checked again after the wait, since the cop may have been taken off the road meanwhile.
    if (!Cops::IsOnTheRoad(*cop)) co_return;
    Cops::Press(*cop, Pedal::None);
    // Leaves it like a newcomer: DriveCops sets it chasing once the player is level or ahead, and
    // it has to fall behind the catch line again before it swings around them.
    cop->policeDeactivated = cop->chasing = cop->chasingLocked = false;
}

Task GamePlayManager::ApproachAndStopPolice(CarRecord cop) {
    constexpr float kAlongside = 6, kLongestSeconds = 12, kApproachRpm = 3000, kBrakingSeconds = 0.9f;

    // Cars pass through each other, so it brakes early enough to come to a stop behind the player, not inside.
    const auto stopsIn = [&] { return cop->controller->vehicleSpeed * kBrakingSeconds / 2; };
    const float giveUpAt = Time::Now() + kLongestSeconds;
    // Losing its speed evenly over 0.9 seconds, a car covers 0.45 of its speed in units. At 20
    // units a second that is 9, so braking starts 15 units away. The time limit ends the approach
    // to a player who cannot be caught.
    while (Cops::IsOnTheRoad(*cop) && Cops::Distance(*cop, *playerCar) > kAlongside + stopsIn() &&
           Time::Now() < giveUpAt) {
        cop->controller->engineRPM = cop->controller->wheelRpm = kApproachRpm;
        Cops::Press(*cop, Pedal::Throttle);
        co_await NextFrame();
    }
    if (!Cops::IsOnTheRoad(*cop)) co_return;

    const float speed = cop->controller->vehicleSpeed, since = Time::Now();
    for (float left = 1; left > 0 && Cops::IsOnTheRoad(*cop);) {
        // The ends are reversed, so it runs from 1 down to 0: after 0.3 of the 0.9 seconds it is
        // two thirds.
        left = InverseLerp(since + kBrakingSeconds, since, Time::Now());
        // Taken from the speed at the start of braking, so it falls in a straight line, as the
        // distance above assumes. The revs are scaled from their last value and drop faster.
        cop->controller->vehicleSpeed = left * speed;
        cop->controller->engineRPM *= left;
        Cops::Press(*cop, Pedal::Brake);
        co_await NextFrame();
    }
}

}  // namespace zv
