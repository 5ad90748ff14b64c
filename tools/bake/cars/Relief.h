#pragma once

#include <glm/vec3.hpp>

#include "bake/cars/Canvas.h"

namespace zv::bake::cars {

// How far a surface stands out toward the viewer at each pixel of a frame, in the drawing's units.
class Relief {
public:
    explicit Relief(const Frame& frame);
    static Relief Of(const Canvas& picture);  // 1 where the picture is opaque, 0 where it is clear.
    static Relief Of(const Frame& frame, const Curve& shape);

    Relief Blurred(double radius) const;
    void Add(const Relief& other, double factor);

    float& At(int column, int row) { return heights[row * frame.width + column]; }
    float At(int column, int row) const { return heights[row * frame.width + column]; }
    glm::dvec3 NormalAt(int column, int row) const;

    // A picture with the colour that `shade(column, row)` gives for each pixel.
    template <class Shade>
    Canvas Render(Shade&& shade) const {
        Canvas picture(frame);
        for (int row = 0; row < frame.height; ++row) {
            for (int column = 0; column < frame.width; ++column) picture.Set(column, row, shade(column, row));
        }
        return picture;
    }

    Frame frame;

private:
    std::vector<float> heights;
};

}  // namespace zv::bake::cars
