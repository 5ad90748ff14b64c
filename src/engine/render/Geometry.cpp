/*
 * Works out the outlines of rounded boxes and how finely to divide their corners.
 */
#include "engine/render/Geometry.h"

namespace zv {

int QuarterSegments(float radiusInPixels) {
    constexpr float kSegmentsPerRoot = 1.2f;  // Keeps each piece within a quarter of a pixel of the true arc.
    constexpr int kMostSegments = 32;
    // A radius of 16 gives 1.2 * 4 = 4.8, so 5 pieces; zero or less gives 0.
    return std::min(CeilToInt(kSegmentsPerRoot * std::sqrt(std::max(radiusInPixels, 0.f))), kMostSegments);
}

std::vector<Vec2> RoundedOutline(const Rect& area, float radius, float inset, int segments) {
    const float halfSide = std::min(area.width, area.height) / 2;
    radius = std::min(radius, halfSide);
    inset = std::min(inset, halfSide);
    // What is left of the radius after the inset. With no segments it must be 0, or the single
    // point of each corner would miss the corner.
    const float reach = segments > 0 ? std::max(radius - inset, 0.f) : 0;
    const Rect centers = Expanded(area, -inset - reach);
    const Vec2 min = centers.Min(), max = centers.Max();
    const Vec2 corners[] = {{max.x, min.y}, max, {min.x, max.y}, min};

    const size_t perCorner = segments + 1;
    std::vector<Vec2> points(4 * perCorner);
    for (size_t step = 0; step < perCorner; ++step) {
        Vec2 spoke = reach * Direction(-90 + 90.f * step / std::max(segments, 1));
        for (size_t corner = 0; corner < 4; ++corner) {
            points[corner * perCorner + step] = corners[corner] + spoke;
            // A quarter turn anticlockwise gives the next corner's spoke without another sine and
            // cosine.
            spoke = {-spoke.y, spoke.x};
        }
    }
    return points;
}

}  // namespace zv
