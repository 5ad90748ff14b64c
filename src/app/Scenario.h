// Short cuts into a game, for tests, play scripts and benchmarks. The game itself calls none of them.
#pragma once

#include "core/model/Car.h"

namespace zv::Scenario {

inline constexpr CarModel kStarterCar = CarModel::Civic_EK7;

// Starts the services that the welcome scene would, unless they run already.
void StartServices();
// Loads the save if there is one, else begins a new game.
void ContinueGame();

// A new game past the first steps: named, every tutorial and notice seen, and the starter car selected.
void GivePlayer();
// Parks a stock car in the first free slot and selects it. Throws when the garage is full.
CarPtr GiveCar(CarModel model);
// A painted car with the best parts in every slot, and every part of every model owned.
void FillGarage();

}  // namespace zv::Scenario
