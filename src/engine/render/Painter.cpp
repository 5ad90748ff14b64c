// The painter's transform, masks and triangles. Sprites and shapes have files of their own.
#include "engine/render/Painter.h"

#include <limits>
#include <stdexcept>

#include "engine/render/Geometry.h"

namespace zv {
namespace {

// Turns local shapes into screen pixels, cuts them to the current mask and hands them to the
// `DrawList`. Vertices pass through `toPixel` on the way in, except those that `DrawPixelQuads`
// takes as they are. Each entry of the mask stack already includes the ones below it, so drawing
// consults just the top one. Masks are kept in pixels, and a later change of transform does not
// move them. `Submit` and `SubmitQuad` drop what lies outside the mask's box, pass on what no edge
// cuts, and leave the rest to `SubmitClipped`.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// With a unit normal in x and y this is the distance in pixels, positive inside: the edge (1, 0,
// -10) gives the point (12, 0) a depth of 2.
float Depth(Vec3 edge, Vec2 point) {
    return edge.x * point.x + edge.y * point.y + edge.z;
}

// Tests just the corner that lies least far along the edge's normal; if that one is inside, so is
// the whole box.
bool IsInside(Vec3 edge, const Rect& box) {
    return Depth(edge, {edge.x > 0 ? box.x : box.x + box.width, edge.y > 0 ? box.y : box.y + box.height}) >= 0;
}

Rect BoundsOf(std::span<const Vertex> corners) {
    Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const Vertex& corner : corners) {
        min = glm::min(min, corner.position);
        max = glm::max(max, corner.position);
    }
    return RectBetween(min, max);
}

// Leaves in `inside` the part of a convex polygon that is within the edge.
void CutPolygon(std::span<const Vertex> polygon, Vec3 edge, std::vector<Vertex>& inside) {
    // `polygon` must not view `inside`, which is emptied before the first corner is read.
    inside.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float depthA = Depth(edge, a.position), depthB = Depth(edge, b.position);
        if (depthA >= 0) inside.push_back(a);
        if ((depthA >= 0) == (depthB >= 0)) continue;
        // Just one of the depths is negative here, so the divisor is never 0. Depths of 3 and -1
        // cut at t = 0.75.
        const float t = depthA / (depthA - depthB);
        inside.push_back({glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t)});
    }
}

}  // namespace

Gradient Gradient::Vertical(Color top, Color bottom) {
    Gradient gradient(bottom);
    gradient.topLeft = gradient.topRight = top;
    return gradient;
}

Gradient Gradient::Horizontal(Color left, Color right) {
    Gradient gradient(left);
    gradient.bottomRight = gradient.topRight = right;
    return gradient;
}

Color Gradient::At(Vec2 fraction) const {
    return Lerp(Lerp(bottomLeft, bottomRight, fraction.x), Lerp(topLeft, topRight, fraction.x), fraction.y);
}

Gradient Gradient::operator*(Color tint) const {
    Gradient tinted = *this;
    for (Color* corner : {&tinted.bottomLeft, &tinted.bottomRight, &tinted.topRight, &tinted.topLeft}) {
        *corner = *corner * tint;
    }
    return tinted;
}

Painter::Painter(DrawList& list, const Affine& worldToPixel)
    : list(list), view(worldToPixel), clips{{.bounds = RectBetween({}, list.Size())}} {
    Transform(worldToPixel);
}

void Painter::Transform(const Affine& localToPixel) {
    toPixel = localToPixel;
    // The root of the area scale, so a stretch by 2 and 8 counts as 4. A mirrored transform has a
    // negative cross product, hence the absolute value.
    pixelsPerUnit = std::sqrt(std::abs(Cross(toPixel.x, toPixel.y)));
}

bool Painter::IsVisible(const Rect& area) const {
    return !IsEmpty(Intersection(toPixel.Bounds(area), clips.back().bounds));
}

void Painter::DrawMesh(const TexturePtr& texture, std::span<const MeshPoint> points,
                       std::span<const std::uint32_t> triangles, bool additive) {
    std::vector<Vertex> corners;
    corners.reserve(points.size());
    for (const MeshPoint& point : points) {
        corners.push_back({toPixel.Point(point.position), point.uv, Premultiplied(point.color, additive)});
    }
    list.NoteUse(texture, 1, false);
    Submit({texture}, corners, triangles);
}

