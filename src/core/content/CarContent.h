// The steps of `LoadGameContent` that make cars.
#pragma once

namespace zv {

struct GameContent;

// The catalogue, the stock and traffic cars, and the parts owned from the start.
void LoadCars(GameContent& content);
// The three story series; needs the cars.
void LoadRivals(GameContent& content);

}  // namespace zv
