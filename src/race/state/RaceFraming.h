// How the camera frames a race. Sizes are half the view's height, in world units.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

class Animator;
class CameraMovement;
class Slider;
class SnapShotCamera;
class Toggle;

struct RaceFraming {
    Ref<CameraMovement> cameraMovement;
    Ref<SnapShotCamera> snapShotCamera;
    Ref<Animator> cameraAnimator;
    TaskHandle cameraRammingRoutine;

    bool cameraResizeable = false;  // The size follows the speed; otherwise it eases to `cameraSize`.
    float cameraSize = 0;
    float cameraCurrentOrthoSize = 0;  // What the speed zoom scales.
    float camerazoomingSpeed = 2;
    Vec2 vehicleSpeedRangeForZooming{0}, cameraZoomingRange{1};  // Road speeds, and the factors at those speeds.

    // Perspective in street races, which the player may adjust: the size of a car in the far and in the near lane.
    float minCarsize = 1, maxCarsize = 1;
    bool fovenable = false;  // The zoom follows the size of the player's car.
    // The nearest lane stays this share of the size below the middle, so that no lane is ever behind the dashboard.
    float nearLaneDrop = 0;
    Ref<Slider> minslider, maxslider;
    Ref<Toggle> cameratoggle;
};

}  // namespace zv
