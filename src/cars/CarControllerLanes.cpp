// Changing lanes, and how traffic and the police choose theirs.
#include "cars/CarController.h"
#include "cars/CarSoundManager.h"
#include "cars/DrivingRules.h"
#include "cars/RaceLink.h"
#include "core/state/GameData.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace zv {
namespace {

// Moves the car between lanes and picks lanes for the cars that drive themselves. ChangeLine
// changes currentLine at once, and SwitchLine then slides the body across, so the lane number runs
// ahead of the position. Automated cars look along the road with rays: police in attack mode try
// to box the player in, and otherwise a car overtakes what is ahead. Two timers,
// nextLaneChangeTime and policeLaneChangeTime, space out these moves, while the player's swipes
// are not held back by them.
constexpr float kInLane = 0.05f;  // World units from its centre.
constexpr float kPauseAfterRevert = 1;

// Scans start clear of the car's own collider, and high enough to meet another's.
constexpr float kScanClearance = 5, kScanHeight = 1;
constexpr float kLookAhead = 50, kLookAlongLane = 60;
constexpr float kPoliceLookAhead = 40, kPoliceLookAlongLane = 50, kPoliceFollowingGap = 8;
// The order of the values matters: both lie below any real distance, and an empty lane below the
// car's own, so the smallest entry finds an empty lane first.
constexpr float kOwnLane = -1, kEmptyLane = -2;  // In `moveFreeSpaces`.
constexpr float kBlockedRetryShare = 0.4f;
constexpr float kFollowRate = 2, kBackOffRate = 3, kBackOffShare = 0.9f;  // Behind another police car.

Physics::Hit Scan(float x, float y, float reach) {
    return Physics::Raycast({x, y}, {1, 0}, reach);
}

Node* CarOf(const Physics::Hit& hit) {
    return hit && hit.collider->GetNode().tag == "Car" ? &hit.collider->GetNode() : nullptr;
}

// Level 0 waits 1.8 seconds and level 1 waits 1.6; the top level gets 1.2 whatever its number,
// even where there are fewer levels than entries.
float PoliceMoveInterval(const RaceLink::Pursuit& pursuit) {
    constexpr std::array kByLevel{1.8f, 1.6f, 1.2f};  // Seconds.
    return pursuit.level >= pursuit.maxLevel ? kByLevel.back() : kByLevel[ClampInt(pursuit.level, 0, kByLevel.size() - 1)];
}

}  // namespace

int CarController::LaneCount() const {
    return requarements ? int(requarements->track.size()) : 0;
}

void CarController::ChangeLineUp(bool playerSwipe) {
    ChangeLine(-1, playerSwipe);
}

void CarController::ChangeLineDown(bool playerSwipe) {
    ChangeLine(1, playerSwipe);
}

// Moves one lane per call: from lane 0 towards lane 2 the car first goes to lane 1.
void CarController::ChangeLineTowards(int lane) {
    if (lane != currentLine) ChangeLine(lane > currentLine ? 1 : -1, false);
}

void CarController::ChangeLine(int step, bool playerSwipe) {
    // Police keep their own timer, which replaces any cooldown set by a finished or earlier
    // change.
    if (isPolice) nextLaneChangeTime = policeLaneChangeTime;
    if (!playerSwipe && (isChangingLine || Time::Now() < nextLaneChangeTime)) return;
    isCollided = false;
    const int lane = currentLine + step;
    if (lane < 0 || lane >= LaneCount()) return;

    // The old lane is kept so that RevertToPreviousLine can send the car back before it arrives.
    previousLine = std::exchange(currentLine, lane);
    isChangingLine = true;
    lastLaneChangeWasPlayerSwipe = playerSwipe;
    if (isActivePlayer && playerSwipe && !GameData::gameData->gameInitialSettings.tougeRaceTutorialPlayed) {
        LineChangeTrigger.RaiseOnce();
        soundManager->PlayOneShotLaneChange(1);
    }
}

void CarController::SwitchLine() {
    if (!isChangingLine || !requarements || !requarements->isLineSwitchable) return;
    const float target = requarements->track.at(currentLine).trackPosition.y;
    Vec3 position = GetNode().Position();
    // Covers a share of what is left: with a gap of 2, a rate of 5 and 0.02 seconds it moves 0.2.
    // The steps keep shrinking, hence the snap to the centre below.
    position.y = Lerp(position.y, target, DrivingRules::SteeringRate(*car, carSpeedInKmph) * Time::Delta());
    if (std::abs(position.y - target) < kInLane) {
        position.y = target;
        isChangingLine = isCollided = false;
        previousLine = -1;
        // A player's swipe starts no cooldown; any other change, a reverted swipe included, does.
        if (!std::exchange(lastLaneChangeWasPlayerSwipe, false)) nextLaneChangeTime = Time::Now() + laneChangeCooldown;
        soundManager->StopCarBrakeSound();
    }
    GetNode().SetPosition(position);
}

// Works only while a change is under way. Swapping the lanes leaves isChangingLine set, so
// SwitchLine steers back by itself.
void CarController::RevertToPreviousLine() {
    if (!isChangingLine || previousLine < 0 || previousLine == currentLine) return;
    if (Time::Now() - lastRevertTime < revertCooldown) return;
    std::swap(currentLine, previousLine);
    lastRevertTime = Time::Now();
    lastLaneChangeWasPlayerSwipe = false;
    nextLaneChangeTime = Time::Now() + kPauseAfterRevert;
}

