// A car: its model, body, fitted parts and drivetrain, and the specifications that follow from them.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/model/Body.h"
#include "core/model/Gears.h"
#include "core/model/PartKinds.h"
#include "engine/animation/Curve.h"

namespace zv {

class Car;
class Decal;
using CarPtr = std::shared_ptr<Car>;

// Stock cars are templates: whatever is raced or tuned is a `Clone`. A plain copy shares the body and the parts.
class Car {
public:
    using CarParts = zv::CarParts;
    using CarClass = zv::CarClass;
    using CarType = CarCategory;

    // clang-format off
    static constexpr std::array AllParts{
        CarParts::Brake, CarParts::ECU, CarParts::Engine, CarParts::Exhaust, CarParts::InterCooler, CarParts::Nos,
        CarParts::Pistons, CarParts::Suspension, CarParts::Turbo, CarParts::Front_Bumber, CarParts::Front_Fender,
        CarParts::Hood, CarParts::Intake, CarParts::Mirror, CarParts::Rear_Bumber, CarParts::Rear_Fender,
        CarParts::Rims, CarParts::Skirt, CarParts::Spoiler, CarParts::Wheel, CarParts::CoolingSystem,
        CarParts::Camshaft, CarParts::FuelSystem, CarParts::FlameThrower};
    static constexpr std::array performance{
        CarParts::Brake, CarParts::ECU, CarParts::Engine, CarParts::Exhaust, CarParts::InterCooler, CarParts::Nos,
        CarParts::Pistons, CarParts::Suspension, CarParts::Turbo, CarParts::CoolingSystem, CarParts::Camshaft,
        CarParts::FuelSystem};
    static constexpr std::array visual{
        CarParts::Front_Bumber, CarParts::Front_Fender, CarParts::Hood, CarParts::Intake, CarParts::Mirror,
        CarParts::Rear_Bumber, CarParts::Rear_Fender, CarParts::Rims, CarParts::Skirt, CarParts::Spoiler,
        CarParts::Wheel, CarParts::FlameThrower};
    // clang-format on
    static constexpr const auto& performanceParts = performance;

    static constexpr float kFullHealth = 100;

    static bool IsPerformance(CarParts kind);

    // With a body, parts and gears of its own.
    CarPtr Clone() const;

    // Slots. A kind without a slot reads as empty and ignores changes.
    PartPtr Slot(CarParts kind) const;
    PartPtr GetPart(CarParts kind) const;  // As `Slot`, for the performance kinds only.
    PartList GetAllParts() const;          // The filled slots, in kind order.
    void AddPart(PartPtr part);            // Fits this very object.
    void RemovePart(const CustPart& part) { ClearSlot(part.part); }
    void ClearSlot(CarParts kind);
    bool DoHavePart(const CustPart& part) const;  // A part of that kind and catalogue number is fitted.

    // The slots whose parts have fields of their own; null when empty.
    template <class Kind>
    Kind* Fitted() const {
        return static_cast<Kind*>(slots[static_cast<std::size_t>(Kind::kKind)].get());
    }
    Engine* engine() const { return Fitted<Engine>(); }
    Brake* brake() const { return Fitted<Brake>(); }
    Suspension* suspension() const { return Fitted<Suspension>(); }
    Nos* nos() const { return Fitted<Nos>(); }
    Turbo* turbo() const { return Fitted<Turbo>(); }
    CoolingSystem* coolingSystem() const { return Fitted<CoolingSystem>(); }
    FlameThrower* flameThrower() const { return Fitted<FlameThrower>(); }

    // Paints the body and every paintable part.
    void ChangeAllColour(Color colour);

    // Specifications. Run `CalculateAllSpecs` after changing parts or gears; nothing else does.
    void CalculateAllSpecs();
    void SetBasic();  // The values of the garage's placeholder car.
    void CopyPerformanceFrom(const Car& source, float nerf);
    void SetGears(const Car& reference);  // Gears to suit the player's win count.

    // Rating. Setting either one derives the class.
    float Rank() const { return rank; }
    void SetRank(float rating);
    float CarClassRank() const { return carClassRank; }  // Position inside the class's band.
    void SetCarClassRank(float rating);

    // Identity.
    CarModel type = CarModel::AMG_GT;
    CarType carType = CarType::Tuner;
    CarClass carClass = CarClass::F;
    std::string carName;
    int price = 0;    // Diamonds.
    int xpPoint = 0;  // Experience for buying it.

    // Condition.
    bool carBuildingInProgress = false;
    bool serviceInProgress = false;
    bool isImpounded = false;
    int policeFine = 0;
    float engineHealth = 0;  // 0..100.

    // Looks.
    std::shared_ptr<Body> body;
    std::shared_ptr<Decal> decal;
    float _rimLightValue = 0;
    bool stockTyre_13Inch = false;
    PrefabPtr HUD;  // One of the model's catalogue dashboards.
    PrefabPtr sirenLightPrefab, ImpoundIcon;
    Vec2 sirenLightOffset{0, 0};

    // Drivetrain.
    Gears gearSet;
    float finalDriveValue = 0;
    float gearShiftDelay = 0;  // Seconds.
    Vec2 shiftWindow{0};       // Rpm below the limit at which the perfect shift's window begins and ends; 0 keeps the template's.
    bool frontWheelDrive = false, backWheelDrive = false, allWheelDrive = false;
    bool electricVehicle = false;
    float topSpeedEV = 0, minTorqueEv = 0, maxTorqueEv = 0;
    Curve torqueModifier, torqueRoll;  // Over rpm / MaxRPM: share of the gear's torque, and body squat.
    float laneChangeSpeed = 5;
    float accelerationSpeed = 0, suspensionToughness = 0, grip_ = 0;
    float minWeight = 0, maxWeight = 0;

    // What the dyno draws.
    Curve torqueCurve, hpCurve;
    float topHp = 0, topTq = 0, bottomHp = 0, bottomTq = 0;

    // Computed: bases, sums of the fitted parts' bonuses, and the top speed in km/h.
    float power_ = 0, speed_ = 0, weight_ = 0, suspensionSpring_ = 0;
    float power = 0, speed = 0, weight = 0, suspensionSpring = 0, grip = 0;
    float torqueIncPercent = 0, brakeForceIncPercent = 0;
    float topspeed = 0;

    // Sound.
    PrefabPtr carSoundPrefab, carHornPrefab, carShiftSoundPrefab, carBrakeSoundPrefab, carSironSound;
    PrefabPtr linechangeSoundPrefab;
    float pitch = 1, aggressiveness = 1, soundvolume = 1;

private:
    std::array<PartPtr, kCarPartsCount> slots;  // By kind.
    float rank = 0;
    float carClassRank = 0;
};

}  // namespace zv
