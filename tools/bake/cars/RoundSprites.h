// Reads a .sprites file: pictures built around a centre, such as rims, tyres, brakes and shadows.
#pragma once

#include <map>

#include "bake/cars/Statement.h"

namespace zv::bake::cars {

// Every picture is drawn within this radius about the origin, and baked at the pixel size it asks for.
constexpr double kRoundSpriteRadius = 100;

std::map<std::string, Canvas> DrawRoundSprites(const std::filesystem::path& file);

}  // namespace zv::bake::cars
