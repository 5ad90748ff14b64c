// The enumerations that describe cars. Their values are stored in saves: append only.
#pragma once

#include <string_view>

namespace zv {

// A car model; `Collection::CarType`.
// clang-format off
enum class CarModel {
    AMG_GT, Camaro, Chiron, Corvette_C6, Huayra, Huracan, La_ferrari, NSX, R8, RX_7_01,
    Supra, Viper, Octavia, Civic_EK7, R34, S2000, Sena, Lancia, R35, I20,
    Aventador, Polo, Miata, SLR, R11_i20, R12_Miata, R13_R35, R14_Aventador, R15_SLR, SubaruWRX,
    AudiTT, Mustang69, Taycan, Evo, KiaEV6, NVision74, BMW_E30, VT_Polo, BMW_M3_E46, BMW_M4,
    BMW_M2, VT_Civic, Ford_Taurus, Ford_Transist, Ford_Crown, Ford_Taxi, BoxTruck, Toyota_Comfort, Toyota_Taxi, Supra_Mk5,
    VT_R35, Civic_TypeR, Police_Car_L1, Police_Car_L2, Police_Car_L3,
};

// A kind of part; `Car::CarParts`. `Body`, `Decals`, `Flair` and `Seats` have no slot on a car.
enum class CarParts {
    Body, Front_Bumber, Front_Fender, Hood, Intake, Mirror, Rear_Bumber, Rear_Fender, Rims, Skirt,
    Spoiler, Wheel, Brake, ECU, Engine, Exhaust, InterCooler, Nos, Pistons, Suspension,
    Turbo, Decals, Flair, Seats, CoolingSystem, Camshaft, FuelSystem, FlameThrower,
};
// clang-format on

// A performance class; `Car::CarClass`.
enum class CarClass { F, E, D, C, B, A, S, SS };

// A dealership category; `Car::CarType`.
enum class CarCategory { Tuner, Muscle, Exotic };

inline constexpr int kCarModelCount = static_cast<int>(CarModel::Police_Car_L3) + 1;
inline constexpr int kCarPartsCount = static_cast<int>(CarParts::FlameThrower) + 1;
inline constexpr int kCarClassCount = static_cast<int>(CarClass::SS) + 1;
inline constexpr int kCarCategoryCount = static_cast<int>(CarCategory::Exotic) + 1;

// The enumerator's own name; "?" for a value that is none.
std::string_view ToString(CarModel model);
std::string_view ToString(CarParts kind);
std::string_view ToString(CarClass carClass);
std::string_view ToString(CarCategory category);

// Whether cars have a slot, and catalogues a list, for the kind.
constexpr bool HasSlot(CarParts kind) {
    return (kind > CarParts::Body && kind <= CarParts::Turbo) ||
           (kind >= CarParts::CoolingSystem && kind <= CarParts::FlameThrower);
}

constexpr bool IsPolice(CarModel model) {
    return model >= CarModel::Police_Car_L1 && model <= CarModel::Police_Car_L3;
}

}  // namespace zv
