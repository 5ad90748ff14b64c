// Works out where the car view puts each of a model's layers.
#pragma once

#include "bake/cars/BodyPainter.h"

namespace zv::bake::cars {

// A sprite shared by all models, laid over one of them. In the profile's centimetres.
struct Placement {
    std::string layer;
    std::string family;  // The sprite's name, less any "-number".
    Point centre;
    Point radii;
};

// The shadows, tyres, brakes and rims, back to front.
std::vector<Placement> RunningGear(const CarProfile& car);

// The contents of the model's layout.json.
std::string DescribeLayout(const BodyPainter& body, const std::string& model);

}  // namespace zv::bake::cars
