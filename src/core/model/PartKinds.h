// The 25 classes of part, and the fields that some add to `CustPart`.
#pragma once

#include "core/model/CustPart.h"
#include "engine/scene/Prefab.h"

namespace zv {

// Ties a class to its kind and lets it be copied through a `CustPart`.
template <class Self, CarParts Kind>
struct PartOf : CustPart {
    static constexpr CarParts kKind = Kind;

    PartOf() : CustPart(Kind) {}
    PartPtr Clone() const override { return std::make_shared<Self>(static_cast<const Self&>(*this)); }
};

struct FrontBumber final : PartOf<FrontBumber, CarParts::Front_Bumber> {};
struct FrontFender final : PartOf<FrontFender, CarParts::Front_Fender> {};
struct Hood final : PartOf<Hood, CarParts::Hood> {};
struct Intake final : PartOf<Intake, CarParts::Intake> {};
struct Mirror final : PartOf<Mirror, CarParts::Mirror> {};
struct RearBumber final : PartOf<RearBumber, CarParts::Rear_Bumber> {};
struct RearFender final : PartOf<RearFender, CarParts::Rear_Fender> {};
struct Rims final : PartOf<Rims, CarParts::Rims> {};
struct Skirt final : PartOf<Skirt, CarParts::Skirt> {};
struct Spoiler final : PartOf<Spoiler, CarParts::Spoiler> {};
struct InterCooler final : PartOf<InterCooler, CarParts::InterCooler> {};
struct Pistons final : PartOf<Pistons, CarParts::Pistons> {};
struct Camshaft final : PartOf<Camshaft, CarParts::Camshaft> {};
struct FuelSystem final : PartOf<FuelSystem, CarParts::FuelSystem> {};

struct Wheel final : PartOf<Wheel, CarParts::Wheel> {
    float tyreGrip = 0;
};

struct Brake final : PartOf<Brake, CarParts::Brake> {
    SpritePtr Caliper() const { return caliper.Load(); }

    float BrakeForce = 0;  // Thousands of rpm shed per second.
    Picture caliper;       // What the car view draws on its disc layers; `sprite` goes on the caliper layers.
};

struct ECU final : PartOf<ECU, CarParts::ECU> {
    float efficiency = 0;
};

struct Engine final : PartOf<Engine, CarParts::Engine> {
    float MaxRPM = 0;
    float idleRPMFlexRange = 0;
    float idleRPM = 0;
    float horsePower = 0;
};

struct Exhaust final : PartOf<Exhaust, CarParts::Exhaust> {
    float soundPitch = 0;
    float torque = 0;
};

struct Nos final : PartOf<Nos, CarParts::Nos> {
    float nospower = 0;   // Rpm added every sixtieth of a second.
    float nosLimit = 10;  // The tank drains two units a second.
    PrefabPtr nosSoundPrefab, nosPrefab;
    Vec2 pos{0, 0};
};

struct Suspension final : PartOf<Suspension, CarParts::Suspension> {
    float suspension = 0;       // Softness: how far the body squats and dives.
    float groundClearance = 0;  // World units, -0.5..0.5.
};

struct Turbo final : PartOf<Turbo, CarParts::Turbo> {
    PrefabPtr turboWissileSound;
};

struct CoolingSystem final : PartOf<CoolingSystem, CarParts::CoolingSystem> {
    float coolingValue = 0;  // 0..100.
};

struct FlameThrower final : PartOf<FlameThrower, CarParts::FlameThrower> {
    PrefabPtr flameThrowerSoundPrefab, flameThrowerPrefab;
    Vec2 pos{0, 0};
};

// Has no kind of its own, so no slot or list takes it.
struct EBooster final : PartOf<EBooster, CarParts::Body> {
    float eBoosterPower = 0;
    float eBoosterLimit = 10;
    PrefabPtr eBoosterSoundPrefab, eBoosterPrefab;
    Vec2 pos{0, 0};
};

}  // namespace zv
