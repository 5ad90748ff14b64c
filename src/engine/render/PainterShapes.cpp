// The painter's boxes and arcs. Their edges are smoothed by a band one pixel wide that fades to nothing.
#include "engine/render/Atlas.h"
#include "engine/render/Geometry.h"
#include "engine/render/Painter.h"
#include "engine/render/ShapePictures.h"

namespace zv {
namespace {

// In pixels. From here on, skipping the texture and the blending is worth a draw call of its own.
constexpr float kLargeArea = 200 * 200;

// Outlines with equal numbers of points, each joined to the one before by a band of triangles.
struct Contours {
    template <class ColorAt>
    void Add(std::span<const Vec2> outline, ColorAt colorAt) {
        const auto first = static_cast<std::uint32_t>(corners.size());
        count = static_cast<std::uint32_t>(outline.size());
        for (const Vec2& point : outline) corners.push_back({toPixel.Point(point), whiteUv, colorAt(point)});
        if (first == 0) return;
        for (std::uint32_t i = 0; i < (closed ? count : count - 1); ++i) {
            const std::uint32_t a = first + i, b = first + (i + 1) % count;
            triangles.insert(triangles.end(), {a - count, b - count, b, a - count, b, a});
        }
    }

    // Fills the last outline in horizontal slices, so that most of it is two big triangles.
    void Fill() {
        auto left = static_cast<std::uint32_t>(corners.size() - 1);
        for (std::uint32_t right = left + 1 - count; right + 2 < left; ++right, --left) {
            triangles.insert(triangles.end(), {right, right + 1, left - 1, right, left - 1, left});
        }
    }

