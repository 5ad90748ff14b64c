// A picture that is drawn on in the drawing's own units, and the inks to draw with.
#pragma once

#include <cairo.h>

#include <glm/vec4.hpp>
#include <memory>

#include "bake/art/Image.h"
#include "bake/cars/Curve.h"

namespace zv::bake::cars {

using Colour = glm::dvec4;  // Straight alpha.

Colour Rgb(unsigned rgb, double alpha = 1);
inline Colour Grey(double level, double alpha = 1) {
    return {level, level, level, alpha};
}

// A grid of pixels laid over a drawing.
struct Frame {
    Point At(int column, int row) const { return topLeft + Point(column + 0.5, -row - 0.5) / scale; }
    Frame Padded(int columns, int rows) const;
    Frame Around(const Bounds& bounds, double margin) const;  // Keeps to the same pixel boundaries.

    Point topLeft;
    double scale = 1;  // Pixels to a unit.
    int width = 0;
    int height = 0;
};

class Canvas;

// A flat colour, a gradient or a picture.
class Ink {
public:
    struct Stop {
        double at;
        Colour colour;
    };

    Ink(Colour colour);
    Ink(const Canvas& picture);
    static Ink Linear(Point from, Point to, std::initializer_list<Stop> stops);
    static Ink Downward(const Curve& over, std::initializer_list<Stop> stops);
    static Ink Radial(Point centre, double inner, double outer, std::initializer_list<Stop> stops);

    // Scales the ink and moves its origin to `centre`.
    Ink Placed(Point centre, Point zoom) &&;

private:
    friend class Canvas;
    Ink(cairo_pattern_t* owned, std::initializer_list<Stop> stops);

    std::shared_ptr<cairo_pattern_t> pattern;
};

class Canvas {
public:
    // Confines drawing for as long as it lives.
    using Clip = std::unique_ptr<cairo_t, decltype(&cairo_restore)>;

    explicit Canvas(const Frame& frame);

    void Paint(const Ink& ink, double opacity = 1);
    void Fill(const Curve& shape, const Ink& ink);
    void Stroke(const Curve& line, const Ink& ink, double width);
    void Erase(const Curve& shape);
    void Set(int column, int row, Colour colour);
    [[nodiscard]] Clip Inside(const Curve& shape);
    [[nodiscard]] Clip Outside(const Curve& shape);

    double AlphaAt(int column, int row) const;
    Canvas Tinted(Colour tint) const;
    Image ToImage() const;

    Frame frame;

private:
    friend class Ink;
    void Trace(const Curve& curve);
    std::uint32_t* Pixels() const;

    std::shared_ptr<cairo_surface_t> surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};

}  // namespace zv::bake::cars
