#pragma once

#include "bake/cars/Paintwork.h"

namespace zv::bake::cars {

// Draws the two layers that every car has: the paintable body, and the glass, lamps and gloss that lie over it.
class BodyPainter {
public:
    explicit BodyPainter(CarProfile profile);

    Canvas Body() const;
    Canvas Glass() const;
    Canvas Driver() const;

    // Keeps drawing on the car: inside the outline and out of the wheel arches.
    [[nodiscard]] std::array<Canvas::Clip, 3> ClipToBody(Canvas& canvas) const;

    const CarProfile car;
    const Frame bodyFrame;  // Tight around the outline; saved decals are placed by it.
    const Frame stage;      // The same centre, with room for wings and splitters.
    const Paintwork paintwork;
    const Canvas panels;  // The paintwork with its seams, handles and vents, not yet cut to the outline.

private:
    Canvas DrawPanels() const;
};

}  // namespace zv::bake::cars
