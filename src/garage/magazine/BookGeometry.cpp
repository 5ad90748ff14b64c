/*
 * Works out a page turn by plain arithmetic, keeping nothing between calls. FromPanel makes the
 * Frame that the later steps measure against. FoldPoint limits the followed point, FoldLine finds
 * the crease for the corner, and the crease's clipAngle can then go to the mask function for the
 * turn's direction.
 */
#include "garage/magazine/BookGeometry.h"

#include <cmath>

namespace zv::BookGeometry {
namespace {

constexpr float kDegrees = 57.29578f;
// A corner exactly on the bottom edge would fold along it, which gives no direction; it is lifted this far.
constexpr float kOffTheEdge = 0.01f;

}  // namespace

Frame FromPanel(float width, float height) {
    Frame frame;
    const float w = width / 2, h = height;
    frame.sb = {0, -height / 2};
    frame.st = {0, height / 2};
    frame.ebr = {width / 2, -height / 2};
    frame.ebl = {-width / 2, -height / 2};
    frame.radius1 = glm::distance(frame.sb, frame.ebr);
    frame.radius2 = std::sqrt(w * w + h * h);
    frame.nextPageClipSize = {w, 3 * h};
    frame.clippingPlaneSize = {2 * w + h, 3 * h};
    const float shadow = w / 2 + std::sqrt(w * w + h * h);
    frame.shadowSize = {w, shadow};
    frame.shadowPivotY = (w / 2) / shadow;
    return frame;
}

float AngleOf(Vec2 v) {
    return std::atan2(v.y, v.x) * kDegrees;
}

Vec2 FoldPoint(Vec2 follow, const Frame& frame) {
    Vec2 c = follow;
    if (glm::distance(follow, frame.sb) >= frame.radius1) {
        const float alpha = std::atan2(follow.y - frame.sb.y, follow.x - frame.sb.x);
        c = frame.sb + frame.radius1 * Vec2(std::cos(alpha), std::sin(alpha));
    }
    // This limit is applied to the result of the first, so the order of the two matters.
    if (glm::distance(c, frame.st) > frame.radius2) {
        const float beta = std::atan2(c.y - frame.st.y, c.x - frame.st.x);
        c = frame.st + frame.radius2 * Vec2(std::cos(beta), std::sin(beta));
    }
    return c;
}

Fold FoldLine(Vec2 c, Vec2 corner, const Frame& frame) {
    if (c.y < frame.sb.y + kOffTheEdge) c.y = frame.sb.y + kOffTheEdge;
    Fold fold;
    fold.t0 = (c + corner) / 2.0f;
    const float gamma = std::atan2(corner.y - fold.t0.y, corner.x - fold.t0.x);
    // With the spine's foot at (0, -100), the corner at (100, -100) and c at (20, -60), t0 is (60,
    // -80) and t1x is 60 - 10 = 50, a point as far from c as from the corner.
    float t1x = fold.t0.x - (corner.y - fold.t0.y) * std::tan(gamma);
    const float spine = frame.sb.x;
    if ((t1x > spine && spine > corner.x) || (t1x < spine && spine < corner.x)) t1x = spine;
    fold.t1 = {t1x, frame.sb.y};
    fold.clipAngle = AngleOf(fold.t1 - fold.t0);
    return fold;
}

float ForwardMaskAngle(float clipAngle) {
    // With t1 below t0 the angle is negative: -120 gives -30, while -60 gains the extra half turn
    // and gives 210.
    return (clipAngle > -90 ? clipAngle + 180 : clipAngle) + 90;
}

float BackwardMaskAngle(float clipAngle) {
    return std::fmod(clipAngle + 180, 180.0f) - 90;
}

}  // namespace zv::BookGeometry
