// Makes every car that the player does not own: opponents, traffic, customers' cars, police and rivals.
#pragma once

#include "core/model/Car.h"
#include "engine/base/Event.h"

namespace zv {

class Rival;

// Keeps no state: every call reads the live `GameData`. Cars are clones with parts of their own, unless a caller asks
// for the stock definition itself.
class CarFactory {
public:
    // Opponents to suit the player's car and progress. Their `topspeed` is final: do not recompute their specs.
    static CarPtr GetCarWithCarTopSpeedDrag(Car& player);  // Online drag races too.
    static CarPtr GetCarWithCarTopSpeedTouge(Car& player);
    static CarPtr GetCarUsingLevelBarSpeedRange(const Car& player);
    // A random stock car from the nearest classes that together hold more than `count` possible opponents.
    static CarPtr GetCarAccordingToClass(CarClass carClass, int count);
    static void GetRival(Rival& rival);  // Gears the rival's own car to the rival's speed.

    // Traffic. `GetRandomCar` picks a model when `car` is empty, then gives it random parts.
    static void GetRandomCar(CarPtr& car);
    static CarPtr GetRandomPresetCarClone();
    static void FillInNewRandomCar(Car& car, bool visual, bool performance);
    static void FillWithRandomVisual(Car& car);
    static void FillWithRandomPerformance(Car& car);

    // Stock cars. A failure is logged and gives none.
    static CarPtr GetCarByType(CarModel type, bool clone);
    static CarPtr GetPresetCarClone(CarModel type) { return GetCarByType(type, true); }
    static CarPtr GetPoliceCar(int tier);  // 0..2.
    static CarPtr GetCarForDelivery(bool clone);
    static CarPtr GetMySelectedCar();

    // Fines. The car in question stands in slot `PayoutStates::impoundedCarIndex`, else in the selected slot.
    static bool IsFineDue();  // Ask before charging.
    static void ReleaseCar();
    static inline Event<> CarReleased;  // The garage and its parking lots refresh on this.
};

}  // namespace zv
