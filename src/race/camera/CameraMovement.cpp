/*
 * Follows a subject in two steps a frame: Update turns the car's speed and nitrous into a
 * look-ahead, then LateUpdate moves the node towards Target and raises the two events. CutTo
 * changes the subject without a jump by storing the difference in slack, which Update wears down.
 */
#include "race/camera/CameraMovement.h"

#include "cars/CarController.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"

namespace zv {
namespace {

constexpr float kBrakingRate = 0.5f, kNitrousInRate = 3, kNitrousOutRate = 1.3f;
constexpr float kEmptyTank = 0.01f;

}  // namespace

void CameraMovement::Bind(Binder& bind) {
    bind.Field("offset", offset);
    bind.Field("rangingOffset", rangingOffset);
    bind.Field("nosPresedSpeed", nosPresedSpeed);
    bind.Field("acelerationBrakeOffsetMult", acelerationBrakeOffsetMult);
}

void CameraMovement::CutTo(const Ref<Node>& subject, Vec2 newOffset, float rate) {
    cutRate = rate;
    player = subject;
    offset = newOffset;
    cameraFollowingSpeed = kLockedOn;
    // Must follow the new subject and offset: it makes Target equal the camera's present position,
    // so the view starts from where it is.
    slack += Vec2(GetNode().Position()) - Target();
}

void CameraMovement::Update() {
    const float dt = Time::RealDelta();
    // Comes before the return, so a cut glides home even without a controller.
    slack = Lerp(slack, Vec2(0), dt * cutRate);
    if (!playerController) return;
    speeds = {speeds[1], playerController->vehicleSpeed};
    // Positive while the car slows: from 30 to 28 feeds in 2, which pushes the view forward.
    acceleration = Lerp(acceleration, speeds[0] - speeds[1], dt * kBrakingRate);

    const bool boosting = playerController->nos && playerController->noslimit > kEmptyTank;
    nosForwardOffset = boosting ? Lerp(nosForwardOffset, nosPresedSpeed, dt * kNitrousInRate)
                                : Lerp(nosForwardOffset, 0, dt * kNitrousOutRate);
    totalRangingOffset = rangingOffset + nosForwardOffset;
}

Vec2 CameraMovement::Target() const {
    const Vec2 lookAhead{totalRangingOffset + acelerationBrakeOffsetMult * acceleration, 0};
    return Vec2(player->Position()) + offset + lookAhead + slack;
}

void CameraMovement::LateUpdate() {
    if (player) {
        const Vec3 before = GetNode().Position();
        // Last frame's shake is taken off the height first, or it would leak into the following
        // and pile up.
        const Vec2 after =
            Lerp(Vec2(before.x, before.y - appliedShake), Target(), Time::RealDelta() * cameraFollowingSpeed);
        appliedShake = shake;
        GetNode().SetPosition({after.x, after.y + shake, before.z});
        speed = after.x - before.x;
    }
    movementDel(speed);
    updateOnCameraIcones();
}

}  // namespace zv
