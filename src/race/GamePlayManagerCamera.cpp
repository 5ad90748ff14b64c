// The zoom, shake and blur of the race camera, and the player's camera settings.
#include "cars/CarController.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "race/GamePlayManager.h"
#include "race/RaceKind.h"
#include "race/camera/CameraMovement.h"
#include "race/camera/SnapShotCamera.h"

namespace zv {
namespace {

constexpr float kSmallestCar = 0.5f, kLargestCar = 1.5f;  // The sliders run from these to 1.
constexpr float kFarLaneSettingInJapan = 0.8f;

constexpr float kCloseUpFrom = 0.92f;  // Of the strip.
constexpr float kCloseUpSize = 4, kCloseUpHeight = 1, kCloseUpRate = 2;
// About 12.7 swings a second, as 80 is divided by 2π.
constexpr float kShakeRadiansPerSecond = 80;

// On real time, so that the camera settles during a pause too.
void Ease(float& value, float target, float rate) {
    value = Lerp(value, target, Time::RealDelta() * rate);
}

}  // namespace

void GamePlayManager::BindFraming(Binder& bind) {
    bind.Field("cameraMovement", cameraMovement);
    bind.Field("snapShotCamera", snapShotCamera);
    bind.Field("cameraAnimator", cameraAnimator);
    bind.Field("vehicleSpeedRangeForZooming", vehicleSpeedRangeForZooming);
    bind.Field("cameraZoomingRange", cameraZoomingRange);
    bind.Field("minCarsize", minCarsize);
    bind.Field("maxCarsize", maxCarsize);
    bind.Field("fovenable", fovenable);
    bind.Field("nearLaneDrop", nearLaneDrop);
    bind.Field("minslider", minslider);
    bind.Field("maxslider", maxslider);
    bind.Field("cameratoggle", cameratoggle);
}

void GamePlayManager::PrepareCamera() {
    cameraCurrentOrthoSize = Camera::Main()->orthographicSize;
    SetBlur(false);
    // The inverse of ReadCameraSettings, which reads the sliders back every frame: a smallest size
    // of 0.75 puts the slider at 0.5, which reads back as 0.75. On the Japanese map the bound
    // value is passed over, and 0.8 on the slider gives 0.9.
    minslider->SetValue(RaceKind::IsOnJapanMap() ? kFarLaneSettingInJapan : InverseLerp(kSmallestCar, 1, minCarsize));
    maxslider->SetValue(InverseLerp(1, kLargestCar, maxCarsize));
    cameratoggle->SetOn(fovenable);
}

void GamePlayManager::ReadCameraSettings() {
    minCarsize = Lerp(kSmallestCar, 1, minslider->GetValue());
    maxCarsize = Lerp(1, kLargestCar, maxslider->GetValue());
    fovenable = cameratoggle->IsOn();
    if (RaceKind::IsStreet() && IsPaused()) UpdateSortingLayer();  // Shows what the sliders do.
}

void GamePlayManager::FixCameraSize(float size, float rate) {
    // Turns off the zoom by speed, so ChangeCameraSize eases to this size instead; the close-up at
    // the end of a strip still comes first.
    cameraResizeable = false;
    cameraSize = size;
    camerazoomingSpeed = rate;
}

void GamePlayManager::ChangeCameraSize() {
    float& size = Camera::Main()->orthographicSize;
    if (RaceKind::IsDragLike() && ProgressOf(*playerCar) > kCloseUpFrom) {
        // Replaces the base size too, so any later zoom by speed is worked out from the close-up.
        cameraCurrentOrthoSize = kCloseUpSize;
        Ease(size, kCloseUpSize, kCloseUpRate * camerazoomingSpeed);
        Ease(cameraMovement->offset.y, kCloseUpHeight, kCloseUpRate);
    } else if (cameraResizeable) {
        // Halfway through the speed range, a zooming range of 1 to 1.4 gives 1.2, and a base size
        // of 5 then aims for 6.
        const float pace = InverseLerp(vehicleSpeedRangeForZooming.x, vehicleSpeedRangeForZooming.y,
                                       playerCar->controller->vehicleSpeed);
        Ease(size, Lerp(cameraZoomingRange.x, cameraZoomingRange.y, pace) * cameraCurrentOrthoSize, camerazoomingSpeed);
    } else {
        Ease(size, cameraSize, camerazoomingSpeed);
    }
    if (RaceKind::IsStreet()) {
        // Uses the size just eased above. With a drop of 0.5, a size of 6 and a player 1 unit
        // above the last lane, the offset is 3 - 1 = 2; subtracting the player's height cancels
        // out which lane they drive in.
        const float aboveNearLane = playerCar->Position().y - track.back().trackPosition.y;
        cameraMovement->offset.y = nearLaneDrop * size - aboveNearLane;
    }
}

void GamePlayManager::PlayCameraRamming(float magnitude, float duration) {
    // A new shake replaces the one in progress, so two never write the offset in turn.
    RestartTask(cameraRammingRoutine, ShakeCamera(magnitude, duration));
}

Task GamePlayManager::ShakeCamera(float magnitude, float duration) {
    // The swing fades in a straight line: at half the duration its limit is half the magnitude. A
    // duration of zero skips the loop, and with it the division.
    for (float elapsed = 0; magnitude > 0 && elapsed < duration; elapsed += Time::Delta()) {
        cameraMovement->shake = (1 - elapsed / duration) * std::sin(kShakeRadiansPerSecond * elapsed) * magnitude;
        co_await NextFrame();
    }
    cameraMovement->shake = 0;
}

void GamePlayManager::SetBlur(bool on) {
    Camera::Main()->blur = on;
}

}  // namespace zv
