/*
 * Looks up blueprints by either of their models and closes the gap that a sold car leaves.
 */
#include "garage/dealership/Trade.h"

#include "core/state/GameState.h"

namespace zv::Trade {

int FindMagazine(CarModel model, CarModel Blueprint::*role) {
    const auto found = std::ranges::find(kBlueprints, model, role);
    return found == kBlueprints.end() ? -1 : int(found - kBlueprints.begin());
}

void RemoveAndPack(PlayerGarage& garage, int slot) {
    auto& cars = garage.garageSpaces;
    cars.at(slot) = nullptr;
    // Read after the removal but before the packing, while `selectedCar` still fits: with C
    // selected in A, B, C, removing A moves it from 2 to 1.
    const CarPtr selected = garage.SelectedCar();
    std::ranges::stable_partition(cars, [](const CarPtr& car) { return car != nullptr; });
    garage.selectedCar = selected ? int(std::ranges::find(cars, selected) - cars.begin()) : 0;
}

}  // namespace zv::Trade
