// Draws a text layout. Glyphs are rasterised at the size they have on screen, so text is sharp at any scale.
#include <map>
#include <utility>

#include "engine/render/Atlas.h"
#include "engine/render/Geometry.h"
#include "engine/render/Painter.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace zv {
namespace {

// Font sizes, in pixels.
constexpr float kSmallestDrawn = 2;
constexpr float kLargestFine = 40;   // Up to here sizes go in halves and glyphs are placed to a third of a pixel.
constexpr float kLargestExact = 96;  // Beyond this a few sizes are kept and scaled down.
constexpr float kLargestRaster = 384;
constexpr float kCoarseStep = 1.25f;
constexpr float kFinePhases = 3;
constexpr float kWidestOutline = 32;

struct AtlasGlyph {
    Rect uv;
    Rect pixels;  // From the pen.
};

// Entries hold places on the atlas's current page, and the key uses the font's address. The
// returned reference lasts until the cache is next cleared, so use it before the next call.
const AtlasGlyph& FindOrRasterize(Font& font, const Font::Request& request) {
    static std::map<std::pair<const Font*, Font::Request>, AtlasGlyph> cache;
    static std::uint64_t cachedPage = 0;
    Atlas& atlas = Atlas::Shared();
    const auto forgetOldPage = [&] {
        if (std::exchange(cachedPage, atlas.GetTexture()->Id()) != atlas.GetTexture()->Id()) cache.clear();
    };

    forgetOldPage();
    const std::pair<const Font*, Font::Request> key{&font, request};
    if (const auto found = cache.find(key); found != cache.end()) return found->second;

    const Font::Picture picture = font.Rasterize(request);
    const Rect uv = atlas.Add(picture.bitmap);
    // Add may have started a new page; the old entries must go before the new one is stored.
    forgetOldPage();
    const Vec2 size(picture.bitmap.width, picture.bitmap.height);
    return cache[key] = {uv, RectBetween(picture.corner, picture.corner + size)};
}

float NearestHalf(float value) {
    return Round(value * 2) / 2;
}

// Fewer sizes mean fewer cached glyphs: 13.3 becomes 13.5, 50.4 becomes 50, and 100 goes up to
// 120, the first step above 96 that covers it.
float RasterSize(float pixels) {
    if (pixels <= kLargestFine) return NearestHalf(pixels);
    if (pixels <= kLargestExact) return Round(pixels);
    float size = kLargestExact;
    while (size < pixels && size < kLargestRaster) size = Round(size * kCoarseStep);
    return size;
}

// Gathers the quads of a text and hands them to the painter together.
class GlyphQuads {
public:
    explicit GlyphQuads(Painter& painter) : painter(painter), pixelsPerUnit(painter.PixelsPerUnit()) {
        constexpr float kTolerance = 0.002f;
        const Affine& toPixel = painter.LocalToPixel();
        // True when the transform only moves and scales evenly, with no turn, skew or mirroring.
        upright = glm::distance(toPixel.x / pixelsPerUnit, Vec2(1, 0)) < kTolerance &&
                  glm::distance(toPixel.y / pixelsPerUnit, Vec2(0, 1)) < kTolerance;
    }

