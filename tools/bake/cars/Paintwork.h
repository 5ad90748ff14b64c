// Sculpts a car's side from its profile and lights it like a studio photograph.
#pragma once

#include "bake/cars/CarProfile.h"

namespace zv::bake::cars {

// Paint is tinted by multiplying, which would colour its highlights too, so those are a picture of their own.
struct Paintwork {
    Canvas base;   // Opaque and near white; it fills the whole frame.
    Canvas gloss;  // What the clear coat reflects.
};

Paintwork LightBody(const CarProfile& car, const Frame& frame);

// A separate moulded piece with rounded edges, in white, on the pixel grid of `frame`.
Canvas LightMoulding(const Curve& shape, const Frame& frame);

}  // namespace zv::bake::cars
