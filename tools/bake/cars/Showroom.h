#pragma once

#include "bake/cars/BodyKit.h"

namespace zv::bake::cars {

// Puts whole cars together from their layers, as the game does, for the contact sheets.
class Showroom {
public:
    struct Outfit {
        Colour paint;
        int style = 0;  // Of every body part, and the grade of the tyres and brakes.
        int rim = 0;
    };

    explicit Showroom(const std::filesystem::path& sources);

    // The car on its shadow, standing near the bottom of a picture that is `scale` pixels to a centimetre.
    Canvas Assemble(const BodyPainter& body, const Outfit& outfit, double scale) const;

    const BodyKit kit;

private:
    std::map<std::string, Canvas> shared;
};

}  // namespace zv::bake::cars
