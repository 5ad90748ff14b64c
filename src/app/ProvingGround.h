// A bare road on which tests and benchmarks drive real cars without a race around them.
#pragma once

#include <functional>
#include <memory>

#include "cars/CarController.h"
#include "core/model/Car.h"

namespace zv {

class ProvingGround {
public:
    static constexpr float kQuarterMile = 885;  // World units.
    static constexpr float kLaneWidth = 1.9f;

    explicit ProvingGround(int lanes = 3);

    // Ready to drive, in first gear; the player's car hears the keys and touches.
    CarController& Place(CarPtr car, CarRole role, int lane = 0, float x = 0);

    // Launches on warm tyres and shifts at the best moments; gives the seconds to the line. `frame` runs one frame.
    float DriveQuarterMile(CarController& player, const std::function<void()>& frame);
    // Holds launch control on warm tyres up to the limiter, and lets go of the brake; the throttle stays down.
    void Launch(CarController& player, const std::function<void()>& frame);

    const std::shared_ptr<CarControllerRequarements> race = std::make_shared<CarControllerRequarements>();

private:
    int placed = 0;
};

}  // namespace zv
