// What happens when two cars touch. Both get the call, and each does its own part.
#include "cars/CarController.h"
#include "cars/CarSoundManager.h"
#include "cars/DrivingRules.h"
#include "cars/RaceLink.h"
#include "core/AudioManager.h"
#include "core/state/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace zv {
namespace {

// Height differences up to this count as the same lane, so small offsets do not turn a rear
// contact into a side contact.
constexpr float kSameLane = 0.01f;  // World units of height.

// The speed differences, in world units a second, at which each effect is at its strongest.
constexpr float kWorstEngineHit = 120, kHardestShove = 50, kWorstCargoHit = 100;
constexpr float kStrongestShake = 600, kStrongestPoliceShake = 220, kLongestJolt = 300;

// From the softest contact to the hardest.
constexpr Vec2 kEngineDamage{0.2f, 1};
constexpr Vec2 kRearShare{0.9f, 0.5f}, kSideShare{0.9f, 0.7f}, kWheelShare{0.95f, 0.7f};  // Of the speed, left.
constexpr Vec2 kPushBack{0.05f, 0.4f};  // World units.
constexpr Vec2 kJoltSeconds{0.18f, 1.2f}, kJoltSize{0.18f, 2};

constexpr float kJoltPerSpeed = 0.012f;
constexpr float kPoliceShakeGain = 1.5f, kPoliceShakeCurve = 0.9f, kNewShakeShare = 0.7f;
constexpr float kRearEndKick = 1.2f;
constexpr float kSideSwipeShare = 0.97f;
constexpr float kCargoSideDamage = 0.25f, kCargoHeadOnDamage = 0.75f;
constexpr float kPileUpReach = 60;  // Police cars this near slow down with the player.

// Picks a value between the softest (x) and hardest (y) ends of a range.
float Between(Vec2 ends, float share) {
    return Lerp(ends.x, ends.y, share);
}

void Shake(Animator& camera, float strength) {
    camera.SetFloat("shakeStrength", strength);
    camera.SetTrigger("shake");
}

// A repeated hit restarts the timer at its full length. FixedUpdate does the slowing while the
// flag is set.
void BeginSlowDown(CarController& car) {
    car.slowingDown = true;
    car.slowTimer = car.slowDuration;
}

}  // namespace

// Offsets are seen from this car: positive x means that the other is ahead. The speed difference
// is taken before Shove alters any speed, so the later steps judge the impact as it was on
// contact.
void CarController::OnTriggerEnter(Collider& collider) {
    CarController* other = collider.GetNode().Peek<CarController>();
    if (!other || !isSetUp || !other->isSetUp) return;
    const Vec2 offset = other->GetNode().Position() - GetNode().Position();
    const float speedDifference = std::abs(vehicleSpeed - other->vehicleSpeed);

    // The player's engine suffers only from hitting a car ahead, and at most once per cooldown. A
    // difference of 60 costs 0.2 + 0.5 * 0.8 = 0.6 health.
    if (isActivePlayer && offset.x > 0 && Time::Now() - lastCollisionTime >= collisionCooldown) {
        const float damage = Between(kEngineDamage, speedDifference / kWorstEngineHit);
        car->engineHealth = Clamp(car->engineHealth - damage, 0, 100);
        lastCollisionTime = Time::Now();
    }
    // A car caught in mid-change goes back to its lane, and the other may change lanes at once.
    // The early return skips the shove, crash sound and police report; isCollided stops a second
    // contact from reverting again.
    if (!isenemy && isChangingLine && std::abs(offset.y) > kSameLane && !isCollided) {
        isCollided = true;
        RevertToPreviousLine();
        other->nextLaneChangeTime = 0;
        return;
    }
    if (!isenemy && !isPolice) Shove(*other, offset, speedDifference);
    if (isPolice && other->isActivePlayer && other->isChangingLine && !isChangingLine) TakeSideSwipe(*other);
    if (!isActivePlayer) return;

    soundManager->PlayCrash();
    other->isPolice ? HitPolice(offset.x < 0, speedDifference) : HitCivilian(offset, speedDifference);
}

