// Plane geometry for the car drawings, with y pointing up.
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace zv::bake::cars {

using Point = glm::dvec2;

struct Bounds {
    Point low, high;

    Point Centre() const { return (low + high) / 2.0; }
    Point Size() const { return high - low; }
};

// The lowest and highest place at which a curve crosses a line.
struct Span {
    double low = 0, high = 0;
};

// A corner of a drawn shape. Its rounding begins `reach` before it and ends as far after it, if there is room.
struct Corner {
    Point at;
    double reach = 0;
};

// A line or, when closed, a shape, as a chain of short straight pieces.
struct Curve {
    static Curve Through(const std::vector<Corner>& corners, bool closed);
    static Curve Circle(Point centre, double radius);
    static Curve Box(Point low, Point high, double rounding = 0);

    Bounds Extent() const;
    std::optional<Span> SpanAtX(double x) const;
    double TopAt(double x) const;  // Beyond either end, the height at that end.

    Curve Mapped(const std::function<Point(Point)>& map) const;
    Curve Moved(Point by) const;
    Curve Scaled(Point factor) const;  // About the centre of its extent.

    std::vector<Point> points;
    bool closed = true;
};

}  // namespace zv::bake::cars
