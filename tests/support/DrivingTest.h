// The fixture of tests that drive real cars on a bare road.
#pragma once

#include "app/ProvingGround.h"
#include "cars/CarFactory.h"
#include "cars/CarManagement.h"
#include "cars/DrivingRules.h"
#include "engine/input/Input.h"
#include "support/GameTest.h"

namespace zv {

class DrivingTest : public GameTest {
protected:
    DrivingTest() { Scenario::GivePlayer(); }

    static CarPtr Stock(CarModel model = Scenario::kStarterCar) { return CarFactory::GetPresetCarClone(model); }

    CarController& Player(CarPtr car = Stock(), int lane = 0) {
        return road.Place(std::move(car), {.isActivePlayer = true}, lane);
    }
    // Under way in that gear, the engine matched to the road.
    static void Roll(CarController& car, int gear, float kmph) {
        car.currentGear = gear;
        car.currentGearTemp = 0;
        car.carSpeedInKmph = kmph;
        car.vehicleSpeed = kmph * DrivingRules::kUnitsPerKmph;
    }

    ProvingGround road;
};

}  // namespace zv