// Acts on the other car according to where it is: beside, ahead or behind. Police are not slowed
// here, but one ahead still gets the kick. At a difference of 25 the force is 0.5, so a car beside
// keeps 0.8 of its speed, and one behind keeps 0.7 and is moved back 0.225 units.
void CarController::Shove(CarController& other, Vec2 offset, float speedDifference) {
    const float force = Clamp01(speedDifference / kHardestShove);
    const float wheelShare = Between(kWheelShare, force);
    if (std::abs(offset.y) > kSameLane) {
        if (!other.isPolice) other.ScaleSpeeds(Between(kSideShare, force), wheelShare);
    } else if (offset.x > 0) {
        if (accelerationPressed) accelerator = false;
        other.engineRPM *= kRearEndKick;
        other.wheelRpm *= kRearEndKick;
    } else if (offset.x < 0 && !other.isPolice) {
        other.ScaleSpeeds(Between(kRearShare, force), wheelShare);
        other.GetNode().Translate({-Between(kPushBack, force), 0, 0});
    }
}

// Revs stop at idle and the speeds at zero, so repeated hits cannot stall the engine or reverse
// the car.
void CarController::ScaleSpeeds(float share, float wheelShare) {
    vehicleSpeed = std::max(vehicleSpeed * share, 0.f);
    engineRPM = std::max(engineRPM * share, DrivingRules::kIdleRpm);
    wheelRpm = std::max(wheelRpm * wheelShare, 0.f);
}

// Runs on the police car, with a fixed loss of 3 percent however hard the contact.
void CarController::TakeSideSwipe(const CarController& player) {
    ScaleSpeeds(kSideSwipeShare, kSideSwipeShare);
    ++PolicarHit;
    RaceLink::SlowPoliceCar(*this, player.car->topspeed);
    PlayClip("Crash");
}

// Also covers the opponent, since it is called for any car that is not police.
void CarController::HitCivilian(Vec2 offset, float speedDifference) {
    if (requarements && requarements->cameraAnimator) {
        Shake(*requarements->cameraAnimator, Clamp01(speedDifference / kStrongestShake));
    }
    const bool sideOn = std::abs(offset.y) > std::abs(offset.x);
    // At a difference of 50 a side contact gives 0.5 * 0.25 = 0.125 and a head-on one 0.375. Equal
    // offsets count as head-on.
    RaceLink::DamageDelivery(Clamp01(speedDifference / kWorstCargoHit) * (sideOn ? kCargoSideDamage : kCargoHeadOnDamage));
}

void CarController::HitPolice(bool fromBehind, float speedDifference) {
    ApplyCollisionCameraShake(speedDifference);
    RaceLink::ReportPoliceContact();
    PlayClip("Crash");
    BeginSlowDown(*this);
    if (fromBehind) slowingDownBack = true;
    // Measured from the player, so the police car that was hit slows down too if it is within
    // reach.
    for (const Ref<CarController>& police : RaceLink::PoliceCars()) {
        if (glm::distance(police->GetNode().Position(), GetNode().Position()) <= kPileUpReach) BeginSlowDown(*police);
    }
}

void CarController::ApplyCollisionCameraShake(float speedDifference) {
    if (requarements && requarements->cameraAnimator) {
        Animator& camera = *requarements->cameraAnimator;
        const float force = std::pow(Clamp01(speedDifference / kStrongestPoliceShake), kPoliceShakeCurve);
        // Blends with the strength already set, so contacts build up: two of the hardest hits from
        // rest give 0.7, then 0.91.
        Shake(camera, Lerp(camera.GetFloat("shakeStrength"), Clamp01(kPoliceShakeGain * force), kNewShakeShare));
    }
    // Needs no animator. A difference of 100 gives a jolt of size 1.2 for 0.18 + 1.02 / 3 = 0.52
    // seconds.
    RaceLink::JoltCamera(Clamp(speedDifference * kJoltPerSpeed, kJoltSize.x, kJoltSize.y), Between(kJoltSeconds, speedDifference / kLongestJolt));
}

}  // namespace zv
