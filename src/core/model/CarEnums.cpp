/*
 * Turns the car enumerations into text by using a value as the index into a table of names. Each
 * table must therefore follow its enumeration's order exactly. The model names also form the paths
 * of the cars' art, so changing one changes where its files are looked for.
 */
#include "core/model/CarEnums.h"

#include <array>

namespace zv {
namespace {

// clang-format off
constexpr auto kModelNames = std::to_array<std::string_view>({
    "AMG_GT", "Camaro", "Chiron", "Corvette_C6", "Huayra", "Huracan", "La_ferrari", "NSX", "R8", "RX_7_01",
    "Supra", "Viper", "Octavia", "Civic_EK7", "R34", "S2000", "Sena", "Lancia", "R35", "I20",
    "Aventador", "Polo", "Miata", "SLR", "R11_i20", "R12_Miata", "R13_R35", "R14_Aventador", "R15_SLR", "SubaruWRX",
    "AudiTT", "Mustang69", "Taycan", "Evo", "KiaEV6", "NVision74", "BMW_E30", "VT_Polo", "BMW_M3_E46", "BMW_M4",
    "BMW_M2", "VT_Civic", "Ford_Taurus", "Ford_Transist", "Ford_Crown", "Ford_Taxi", "BoxTruck", "Toyota_Comfort",
    "Toyota_Taxi", "Supra_Mk5", "VT_R35", "Civic_TypeR", "Police_Car_L1", "Police_Car_L2", "Police_Car_L3",
});
// Kinds without a slot are listed too, since they hold the later names in place: Brake has to stay
// at index 12.
constexpr auto kKindNames = std::to_array<std::string_view>({
    "Body", "Front_Bumber", "Front_Fender", "Hood", "Intake", "Mirror", "Rear_Bumber", "Rear_Fender", "Rims", "Skirt",
    "Spoiler", "Wheel", "Brake", "ECU", "Engine", "Exhaust", "InterCooler", "Nos", "Pistons", "Suspension",
    "Turbo", "Decals", "Flair", "Seats", "CoolingSystem", "Camshaft", "FuelSystem", "FlameThrower",
});
// clang-format on
constexpr auto kClassNames = std::to_array<std::string_view>({"F", "E", "D", "C", "B", "A", "S", "SS"});
constexpr auto kCategoryNames = std::to_array<std::string_view>({"Tuner", "Muscle", "Exotic"});

// Catches a missing name, but not two swapped ones. The counts derive from the last enumerator, so
// appending one means updating its count as well.
static_assert(kModelNames.size() == kCarModelCount && kKindNames.size() == kCarPartsCount);
static_assert(kClassNames.size() == kCarClassCount && kCategoryNames.size() == kCarCategoryCount);

// A negative value becomes a huge index in the unsigned cast, so one comparison covers both ends.
std::string_view NameIn(const auto& names, auto value) {
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : "?";
}

}  // namespace

std::string_view ToString(CarModel model) {
    return NameIn(kModelNames, model);
}

std::string_view ToString(CarParts kind) {
    return NameIn(kKindNames, kind);
}

std::string_view ToString(CarClass carClass) {
    return NameIn(kClassNames, carClass);
}

std::string_view ToString(CarCategory category) {
    return NameIn(kCategoryNames, category);
}

}  // namespace zv
