// Draws sprites, shapes and triangles into a `DrawList`, through the current transform and masks.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/DrawList.h"

namespace zv {

// The colours at the four corners of a rectangle; one colour converts to it.
struct Gradient {
    Gradient(Color all = Color::white) : bottomLeft(all), bottomRight(all), topRight(all), topLeft(all) {}
    static Gradient Vertical(Color top, Color bottom);
    static Gradient Horizontal(Color left, Color right);

    Color At(Vec2 fraction) const;  // 0..1 from the bottom left.
    Gradient operator*(Color tint) const;

    Color bottomLeft, bottomRight, topRight, topLeft;
};

// How a sprite fills a rectangle that is not its own size.
enum class SpriteFit { Stretch, Sliced, Tiled };

struct SpriteStyle {
    Gradient color;
    SpriteFit fit = SpriteFit::Stretch;
    float texelsPerUnit = 0;  // The scale of tiles and sliced borders; 0 takes the sprite's UI density.
    bool additive = false;
    const Material* material = nullptr;
};

// A rounded rectangle with smooth edges. A shadow with a bright colour and no offset is a glow.
struct BoxStyle {
    Gradient fill;
    float radius = 0;       // At most half the shorter side, which gives a pill or a circle.
    float borderWidth = 0;  // Inside the rectangle.
    Color borderColor = Color::clear;
    float shadowBlur = 0;  // How far the shadow fades out beyond the edge.
    Vec2 shadowOffset;
    Color shadowColor = Color::clear;
};

// A corner of a free triangle, in local units.
struct MeshPoint {
    Vec2 position;
    Vec2 uv;
    Color color;
};

class Painter {
public:
    // `worldToPixel` is the camera's view; the default suits drawing in screen pixels.
    explicit Painter(DrawList& list, const Affine& worldToPixel = {});

    // All shapes and masks are given in local units, which this maps to the world.
    void SetTransform(const Affine& localToWorld) { Transform(view * localToWorld); }
    void ApplyTransform(const Affine& inner) { Transform(toPixel * inner); }
    const Affine& LocalToPixel() const { return toPixel; }
    float PixelsPerUnit() const { return pixelsPerUnit; }  // Screen pixels per local unit.
    bool IsVisible(const Rect& area) const;                // False when surely off screen or masked away.

    void DrawSprite(const Sprite& sprite, const Rect& area, const SpriteStyle& style = {});
    void DrawBox(const Rect& area, const BoxStyle& style);
    // A smooth-edged band of a circle, anticlockwise from the +x axis; an inner radius of 0 gives a pie slice.
    void DrawArc(Vec2 center, float innerRadius, float outerRadius, float fromDegrees, float toDegrees, Color color);
    // Three indices a triangle. A null texture draws plain colour.
    void DrawMesh(const TexturePtr& texture, std::span<const MeshPoint> points,
                  std::span<const std::uint32_t> triangles, bool additive = false);
    // Four vertices a quad, anticlockwise and already in screen pixels.
    void DrawPixelQuads(const TexturePtr& texture, std::span<const Vertex> corners);

    // Masks nest and may be rotated. All but sprite masks cost no draw call, so they also suit filled images.
    void PushMask(const Rect& area, float radius = 0);
    void PushMask(std::span<const Vec2> convexOutline);
    void PushMask(const Sprite& shape, const Rect& area);  // Within another sprite mask, the outer one's box counts.
    void PopMask();

private:
    struct Clip {
        std::vector<Vec3> edges;  // A pixel p is inside when dot(edge, (p, 1)) >= 0 for all.
        Rect bounds;
        std::shared_ptr<const DrawList::Mask> shape;
    };

    void Transform(const Affine& localToPixel);
    void Submit(DrawList::State state, std::span<const Vertex> corners, std::span<const std::uint32_t> triangles);
    void SubmitQuad(DrawList::State state, const std::array<Vertex, 4>& corners);  // Anticlockwise.
    void SubmitClipped(const DrawList::State& state, std::span<const Vertex> corners,
                       std::span<const std::uint32_t> triangles, const Rect& bounds);
    void SubmitShape(std::span<const Vertex> corners, std::span<const std::uint32_t> triangles);
    // False while the whole ring has no picture yet.
    bool DrawPartOfRing(Vec2 center, float innerRadius, float outerRadius, float fromDegrees, float sweep, Color color);
    void DrawWhole(const Sprite& sprite, const Rect& area, Vec2 unitsPerTexel, Color color, bool additive);
    void DrawPatch(const Sprite& sprite, const Rect& texels, const Rect& target, const Rect& area,
                   const SpriteStyle& style);
    void DrawPiece(const Sprite& sprite, const Rect& stored, const Rect& texels, const Rect& target, const Rect& area,
                   const SpriteStyle& style);
    void DrawSliced(const Sprite& sprite, const Rect& area, const SpriteStyle& style, float texelsPerUnit);
    void DrawTiled(const Sprite& sprite, const Rect& area, const SpriteStyle& style, float texelsPerUnit);
    void DrawShadow(const Rect& area, const BoxStyle& style);

    DrawList& list;
    Affine view, toPixel;
    float pixelsPerUnit = 1;
    std::vector<Clip> clips;  // The first is the screen.
};

inline Vec4 Premultiplied(Color c, bool additive = false) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, additive ? 0 : c.a};
}

}  // namespace zv