// Clears only the general timer; a police car gets its own one back in ChangeLine.
void CarController::ForceClearLaneChangeCooldown(bool forNonPlayerOnly) {
    if (!forNonPlayerOnly || !isActivePlayer) nextLaneChangeTime = 0;
}

// Looks at police cars alone, and by their currentLine, so one still sliding over already counts
// in the lane it is heading for.
bool CarController::WillCollideIfSwitch(int targetLine) const {
    return std::ranges::any_of(RaceLink::PoliceCars(), [&](const Ref<CarController>& police) {
        return police != this && police->currentLine == targetLine &&
               std::abs(police->GetNode().Position().x - GetNode().Position().x) < laneSwitchCollisionX;
    });
}

bool CarController::IsLaneSafe(int targetLine) const {
    return targetLine >= 0 && targetLine < LaneCount() && !WillCollideIfSwitch(targetLine);
}

void CarController::LineChangeing() {
    if (isPolice && RaceLink::CurrentPursuit().attackMode && BoxPlayerIn()) return;
    if (Time::Now() >= nextLaneChangeTime) Overtake();
}

// False when the player is right ahead, which calls for ordinary overtaking.
bool CarController::BoxPlayerIn() {
    const Ref<CarController> player = RaceLink::Player();
    // Returning true while waiting also keeps the car from overtaking in the meantime.
    if (Time::Now() < policeLaneChangeTime || !player) return true;
    const Vec3 position = GetNode().Position();
    const Physics::Hit hit = Scan(position.x + kScanClearance, position.y + kScanHeight, kPoliceLookAhead);
    const CarController* ahead = CarOf(hit) ? CarOf(hit)->Peek<CarController>() : nullptr;
    if (ahead && ahead->isActivePlayer) return false;

    // Close behind another police car it matches that car's speed. If that car is off the throttle
    // too, it also eases towards 90% of the speed, 27 behind a car doing 30, which opens the gap.
    if (ahead && ahead->isPolice && hit.distance <= kPoliceFollowingGap) {
        accelerator = false;
        vehicleSpeed = Lerp(vehicleSpeed, ahead->vehicleSpeed, kFollowRate * Time::Delta());
        if (!ahead->accelerator) vehicleSpeed = Lerp(vehicleSpeed, kBackOffShare * ahead->vehicleSpeed, kBackOffRate * Time::Delta());
        return true;
    }

    float interval = PoliceMoveInterval(RaceLink::CurrentPursuit());
    if (ahead) {
        ChangeLineTowards(ClearestLaneForPolice());
    } else {
        const int neighbour = currentLine + (player->currentLine > currentLine ? 1 : -1);
        if (neighbour < 0 || neighbour >= LaneCount()) return true;
        if (WillCollideIfSwitch(neighbour)) {
            // A blocked lane is tried again sooner: 1.8 seconds become 0.72.
            interval *= kBlockedRetryShare;
        } else {
            ChangeLineTowards(player->currentLine);
        }
    }
    // Set after the move, because ChangeLine reads this timer and would refuse if it already lay
    // ahead.
    policeLaneChangeTime = Time::Now() + interval;
    return true;
}

int CarController::ClearestLaneForPolice() const {
    int best = currentLine;
    // Starts below zero so that even a hit at distance 0 counts as room. Equal room keeps the
    // lower lane, and if police block every other lane the car stays where it is.
    float mostRoom = -1;
    for (int lane = 0; lane < LaneCount(); ++lane) {
        if (lane == currentLine || WillCollideIfSwitch(lane)) continue;
        const Physics::Hit hit = Scan(GetNode().Position().x - kScanClearance, requarements->track[lane].trackPosition.y,
                                      kPoliceLookAlongLane);
        const float room = hit ? hit.distance : std::numeric_limits<float>::max();
        if (room <= mostRoom) continue;
        mostRoom = room;
        best = lane;
    }
    return best;
}

// Reacts once to each car that comes up ahead: takes an empty lane, or else the one with the most room.
void CarController::Overtake() {
    const Vec3 position = GetNode().Position();
    const Node* ahead = CarOf(Scan(position.x + kScanClearance, position.y + kScanHeight, kLookAhead));
    // Forgetting the name once the road is clear lets the same car be overtaken again later.
    if (!ahead) carInfrontName = kNoCar;
    if (!ahead || ahead->name == carInfrontName) return;
    carInfrontName = ahead->name;

    for (int lane = 0; lane < LaneCount(); ++lane) {
        const float y = requarements->track[lane].trackPosition.y + kScanHeight;
        const Physics::Hit hit = Scan(position.x - kScanClearance, y, kLookAlongLane);
        moveFreeSpaces[lane] = lane == currentLine ? kOwnLane : CarOf(hit) ? hit.distance : kEmptyLane;
    }
    const auto [leastRoom, firstWithLeast] = Extension::smallest(moveFreeSpaces);
    // With -1, 30 and -2 the third lane is empty and is chosen. With -1, 30 and 45 the smallest is
    // the car's own lane, so the largest, again the third, is taken.
    ChangeLineTowards(int(leastRoom == kEmptyLane ? firstWithLeast : Extension::biggest(moveFreeSpaces)[1]));
    // Follows the move for the same reason as the police timer, and runs even when the car stayed
    // in its lane.
    nextLaneChangeTime = Time::Now() + laneChangeCooldown;
}

}  // namespace zv