    const Affine& toPixel;
    bool closed = true;
    Vec2 whiteUv = Atlas::Shared().WhiteUv();
    std::vector<Vertex> corners;
    std::vector<std::uint32_t> triangles;
    std::uint32_t count = 0;
};

auto Everywhere(Vec4 color) {
    return [color](Vec2) { return color; };
}

struct Ring {
    Vec2 center;
    float innerRadius, outerRadius;
    float half;  // Half a pixel, over which its edges fade.
};

// A ring's bands from one direction round by `sweep`: `steps` points a band when it is closed, or one more for a part
// from end to end.
Contours RingBands(const Affine& toPixel, const Ring& ring, Vec4 color, float fromDegrees, float sweep, int steps,
                   bool closed) {
    Contours bands{.toPixel = toPixel, .closed = closed};
    const auto addBand = [&](float radius, Vec4 bandColor) {
        std::vector<Vec2> points;
        for (int i = 0; i < (closed ? steps : steps + 1); ++i) {
            points.push_back(ring.center + radius * Direction(fromDegrees + sweep * i / steps));
        }
        bands.Add(points, Everywhere(bandColor));
    };
    const float half = ring.half, inner = ring.innerRadius;
    addBand(ring.outerRadius + half, {});
    addBand(ring.outerRadius - half, color);
    addBand(inner > half ? inner + half : 0, color);
    if (inner > half) addBand(inner - half, {});
    return bands;
}

// A ring of this many pixels is pictured, so that a gauge's changing part of it can be cut from the picture.
constexpr int kLargestRing = 240 * 240;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Where a ray from a point inside the rectangle leaves it.
Vec2 Exit(const Rect& area, Vec2 from, Vec2 direction) {
    float reach = INFINITY;
    for (int axis = 0; axis < 2; ++axis) {
        if (direction[axis] > 0) reach = std::min(reach, (area.Max()[axis] - from[axis]) / direction[axis]);
        if (direction[axis] < 0) reach = std::min(reach, (area.Min()[axis] - from[axis]) / direction[axis]);
    }
    return glm::clamp(from + reach * direction, area.Min(), area.Max());
}

// Triangles from `apex` that cover the part of `area` between the rays along `a` and `b`, at most a quarter turn
// apart: the apex, where each ray leaves the area, and the area's corners between them.
void AddCone(const ShapePicture& picture, Vec2 apex, Vec2 a, Vec2 b, std::vector<Vertex>& corners,
             std::vector<std::uint32_t>& triangles) {
    const Rect& area = picture.pixels;
    const float turn = Cross(a, b);
    std::vector<Vec2> outline{Exit(area, apex, a)};
    std::vector<Vec2> between;
    for (const Vec2& corner : {area.Min(), Vec2(area.Max().x, area.Min().y), area.Max(), Vec2(area.Min().x, area.Max().y)}) {
        const Vec2 along = corner - apex;
        if (Cross(a, along) * turn > 0 && Cross(along, b) * turn > 0) between.push_back(corner);
    }
    std::ranges::sort(between, [&](Vec2 p, Vec2 q) { return Cross(p - apex, q - apex) * turn > 0; });
    outline.insert(outline.end(), between.begin(), between.end());
    outline.push_back(Exit(area, apex, b));

    const auto uvAt = [&](Vec2 pixel) { return picture.uv.Min() + (pixel - area.Min()) / area.Size() * picture.uv.Size(); };
    const auto first = static_cast<std::uint32_t>(corners.size());
    corners.push_back({apex, uvAt(apex), Vec4(1)});
    for (const Vec2& point : outline) corners.push_back({point, uvAt(point), Vec4(1)});
    for (std::uint32_t i = 1; i < outline.size(); ++i) triangles.insert(triangles.end(), {first, first + i, first + i + 1});
}

bool IsLarge(const Rect& area, float pixelsPerUnit) {
    return area.width * area.height * pixelsPerUnit * pixelsPerUnit > kLargeArea;
}

float CornerRadius(const Rect& area, const BoxStyle& style) {
    return Clamp(style.radius, 0, std::min(area.width, area.height) / 2);
}

}  // namespace

void Painter::DrawBox(const Rect& area, const BoxStyle& style) {
    const float reach = style.shadowBlur + glm::length(style.shadowOffset);
    if (IsEmpty(area) || PixelsPerUnit() == 0 || !IsVisible(Expanded(area, reach))) return;
    if (style.shadowColor.a > 0 && reach > 0) DrawShadow(area, style);

    const Gradient& fill = style.fill;
    const auto [leastOpacity, mostOpacity] =
        std::minmax({fill.bottomLeft.a, fill.bottomRight.a, fill.topRight.a, fill.topLeft.a});
    const bool bordered = style.borderWidth > 0 && style.borderColor.a > 0;
    if (mostOpacity <= 0 && !bordered) return;

    const float pixel = 1 / PixelsPerUnit(), radius = CornerRadius(area, style);
    const int segments = QuarterSegments(radius / pixel);
    const auto outline = [&](float inset) { return RoundedOutline(area, radius, inset, segments); };
    const auto fillAt = [&](Vec2 point) { return Premultiplied(fill.At((point - area.Min()) / area.Size())); };

    // Upright square boxes keep hard edges, so that they meet each other and the screen's edge without a seam.
    const bool smooth = bordered || radius > 0 || toPixel.x.y != 0 || toPixel.y.x != 0;
    Contours box{toPixel};
    float inset = smooth ? pixel / 2 : 0;
    if (smooth) box.Add(outline(-inset), Everywhere({}));
    if (bordered) {
        const Vec4 border = Premultiplied(style.borderColor) * std::min(style.borderWidth / pixel, 1.f);
        const auto borderAt = [&](Vec2 point) { return border + fillAt(point) * (1 - border.a); };
        box.Add(outline(inset), borderAt);
        if (style.borderWidth > pixel) box.Add(outline(style.borderWidth - inset), borderAt);
        inset += std::max(style.borderWidth, pixel);
    }
    const std::vector<Vec2> inner = outline(inset);
    box.Add(inner, fillAt);

    const bool large = IsLarge(area, 1 / pixel);
    if (mostOpacity > 0 && !large) box.Fill();
    SubmitShape(box.corners, box.triangles);
    if (mostOpacity > 0 && large) {
        Contours middle{toPixel};
        middle.Add(inner, fillAt);
        middle.Fill();
        Submit({.texture = nullptr, .opaque = leastOpacity >= 1}, middle.corners, middle.triangles);
    }
}

// Only the part outside the box is drawn: that is cheaper, and leaves a translucent box its own colour.
void Painter::DrawShadow(const Rect& area, const BoxStyle& style) {
    if (style.shadowBlur <= 0) {
        return DrawBox(Moved(area, style.shadowOffset), {.fill = style.shadowColor, .radius = style.radius});
    }
    struct Stop {
        float distance, opacity;
    };
    constexpr Stop kFalloff[] = {{0, 1}, {0.25f, 0.5f}, {0.58f, 0.14f}, {1, 0}};
    const float radius = CornerRadius(area, style), overlap = 0.5f / PixelsPerUnit();
    const int segments = QuarterSegments((radius + style.shadowBlur / 2) * PixelsPerUnit());

    Contours shadow{toPixel};
    for (const auto [distance, opacity] : kFalloff) {
        const Rect cast = Moved(area, style.shadowOffset * distance);
        shadow.Add(RoundedOutline(cast, radius, overlap - style.shadowBlur * distance, segments),
                   Everywhere(Premultiplied(style.shadowColor) * opacity));
    }
    SubmitShape(shadow.corners, shadow.triangles);
}

void Painter::DrawArc(Vec2 center, float innerRadius, float outerRadius, float fromDegrees, float toDegrees,
                      Color color) {
    const float sweep = Clamp(toDegrees - fromDegrees, -360, 360);
    if (sweep == 0 || color.a <= 0 || outerRadius <= innerRadius || PixelsPerUnit() == 0) return;
    if (std::abs(sweep) < 360 && DrawPartOfRing(center, innerRadius, outerRadius, fromDegrees, sweep, color)) return;
    const float half = 0.5f / PixelsPerUnit();
    const int steps = std::max(CeilToInt(QuarterSegments(outerRadius * PixelsPerUnit()) * std::abs(sweep) / 90), 1);

    const Contours arc = RingBands(toPixel, {center, innerRadius, outerRadius, half}, Premultiplied(color), fromDegrees,
                                   sweep, steps, false);
    SubmitShape(arc.corners, arc.triangles);
}

// A part of a ring that changes from frame to frame, such as a gauge's, would be a few hundred small triangles of its
// own in every frame; it is cut instead from a picture of the whole ring by a few triangles from its centre, along the
// same straight ends.
bool Painter::DrawPartOfRing(Vec2 center, float innerRadius, float outerRadius, float fromDegrees, float sweep,
                             Color color) {
    const float half = 0.5f / PixelsPerUnit();
    const int steps = 4 * QuarterSegments(outerRadius * PixelsPerUnit());
    const Contours ring = RingBands(toPixel, {center, innerRadius, outerRadius, half}, Premultiplied(color), 0, 360,
                                    steps, true);
    const std::optional<ShapePicture> picture = PictureOf(ring.corners, ring.triangles, kLargestRing);
    if (!picture) return false;

    const Vec2 apex = toPixel.Point(center);
    const int pieces = CeilToInt(std::abs(sweep) / 90);
    std::vector<Vertex> corners;
    std::vector<std::uint32_t> triangles;
    for (int piece = 0; piece < pieces; ++piece) {
        const Vec2 a = toPixel.Vector(Direction(fromDegrees + sweep * piece / pieces));
        const Vec2 b = toPixel.Vector(Direction(fromDegrees + sweep * (piece + 1) / pieces));
        AddCone(*picture, apex, a, b, corners, triangles);
    }
    Submit({Atlas::Shared().GetTexture()}, corners, triangles);
    return true;
}

void Painter::SubmitShape(std::span<const Vertex> corners, std::span<const std::uint32_t> triangles) {
    if (triangles.empty()) return;
    if (const std::optional<ShapePicture> picture = PictureOf(corners, triangles)) {
        constexpr std::uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};
        std::array<Vertex, 4> quad;
        const Vec4 white(1);
        for (int i = 0; const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            quad[i++] = {picture->pixels.Min() + corner * picture->pixels.Size(),
                         picture->uv.Min() + corner * picture->uv.Size(), white};
        }
        return Submit({Atlas::Shared().GetTexture()}, quad, kQuad);
    }
    Submit({Atlas::Shared().GetTexture()}, corners, triangles);
}

}  // namespace zv
