// The materials that a car's details and its body parts are drawn in. Lengths are in centimetres.
#pragma once

#include "bake/cars/Statement.h"

namespace zv::bake::cars {

struct Finish {
    enum class Layer {
        Body,     // Takes the paint and the decals.
        Glass,    // Lies over them.
        Fixture,  // Lies over them, and may stand out from the outline.
    };

    static const Finish& Of(const Statement& statement);

    // Draws the statement's points, after `place` has mapped them onto the car.
    void Draw(Canvas& canvas, const Statement& statement, const std::function<Point(Point)>& place = {}) const;

    Layer layer = Layer::Body;
    bool isLine = false;
    Colour usualColour;
    void (*draw)(Canvas& canvas, const Curve& curve, Colour colour) = nullptr;
};

void DrawSeam(Canvas& canvas, const Curve& line, Colour colour = Grey(0, 0.6));
void DrawPanel(Canvas& canvas, const Curve& shape, Colour colour = Grey(1));
void DrawChrome(Canvas& canvas, const Curve& shape, Colour colour = Grey(1));

}  // namespace zv::bake::cars
