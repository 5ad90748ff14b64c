// The dealership's rules: prices, which cars may change hands, and blueprints.
#pragma once

#include <array>

#include "core/model/CarEnums.h"

namespace zv {

struct PlayerGarage;

namespace Trade {

inline constexpr float kExperienceShareOfSale = 0.25f;

// An ordinary model that a blueprint turns into a special one. The place in the table is the magazine's number.
struct Blueprint {
    CarModel placeholder, built;
};
inline constexpr std::array<Blueprint, 3> kBlueprints{{{CarModel::Polo, CarModel::VT_Polo},
                                                       {CarModel::Civic_EK7, CarModel::VT_Civic},
                                                       {CarModel::R35, CarModel::VT_R35}}};

// The magazine whose blueprint has that model in that role, or -1.
int FindMagazine(CarModel model, CarModel Blueprint::*role);
inline bool IsPlaceholder(CarModel model) {
    return FindMagazine(model, &Blueprint::placeholder) >= 0;
}
inline bool IsBlueprintCar(CarModel model) {
    return FindMagazine(model, &Blueprint::built) >= 0;
}
constexpr bool IsPrizeCar(CarModel model) {
    return model >= CarModel::R12_Miata && model <= CarModel::R15_SLR;
}

constexpr int Discounted(int price) {
    return price - price / 10;
}

// Takes the car out of that slot and closes the gaps; the selection stays with its car, or goes to the first.
void RemoveAndPack(PlayerGarage& garage, int slot);

}  // namespace Trade
}  // namespace zv
