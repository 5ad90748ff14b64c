#include "engine/render/Occlusion.h"

#include <glm/vec2.hpp>

namespace zv {
namespace {

using Point = glm::dvec2;
using Polygon = std::vector<Point>;  // Convex.

constexpr std::size_t kMostPieces = 64;      // Of the screen left uncovered, before it gives up.
constexpr std::size_t kMostTriangles = 512;  // Opaque ones looked at.
constexpr double kThinnest = 1.0 / 64;       // In pixels: a sliver left between shapes that meet holds no pixel.
// Of the screen. Smaller triangles, such as the corners of a rounded box in front of the cover, are passed over:
// they would cut what is left open into many pieces, and are no cover themselves.
constexpr double kLeastCover = 1.0 / 64;

double Cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

double Area(const Polygon& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return std::abs(twice) / 2;
}

// Thin slivers are left where two shapes share an edge, from rounding.
bool HoldsAPixel(const Polygon& polygon) {
    if (polygon.size() < 3) return false;
    double longest = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        longest = std::max(longest, glm::length(polygon[(i + 1) % polygon.size()] - polygon[i]));
    }
    return Area(polygon) > kThinnest * longest;
}

// The parts of `polygon` on either side of the line through `from` and `to`: left (inside, for an anticlockwise
// outline) and right.
std::pair<Polygon, Polygon> Split(const Polygon& polygon, Point from, Point to) {
    Polygon left, right;
    const auto side = [&](Point p) { return Cross(to - from, p - from); };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const double sa = side(a), sb = side(b);
        if (sa >= 0) left.push_back(a);
        if (sa <= 0) right.push_back(a);
        if ((sa > 0 && sb < 0) || (sa < 0 && sb > 0)) {
            const Point crossing = a + (b - a) * (sa / (sa - sb));
            left.push_back(crossing);
            right.push_back(crossing);
        }
    }
    return {left, right};
}

// Takes the triangle away from each piece, keeping what remains as convex pieces.
bool Subtract(std::vector<Polygon>& pieces, Point a, Point b, Point c) {
    if (Cross(b - a, c - a) < 0) std::swap(b, c);  // Anticlockwise.
    if (Cross(b - a, c - a) == 0) return true;
    std::vector<Polygon> remaining;
    for (Polygon& piece : pieces) {
        Polygon inside = std::move(piece);
        for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
            auto [left, right] = Split(inside, from, to);
            if (HoldsAPixel(right)) remaining.push_back(std::move(right));
            inside = std::move(left);
            if (!HoldsAPixel(inside)) break;
        }
        if (remaining.size() > kMostPieces) return false;
    }
    pieces = std::move(remaining);
    return true;
}

}  // namespace

std::optional<std::size_t> FirstUnhiddenBatch(const DrawList& list) {
    const Vec2 size = list.Size();
    std::vector<Polygon> uncovered{{{0, 0}, {size.x, 0}, {size.x, size.y}, {0, size.y}}};
    const std::span<const DrawList::Batch> batches = list.Batches();
    std::size_t triangles = 0;
    for (std::size_t i = batches.size(); i-- > 0;) {
        const DrawList::Batch& batch = batches[i];
        if (!batch.opaque || batch.material || batch.mask) continue;
        for (std::size_t t = 0; t + 2 < batch.TriangleCorners(); t += 3) {
            if (++triangles > kMostTriangles) return std::nullopt;
            const auto corner = [&](std::size_t k) { return Point(batch.TriangleCorner(t + k).position); };
            const Point a = corner(0), b = corner(1), c = corner(2);
            if (std::abs(Cross(b - a, c - a)) / 2 < kLeastCover * size.x * size.y) continue;
            if (!Subtract(uncovered, a, b, c)) return std::nullopt;
        }
        if (uncovered.empty()) return i;
    }
    return std::nullopt;
}

}  // namespace zv
