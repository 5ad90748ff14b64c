// UTF-8 text shaped, broken into lines and placed in a box. Needs no window; keep it until the text or box changes.
#pragma once

#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "engine/text/Glyph.h"
#include "engine/text/TextStyle.h"

namespace zv {

class Painter;

// Positions are from the bottom-left corner of the box.
class TextLayout {
public:
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

    // The room that the text wants at its full size; with `style.wrap`, in lines no wider than `width`.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float width = kUnbounded);

    Vec2 Size() const { return size; }           // Of the text as laid out.
    float FontSize() const { return fontSize; }  // After shrinking.
    bool IsTruncated() const { return truncated; }
    size_t LineCount() const { return lines.size(); }
    std::span<const Glyph> Glyphs() const { return glyphs; }  // In reading order, spaces included.

    // Editing. Indices are byte offsets into the text.
    Rect CaretAt(size_t index) const;  // As high as its line, with no width.
    size_t IndexAt(Vec2 point) const;

    // Draws with the box's corner at `origin`. `effects` has an entry a glyph; it may be shorter than `Glyphs`.
    void Draw(Painter& painter, Vec2 origin, const TextPaint& paint, std::span<const GlyphEffect> effects = {}) const;

private:
    struct Line {
        size_t firstGlyph = 0, endGlyph = 0;
        size_t endIndex = 0;  // Where a caret at its end stands in the text.
        float left = 0, right = 0, bottom = 0, height = 0;
    };

    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    Vec2 size;
    float fontSize = 0;
    bool truncated = false;
};

}  // namespace zv
