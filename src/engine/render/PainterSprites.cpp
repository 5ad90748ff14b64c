// The painter's stretched, sliced and tiled sprites.
#include "engine/render/Geometry.h"
#include "engine/render/Painter.h"

namespace zv {
namespace {

// Lays a sprite over a rectangle as textured quads. `DrawSprite` settles the material and the
// scale, then sends plain unmasked sprites straight to `DrawWhole` and the others to `DrawPatch`,
// as one patch, nine slices or a grid of tiles. `DrawPatch` keeps the texels that the texture
// really stores, and `DrawPiece` turns them into pixel corners, texture coordinates and colours
// for `SubmitQuad`. Texel rectangles are measured in the whole picture, including its trimmed
// margins, until the texture coordinates are worked out.
constexpr float kSmallestTile = 2;  // Pixels; finer tiles would be countless and look no different from a stretch.

bool IsFlat(const Gradient& g) {
    return g.bottomLeft == g.bottomRight && g.bottomLeft == g.topRight && g.bottomLeft == g.topLeft;
}

}  // namespace

void Painter::DrawSprite(const Sprite& sprite, const Rect& area, const SpriteStyle& style) {
    // A material that comes down to a tint is multiplied into the colours instead. The second call
    // has no material, so it goes no deeper, and it may take the shorter way below.
    if (const std::optional<Color> tint = style.material ? style.material->PlainTint() : std::nullopt) {
        SpriteStyle plain = style;
        plain.color = style.color * *tint;
        plain.material = nullptr;
        return DrawSprite(sprite, area, plain);
    }
    if (IsEmpty(area)) return;
    const float texelsPerUnit = style.texelsPerUnit > 0 ? style.texelsPerUnit : sprite.density;
    // A stretch scales each axis by itself: 64 by 32 texels over 128 by 128 units give (2, 4).
    // Slices and tiles keep one scale for both.
    const Vec2 unitsPerTexel = style.fit == SpriteFit::Stretch ? area.Size() / sprite.size : Vec2(1 / texelsPerUnit);
    list.NoteUse(sprite.texture, std::min(unitsPerTexel.x, unitsPerTexel.y) * PixelsPerUnit(), false);
    const Clip& clip = clips.back();
    // Whatever needs more than one quad, colours that differ by corner, or a cut by a mask must
    // take the longer way.
    if (style.fit == SpriteFit::Stretch && !style.material && sprite.shown.empty() && IsFlat(style.color) &&
        clip.edges.empty() && !clip.shape) {
        return DrawWhole(sprite, area, unitsPerTexel, style.color.bottomLeft, style.additive);
    }
    switch (style.fit) {
        case SpriteFit::Stretch: return DrawPatch(sprite, RectBetween({}, sprite.size), area, area, style);
        case SpriteFit::Sliced: return DrawSliced(sprite, area, style, texelsPerUnit);
        case SpriteFit::Tiled: return DrawTiled(sprite, area, style, texelsPerUnit);
    }
}

// What `DrawPatch` does for most sprites, in fewer steps: all of the picture over `area` in one colour, and no mask
// that cuts it.
void Painter::DrawWhole(const Sprite& sprite, const Rect& area, Vec2 unitsPerTexel, Color color, bool additive) {
    // The part of the whole picture that the texture holds; the margins around it were left out
    // and are not drawn.
    const Rect stored =
        Intersection(RectBetween({}, sprite.size), RectBetween(sprite.offset, sprite.offset + sprite.rect.Size()));
    if (IsEmpty(stored) || color.a <= 0) return;
    // As `DrawPiece` works them out, so that both give the same corners to the bit.
    const Vec2 uvPerTexel = 1.f / sprite.texture->Size();
    // With 2 units a texel, an offset of 10 and 60 stored texels run from 20 to 140 units into the
    // area.
    const Vec2 low = area.Min() + stored.Min() * unitsPerTexel, high = area.Min() + stored.Max() * unitsPerTexel;
    const Vec2 uvLow = (sprite.rect.Min() + stored.Min() - sprite.offset) * uvPerTexel;
    const Vec2 uvHigh = (sprite.rect.Min() + stored.Max() - sprite.offset) * uvPerTexel;
    // The sums below must keep the grouping of `DrawPiece`, as float addition in another order can
    // round differently.
    const Vec2 lowX = toPixel.x * low.x, highX = toPixel.x * high.x;
    const Vec2 lowY = toPixel.y * low.y, highY = toPixel.y * high.y;
    const Vec4 premultiplied = Premultiplied(color, additive);
    const std::array<Vertex, 4> corners{{{toPixel.origin + (lowX + lowY), uvLow, premultiplied},
                                         {toPixel.origin + (highX + lowY), {uvHigh.x, uvLow.y}, premultiplied},
                                         {toPixel.origin + (highX + highY), uvHigh, premultiplied},
                                         {toPixel.origin + (lowX + highY), {uvLow.x, uvHigh.y}, premultiplied}}};
    const Rect bounds = QuadBounds(corners);
    // `AddQuad` is called directly here, so the test that `SubmitQuad` would make has to be made
    // first.
    if (IsEmpty(Intersection(bounds, clips.back().bounds))) return list.NoteOffPicture(sprite.texture, bounds);
    const bool opaque = sprite.opaque && color.a >= 1 && !additive;
    const float scale = std::min(unitsPerTexel.x, unitsPerTexel.y) * PixelsPerUnit();
    list.AddQuad({.texture = sprite.texture, .opaque = opaque, .scale = scale}, corners, bounds);
}

// Draws `texels` of the whole picture over `target`, which is a part of `area`. A sprite that leaves out its clear
// blocks draws only the rectangles that it shows; the software driver would blend the clear texels between them all the same.
void Painter::DrawPatch(const Sprite& sprite, const Rect& texels, const Rect& target, const Rect& area,
                        const SpriteStyle& style) {
    const Rect kept = Intersection(texels, RectBetween(sprite.offset, sprite.offset + sprite.rect.Size()));
    if (sprite.shown.empty()) return DrawPiece(sprite, kept, texels, target, area, style);
    // Parts outside this patch come out empty, and `DrawPiece` skips them.
    for (const Rect& part : sprite.shown) DrawPiece(sprite, Intersection(kept, part), texels, target, area, style);
}

// Draws the `stored` texels of a patch, placed as in the whole of it.
void Painter::DrawPiece(const Sprite& sprite, const Rect& stored, const Rect& texels, const Rect& target,
                        const Rect& area, const SpriteStyle& style) {
    // This also keeps out patches without width or height, such as the slice of a border of 0,
    // before the division by their size.
    if (IsEmpty(stored)) return;
    const Vec2 unitsPerTexel = target.Size() / texels.Size();
    const Vec2 uvPerTexel = 1.f / sprite.texture->Size();
    // Placed by the distance from the patch's own first texel, so a trimmed patch stays where the
    // full one would have put it.
    const Vec2 low = target.Min() + (stored.Min() - texels.Min()) * unitsPerTexel;
    const Vec2 high = target.Min() + (stored.Max() - texels.Min()) * unitsPerTexel;
    const Vec2 uvLow = (sprite.rect.Min() + stored.Min() - sprite.offset) * uvPerTexel;
    const Vec2 uvHigh = (sprite.rect.Min() + stored.Max() - sprite.offset) * uvPerTexel;
    const Vec2 lowX = toPixel.x * low.x, highX = toPixel.x * high.x;
    const Vec2 lowY = toPixel.y * low.y, highY = toPixel.y * high.y;
    // Anticlockwise from the bottom left.
    std::array<Vertex, 4> corners{{{toPixel.origin + (lowX + lowY), {uvLow.x, uvLow.y}, {}},
                                   {toPixel.origin + (highX + lowY), {uvHigh.x, uvLow.y}, {}},
                                   {toPixel.origin + (highX + highY), {uvHigh.x, uvHigh.y}, {}},
                                   {toPixel.origin + (lowX + highY), {uvLow.x, uvHigh.y}, {}}}};

    // The least opacity decides whether the quad hides what is behind it, the greatest whether
    // there is anything to draw.
    float leastOpacity = 1, mostOpacity = 0;
    if (IsFlat(style.color)) {
        const Color color = style.color.bottomLeft;
        leastOpacity = mostOpacity = color.a;
        if (mostOpacity <= 0) return;
        const Vec4 premultiplied = Premultiplied(color, style.additive);
        for (Vertex& corner : corners) corner.color = premultiplied;
    } else {
        const Vec2 at[] = {low, {high.x, low.y}, high, {low.x, high.y}};
        for (int i = 0; i < 4; ++i) {
            // The gradient is read relative to `area`, not `target`, so that it runs once across
            // all slices or tiles: a patch over the left half gets fractions 0 to 0.5.
            const Color color = style.color.At((at[i] - area.Min()) / area.Size());
            corners[i].color = Premultiplied(color, style.additive);
            leastOpacity = std::min(leastOpacity, color.a);
            mostOpacity = std::max(mostOpacity, color.a);
        }
        if (mostOpacity <= 0) return;
    }
    const bool opaque = sprite.opaque && leastOpacity >= 1 && !style.additive;
    const float scale = std::min(unitsPerTexel.x, unitsPerTexel.y) * PixelsPerUnit();
    SubmitQuad({.texture = sprite.texture, .material = style.material, .opaque = opaque, .scale = scale}, corners);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& area, const SpriteStyle& style, float texelsPerUnit) {
    const Vec2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
    // Borders that do not fit are squeezed.
    const Vec2 unitsPerTexel = glm::min(Vec2(1 / texelsPerUnit), area.Size() / glm::max(low + high, 1.f));
    // Cuts at the borders on both axes: 30 texels with borders of 10 are cut at 0, 10, 20 and 30.
    // Over 15 units at 1 texel a unit, the scale drops to 15 / 20 = 0.75 and the target's cuts are
    // 0, 7.5, 7.5 and 15.
    const Vec2 source[] = {{}, low, sprite.size - high, sprite.size};
    const Vec2 target[] = {area.Min(), area.Min() + low * unitsPerTexel, area.Max() - high * unitsPerTexel, area.Max()};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* at) {
                return RectBetween({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
            };
            DrawPatch(sprite, cell(source), cell(target), area, style);
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& area, const SpriteStyle& style, float texelsPerUnit) {
    // Takes the mask's box back to local units, so that tiles beyond it are not even visited.
    // Under a rotation this box is larger than needed, which misses none.
    const Rect shown = Intersection(area, toPixel.Inverse().Bounds(clips.back().bounds));
    if (IsEmpty(shown)) return;
    // At 2 pixels a unit, a tile of 0.5 units would be 1 pixel wide and is widened to 1 unit. This
    // bounds the number of loop steps.
    const Vec2 tile = glm::max(sprite.size / texelsPerUnit, kSmallestTile / PixelsPerUnit());
    // Tiles are counted from the area's corner, not from the visible part, so the pattern stays
    // put as the mask moves. With tiles of 10, a visible span from 25 to 47 takes tiles 2 to 4.
    const glm::ivec2 first = glm::floor((shown.Min() - area.Min()) / tile);
    const glm::ivec2 end = glm::ceil((shown.Max() - area.Min()) / tile);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Vec2 min = area.Min() + Vec2(x, y) * tile;
            const Vec2 max = glm::min(area.Min() + Vec2(x + 1, y + 1) * tile, area.Max());
            // A tile cut short by the area's far edge shows fewer texels rather than squeezed
            // ones: 4 units of a tile of 10 show the first 40% of the sprite.
            DrawPatch(sprite, RectBetween({}, (max - min) / tile * sprite.size), RectBetween(min, max), area, style);
        }
    }
}

}  // namespace zv