void Painter::DrawPixelQuads(const TexturePtr& texture, std::span<const Vertex> corners) {
    std::vector<std::uint32_t> triangles;
    triangles.reserve(corners.size() / 4 * 6);
    // Vertices left over after the last full four are ignored: nine make two quads.
    for (std::uint32_t i = 0; i + 4 <= corners.size(); i += 4) {
        triangles.insert(triangles.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    }
    Submit({texture}, corners, triangles);
}

void Painter::PushMask(const Rect& area, float radius) {
    // An empty area still pushes a mask, one that hides everything, so that the caller's `PopMask`
    // finds its partner.
    if (IsEmpty(area)) return PushMask(std::span<const Vec2>());
    radius = std::min({radius, area.width / 2, area.height / 2});
    PushMask(RoundedOutline(area, radius, 0, QuarterSegments(radius * PixelsPerUnit())));
}

void Painter::PushMask(std::span<const Vec2> convexOutline) {
    constexpr float kShortestEdge = 0.01f;  // Pixels; anything shorter has no reliable direction.
    std::vector<Vertex> points;
    for (const Vec2& point : convexOutline) points.push_back({toPixel.Point(point)});

    // Twice the signed area, summed over a fan from the first point. The sign tells which side of
    // each edge is inside; fewer than three points, or all on one line, give 0 and hide
    // everything.
    float winding = 0;
    for (size_t i = 2; i < points.size(); ++i) {
        winding += Cross(points[i - 1].position - points[0].position, points[i].position - points[0].position);
    }
    // Starting from a copy of the enclosing mask, with its edges and shape, is what makes masks
    // nest.
    Clip clip = clips.back();
    clip.bounds = winding == 0 ? Rect{} : Intersection(clip.bounds, BoundsOf(points));
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = points[i].position, along = points[(i + 1) % points.size()].position - from;
        // A repeated point would otherwise be normalized from a zero vector and put NaN into the
        // edge.
        if (glm::length(along) < kShortestEdge) continue;
        const Vec2 inward = glm::normalize(winding > 0 ? Vec2(-along.y, along.x) : Vec2(along.y, -along.x));
        clip.edges.emplace_back(inward, -glm::dot(inward, from));
    }
    clips.push_back(std::move(clip));
}

void Painter::PushMask(const Sprite& shape, const Rect& area) {
    const Vec2 unitsPerTexel = area.Size() / shape.size;
    const Vec2 corner = area.Min() + shape.offset * unitsPerTexel;
    PushMask(RectBetween(corner, corner + shape.rect.Size() * unitsPerTexel));

    // Maps the texture's 0..1 range to local units such that the texel at `rect.Min()` lands on
    // `corner`.
    const Affine uvToLocal =
        Affine::From(corner - shape.rect.Min() * unitsPerTexel, 0, shape.texture->Size() * unitsPerTexel);
    // This comes after the push because it changes the new top entry. It replaces any outer shape,
    // of which the copied edges and bounds remain.
    clips.back().shape = std::make_shared<DrawList::Mask>(shape.texture, (toPixel * uvToLocal).Inverse());
}

void Painter::PopMask() {
    if (clips.size() == 1) throw std::logic_error("PopMask without PushMask");
    clips.pop_back();
}

void Painter::Submit(DrawList::State state, std::span<const Vertex> corners, std::span<const std::uint32_t> triangles) {
    const Clip& clip = clips.back();
    const Rect bounds = BoundsOf(corners);
    if (IsEmpty(Intersection(bounds, clip.bounds))) return list.NoteOffPicture(state.texture, bounds);
    if (clip.shape && !state.material) {
        state.mask = &clip.shape;
        // The shape may let through what lies behind, so the triangles no longer count as covering
        // it.
        state.opaque = false;
    }
    if (std::ranges::all_of(clip.edges, [&](Vec3 edge) { return IsInside(edge, bounds); })) {
        list.Add(state, corners, triangles, bounds);
    } else {
        SubmitClipped(state, corners, triangles, bounds);
    }
}

void Painter::SubmitQuad(DrawList::State state, const std::array<Vertex, 4>& corners) {
    static constexpr std::uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};
    const Clip& clip = clips.back();
    const Rect bounds = QuadBounds(corners);
    if (IsEmpty(Intersection(bounds, clip.bounds))) return list.NoteOffPicture(state.texture, bounds);
    // A mask without area can lack edges too, but its empty bounds have already turned the quad
    // away above.
    if (clip.edges.empty() && !clip.shape) return list.AddQuad(state, corners, bounds);
    Submit(state, corners, kQuad);
}

// Masks are applied to the triangles themselves: that splits no batch, and hidden pixels cost nothing.
void Painter::SubmitClipped(const DrawList::State& state, std::span<const Vertex> corners,
                            std::span<const std::uint32_t> triangles, const Rect& bounds) {
    std::vector<Vec3> cutting = clips.back().edges;
    // Edges that the whole batch is within would cut nothing, so they are not tried on each
    // triangle.
    std::erase_if(cutting, [&](Vec3 edge) { return IsInside(edge, bounds); });

    std::vector<Vertex> kept, polygon, inside;
    std::vector<std::uint32_t> keptTriangles;
    for (size_t i = 0; i + 3 <= triangles.size(); i += 3) {
        polygon = {corners[triangles[i]], corners[triangles[i + 1]], corners[triangles[i + 2]]};
        // Each edge cuts what the previous one left. The polygon stays convex and gains at most
        // one corner an edge, so four edges make at most seven corners of a triangle.
        for (const Vec3& edge : cutting) {
            CutPolygon(polygon, edge, inside);
            polygon.swap(inside);
        }
        const auto first = static_cast<std::uint32_t>(kept.size());
        kept.insert(kept.end(), polygon.begin(), polygon.end());
        // A fan around the first corner: five corners from 10 on give 10 11 12, 10 12 13 and 10 13
        // 14. A triangle cut away whole adds none.
        for (std::uint32_t last = first + 2; last < kept.size(); ++last) {
            keptTriangles.insert(keptTriangles.end(), {first, last - 1, last});
        }
    }
    if (!keptTriangles.empty()) list.Add(state, kept, keptTriangles, BoundsOf(kept));
}

}  // namespace zv
