// Draws a car's windscreen, rear glass and side windows, with the cabin dimly seen through them.
#pragma once

#include "bake/cars/CarProfile.h"

namespace zv::bake::cars {

void DrawGlazing(Canvas& canvas, const CarProfile& car);

// As much of the driver as shows through the side glass or above a roadster's doors, to lie over the glass layer.
void DrawDriver(Canvas& canvas, const CarProfile& car);

}  // namespace zv::bake::cars
