/*
 * Builds lines and outlines as chains of closely spaced points, then measures and reshapes those
 * points. Corners become straight runs joined by curved roundings; after that only the points
 * count, so a bent or moved curve is measured like a drawn one. Measuring looks at consecutive
 * points and adds no closing edge, which is why the closed chains built here end where they began.
 */
#include "bake/cars/Curve.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>

namespace zv::bake::cars {
namespace {

constexpr int kRoundingSteps = 16;
constexpr int kCircleSteps = 96;
constexpr double kLongestPiece = 4;  // Short enough for a straight edge to bend smoothly when it is mapped.
constexpr double kHair = 1e-6;

// Where the rounding of `corner` meets its edge to `other`. Two roundings that would overlap share the edge.
Point RoundingEnd(const Corner& corner, const Corner& other) {
    const double length = std::max(glm::distance(corner.at, other.at), kHair);
    // With 10 between the corners and reaches of 8 and 3, the first gets 7 and the second keeps 3;
    // with 8 and 8, each gets 5.
    const double reach = std::min(corner.reach, std::max(length / 2, length - other.reach));
    return glm::mix(corner.at, other.at, reach / length);
}

void LineTo(std::vector<Point>& points, Point to) {
    const Point from = points.empty() ? to : points.back();
    // A distance of 10 gives 3 pieces. A distance of 0 still adds one point, which is how an empty
    // chain gets its start.
    const int pieces = 1 + static_cast<int>(glm::distance(from, to) / kLongestPiece);
    for (int piece = 1; piece <= pieces; ++piece) points.push_back(glm::mix(from, to, 1.0 * piece / pieces));
}

}  // namespace

Curve Curve::Through(const std::vector<Corner>& corners, bool closed) {
    Curve curve{{}, closed};
    const std::size_t count = corners.size();
    for (std::size_t index = 0; index < count; ++index) {
        const Corner& corner = corners[index];
        if (!closed && (index == 0 || index == count - 1)) {
            LineTo(curve.points, corner.at);
            continue;
        }
        const Point from = RoundingEnd(corner, corners[(index + count - 1) % count]);
        const Point to = RoundingEnd(corner, corners[(index + 1) % count]);
        for (int step = 0; step <= kRoundingSteps; ++step) {
            const double t = 1.0 * step / kRoundingSteps;
            // A quadratic curve between the two rounding ends, pulled toward the corner. With a
            // reach of 0 it collapses into repeated points on the corner.
            LineTo(curve.points, glm::mix(glm::mix(from, corner.at, t), glm::mix(corner.at, to, t), t));
        }
    }
    if (closed) LineTo(curve.points, curve.points.front());
    return curve;
}

Curve Curve::Circle(Point centre, double radius) {
    Curve curve;
    for (int step = 0; step <= kCircleSteps; ++step) {
        const double angle = 2 * std::numbers::pi * step / kCircleSteps;
        curve.points.push_back(centre + radius * Point(std::cos(angle), std::sin(angle)));
    }
    return curve;
}

Curve Curve::Box(Point low, Point high, double rounding) {
    return Through({{low, rounding}, {{high.x, low.y}, rounding}, {high, rounding}, {{low.x, high.y}, rounding}}, true);
}

Bounds Curve::Extent() const {
    Bounds bounds{points.at(0), points.at(0)};
    for (const Point point : points) bounds = {glm::min(bounds.low, point), glm::max(bounds.high, point)};
    return bounds;
}

std::optional<Span> Curve::SpanAtX(double x) const {
    std::optional<Span> span;
    for (std::size_t index = 1; index < points.size(); ++index) {
        const Point from = points[index - 1], to = points[index];
        // A point exactly on x counts as left of it, so a corner there is not counted twice.
        // Upright pieces are skipped too, which keeps the division below from being by 0.
        if ((from.x <= x) == (to.x <= x)) continue;
        const double y = std::lerp(from.y, to.y, (x - from.x) / (to.x - from.x));
        span = span ? Span{std::min(span->low, y), std::max(span->high, y)} : Span{y, y};
    }
    return span;
}

double Curve::TopAt(double x) const {
    const Bounds bounds = Extent();
    // At the exact right end no piece counts as crossed, so x is pulled in by a hair. An upright
    // line is still not crossed, and its full height stands in.
    return SpanAtX(std::min(std::max(x, bounds.low.x + kHair), bounds.high.x - kHair))
        .value_or(Span{bounds.low.y, bounds.high.y})
        .high;
}

Curve Curve::Mapped(const std::function<Point(Point)>& map) const {
    Curve curve = *this;
    for (Point& point : curve.points) point = map(point);
    return curve;
}

Curve Curve::Moved(Point by) const {
    return Mapped([by](Point point) { return point + by; });
}

Curve Curve::Scaled(Point factor) const {
    return Mapped([factor, centre = Extent().Centre()](Point point) { return centre + (point - centre) * factor; });
}

}  // namespace zv::bake::cars