    void Add(const Glyph& glyph, Vec2 pen, Color color, float outline) {
        const float pixels = glyph.size * pixelsPerUnit;
        // Written this way round so that a size that is not a number is dropped too.
        if (!(pixels >= kSmallestDrawn)) return;
        Font::Request request{
            .id = glyph.id, .size = RasterSize(pixels), .embolden = glyph.embolden, .italic = glyph.italic};
        // Divides by the rounded raster size, so the quad keeps the size the layout gave: 10 units
        // drawn at 20 texels is 0.5 each.
        const float unitsPerTexel = glyph.size / request.size;
        request.outline = std::min(NearestHalf(outline / unitsPerTexel), kWidestOutline);

        Affine place = painter.LocalToPixel() * Affine{{unitsPerTexel, 0}, {0, unitsPerTexel}, pen};
        if (upright && pixels <= kLargestExact) {  // One texel to a pixel.
            const float phases = pixels <= kLargestFine ? kFinePhases : 1;
            // With three phases, x = 10.4 gives 31 steps: pixel 10 and a shift of 1/3. Rounding
            // down keeps the shift from 0 to below 1 for negative x too: -0.4 gives pixel -1 and a
            // shift of 2/3.
            const float steps = Round(place.origin.x * phases), whole = std::floor(steps / phases);
            request.shift = (steps - whole * phases) / phases;
            place = {.origin = {whole, Round(place.origin.y)}};
        }
        const AtlasGlyph& stored = FindOrRasterize(*glyph.font, request);
        // Comes after the lookup, which can change the page: corners gathered so far belong to the
        // old texture and must be drawn with it first.
        if (texture != Atlas::Shared().GetTexture()) Flush();
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            corners.push_back({place.Point(stored.pixels.Min() + corner * stored.pixels.Size()),
                               stored.uv.Min() + corner * stored.uv.Size(), Premultiplied(color)});
        }
    }

    // Must be called after the last Add, as nothing else draws the remaining corners.
    void Flush() {
        if (!corners.empty()) painter.DrawPixelQuads(texture, corners);
        corners.clear();
        texture = Atlas::Shared().GetTexture();
    }

private:
    Painter& painter;
    float pixelsPerUnit;
    bool upright;
    TexturePtr texture;
    std::vector<Vertex> corners;
};

}  // namespace

void TextLayout::Draw(Painter& painter, Vec2 origin, const TextPaint& paint,
                      std::span<const GlyphEffect> effects) const {
    if (paint.color.a <= 0) return;
    const auto faded = [&](Color color) { return color.WithAlpha(color.a * paint.color.a); };
    const auto forEachShown = [&](auto draw) {
        for (const Line& line : lines) {
            const Rect box{line.left, line.bottom, line.right - line.left, line.height};
            // Widened by a line height so that overhangs, outlines and shadows near the edge still
            // draw.
            if (!painter.IsVisible(Expanded(Moved(box, origin), line.height))) continue;
            for (size_t i = line.firstGlyph; i < line.endGlyph; ++i) {
                const Glyph& glyph = glyphs[i];
                // The list may be shorter than the text; glyphs past its end are drawn unchanged.
                const GlyphEffect effect = i < effects.size() ? effects[i] : GlyphEffect();
                const Vec2 pen = origin + glyph.position + glyph.offset + effect.offset;
                if (!glyph.isSpace) draw(glyph, pen, effect.color ? effect.color : glyph.color);
            }
        }
    };

    GlyphQuads quads(painter);
    // Also used for the shadow, which then has the shape of the outlined text.
    const float outline = paint.outlineColor.a > 0 ? paint.outlineWidth : 0;
    const auto drawBehind = [&](Vec2 offset, Color color) {
        forEachShown([&](const Glyph& glyph, Vec2 pen, std::optional<Color>) {
            if (glyph.font) quads.Add(glyph, pen + offset, faded(color), outline);
        });
    };
    // Whole passes, back to front, so that one glyph's outline doesn't cover its neighbour's face.
    if (paint.shadowColor.a > 0) drawBehind(paint.shadowOffset, paint.shadowColor);
    if (outline > 0) drawBehind({}, paint.outlineColor);
    forEachShown([&](const Glyph& glyph, Vec2 pen, std::optional<Color> own) {
        if (glyph.font) quads.Add(glyph, pen, own ? faded(*own) : paint.color, 0);
    });
    // Sprites go straight to the painter, so the gathered quads are handed over first.
    quads.Flush();

    forEachShown([&](const Glyph& glyph, Vec2 pen, std::optional<Color>) {
        if (!glyph.sprite) return;
        // Height equals the font size and width follows: 64 by 32 at size 20 becomes 40 by 20,
        // which fits the advance that shaping gave it.
        const Vec2 extent = glyph.sprite->size * (glyph.size / glyph.sprite->size.y);
        painter.DrawSprite(*glyph.sprite, RectBetween(pen, pen + extent), {.color = faded(Color::white)});
    });
}

}  // namespace zv
