// Small helpers on rectangles and outlines, shared by the drawing code.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace zv {

inline Rect RectBetween(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}
inline Rect Union(const Rect& a, const Rect& b) {
    return RectBetween(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}
// Has a negative side when they do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
    return RectBetween(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}
inline Rect Expanded(const Rect& r, float margin) {
    return RectBetween(r.Min() - margin, r.Max() + margin);
}
inline Rect Moved(const Rect& r, Vec2 by) {
    return {r.x + by.x, r.y + by.y, r.width, r.height};
}
inline bool IsEmpty(const Rect& r) {
    return !(r.width > 0 && r.height > 0);
}
inline Vec2 Direction(float degrees) {
    return {std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
}

// How many straight pieces make a quarter circle of this radius look round.
int QuarterSegments(float radiusInPixels);

// A rounded rectangle moved inwards by `inset`: `segments` + 1 points a corner, anticlockwise from the bottom right.
std::vector<Vec2> RoundedOutline(const Rect& area, float radius, float inset, int segments);

}  // namespace zv
