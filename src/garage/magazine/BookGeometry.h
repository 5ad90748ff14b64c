// The geometry of a page turn, in the coordinates of the open book: its centre is the origin, y points up, the spine
// runs from (0, -H/2) to (0, H/2). A turning page's corner follows the finger, held to where paper can reach, and is
// folded over along the line halfway between the corner's rest and where it has got to.
#pragma once

#include "engine/base/Math.h"

namespace zv::BookGeometry {

struct Frame {
    Vec2 sb, st, ebr, ebl;  // Spine bottom and top; the bottom corners, right and left.
    float radius1 = 0;      // A page's width: how far the corner may be from the spine's bottom.
    float radius2 = 0;      // A page's diagonal: how far it may be from the spine's top.

    // The masks and shadows that go with it.
    Vec2 nextPageClipSize, clippingPlaneSize, shadowSize;
    float shadowPivotY = 0;
};
Frame FromPanel(float width, float height);

// Where the corner goes for a follow point: within both circles.
Vec2 FoldPoint(Vec2 follow, const Frame& frame);

struct Fold {
    Vec2 t0;               // Halfway between the corner's rest and where it is.
    Vec2 t1;               // Where the fold meets the bottom edge; never beyond the spine.
    float clipAngle = 0;  // Degrees, of t1 - t0.
};
// The fold for a corner at `c` whose rest is `corner` (the bottom-right one forward, the bottom-left one back).
Fold FoldLine(Vec2 c, Vec2 corner, const Frame& frame);

float AngleOf(Vec2 v);  // Degrees.
// The rotations of the masks: for a forward turn, and for a turn back.
float ForwardMaskAngle(float clipAngle);
float BackwardMaskAngle(float clipAngle);

}  // namespace zv::BookGeometry
