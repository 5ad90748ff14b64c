// Moves the race camera after a car. It runs on real time, so it stays smooth in slow motion.
#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace zv {

class CarController;

class CameraMovement : public Component {
public:
    static constexpr float kLockedOn = 1000;      // A following speed with no lag.
    static constexpr Vec2 kRoadOffset{0, 2.63f};  // Keeps the car clear of the dashboard.

    // Raised in this order once the camera has moved.
    static inline Event<float> movementDel;  // With this frame's step along the road.
    static inline Event<> updateOnCameraIcones;

    void Bind(Binder& bind) override;

    // Locks on to another subject, gliding over from the present view by `rate` shares of the way a second.
    void CutTo(const Ref<Node>& subject, Vec2 newOffset, float rate);
    void OnGearChange(float roadSpeed) { speeds = {roadSpeed, roadSpeed}; }

    Ref<Node> player;  // What it follows.
    Ref<CarController> playerController;
    Vec2 offset{0};
    float cameraFollowingSpeed = 0;
    float shake = 0;  // Added to the height after following.
    float speed = 0;  // The last frame's step along the road.

private:
    void Update() override;
    void LateUpdate() override;
    Vec2 Target() const;

    // It looks ahead by a fixed amount, further under nitrous, and runs on a little while the car slows.
    float rangingOffset = 0, nosPresedSpeed = 0, acelerationBrakeOffsetMult = 2;
    float nosForwardOffset = 0, totalRangingOffset = 0;
    float acceleration = 0;         // Smoothed loss of speed per frame.
    std::array<float, 2> speeds{};  // Of the last frame and of this one.
    Vec2 slack{0};                  // What is left of the last cut.
    float cutRate = 0;
    float appliedShake = 0;
};

}  // namespace zv
