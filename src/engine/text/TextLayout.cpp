/*
 * Breaks shaped glyphs into rows, fits them to a box and gives each glyph its place. The
 * constructor shapes the text, picks a scale, breaks rows, cuts what overflows and only then
 * multiplies the glyphs by the scale. Until that last step all measuring is at full size, which is
 * why the box is divided by the scale instead. Rows are half-open ranges of glyph indices, and
 * `BreakRows` gives at least one even for empty text, so later steps may use `rows.back()`.
 * `CaretAt` and `IndexAt` search the finished lines.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Shaping.h"

namespace zv {
namespace {

constexpr float kSlack = 0.01f;  // So that text fits a box of its own measured size despite rounding.
// Each step halves the range of scales: from size 24 down to 10, seven steps leave about 14 / 128
// = 0.11 units of doubt.
constexpr int kShrinkSteps = 7;

// The glyphs of one line, with its size at full scale.
struct Row {
    size_t first, end;
    float width = 0, fontSize = 0;
};

Row MeasureRow(std::span<const Glyph> glyphs, size_t first, size_t end, const TextStyle& style) {
    // An empty row takes the style's size, or it would have no height.
    Row row{first, end, 0, first == end ? style.size : 0};
    float pen = 0;
    for (size_t i = first; i < end; ++i) {
        pen += glyphs[i].advance;
        // When wrapping, spaces at the end of a row do not count towards its width; inner ones do,
        // as the next visible glyph takes the whole pen.
        if (!glyphs[i].isSpace || !style.wrap) row.width = pen;
        row.fontSize = std::max(row.fontSize, glyphs[i].size);
    }
    return row;
}

// Where the line that starts at `first` ends. A word longer than the line is split.
size_t RowEnd(std::span<const Glyph> glyphs, size_t first, float width) {
    size_t lastBreak = first;
    float pen = 0;
    for (size_t i = first; i < glyphs.size(); ++i) {
        pen += glyphs[i].advance;
        // Spaces may hang over the edge. `i > first` puts at least one glyph in each row, without
        // which `BreakRows` would never advance. With advances of 10, a width of 25 and no break,
        // the third glyph reaches 30 and the row ends after two.
        if (pen > width + kSlack && !glyphs[i].isSpace && i > first) return lastBreak > first ? lastBreak : i;
        if (glyphs[i].breakAfter == Glyph::Break::Forced) return i + 1;
        if (glyphs[i].breakAfter == Glyph::Break::Allowed) lastBreak = i + 1;
    }
    return glyphs.size();
}

std::vector<Row> BreakRows(std::span<const Glyph> glyphs, const TextStyle& style, float width) {
    std::vector<Row> rows;
    for (size_t first = 0; first < glyphs.size(); first = rows.back().end) {
        rows.push_back(MeasureRow(glyphs, first, RowEnd(glyphs, first, style.wrap ? width : INFINITY), style));
    }
    // A final line break opens one more, empty row, so that a caret after it has a line to stand
    // on.
    if (glyphs.empty() || glyphs.back().breakAfter == Glyph::Break::Forced) {
        rows.push_back(MeasureRow(glyphs, glyphs.size(), glyphs.size(), style));
    }
    return rows;
}

Vec2 SizeOf(std::span<const Row> rows, const TextStyle& style) {
    Vec2 size;
    for (const Row& row : rows) {
        size.x = std::max(size.x, row.width);
        // Line spacing applies between rows, so the last one goes without: two rows of size 20 at
        // spacing 1.5 take (30 + 20) * kLineHeight.
        size.y += row.fontSize * kLineHeight * (&row == &rows.back() ? 1 : style.lineSpacing);
    }
    return size;
}

// The empty space above the first line and below the last may stick out of the box.
bool FitsHeight(std::span<const Row> rows, const TextStyle& style, float height) {
    return SizeOf(rows, style).y - rows.back().fontSize * (kLineHeight - 1) <= height + kSlack;
}

bool FitsWhole(std::span<const Glyph> glyphs, const TextStyle& style, Vec2 box) {
    const std::vector<Row> rows = BreakRows(glyphs, style, box.x);
    const auto splitsWord = [&](const Row& row) {
        // A row that ends where no break is allowed was split inside a word by `RowEnd`. That
        // counts as not fitting, so shrinking goes on until words stay whole or the minimum is
        // reached.
        return row.end < glyphs.size() && glyphs[row.end - 1].breakAfter == Glyph::Break::Never;
    };
    return SizeOf(rows, style).x <= box.x + kSlack && FitsHeight(rows, style, box.y) &&
           std::ranges::none_of(rows, splitsWord);
}

float ScaleToFit(std::span<const Glyph> glyphs, const TextStyle& style, Vec2 box) {
    if (style.minSize >= style.size || FitsWhole(glyphs, style, box)) return 1;
    // `fits` starts as the lower limit without being tested. If nothing fits, it is returned
    // nearly or exactly as it is, and `Truncate` deals with the rest.
    float fits = std::max(style.minSize, 1.f) / style.size, tooLarge = 1;
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float scale = (fits + tooLarge) / 2;
        (FitsWhole(glyphs, style, box / scale) ? fits : tooLarge) = scale;
    }
    return fits;
}

// `line` must not be empty. If not even one glyph fits beside the ellipsis, the ellipsis stands
// alone.
void AppendWithEllipsis(std::span<const Glyph> line, const TextStyle& style, float width, std::vector<Glyph>& kept) {
    TextStyle ellipsisStyle = style;
    ellipsisStyle.size = line.back().size;
    Glyph ellipsis = ShapeText("…", ellipsisStyle).front();

    size_t count = 0;
    // The ellipsis takes its room first: with all advances 10 and a width of 35, the pen goes 20,
    // 30, 40 and two glyphs stay.
    float pen = ellipsis.advance;
    for (size_t i = 0; i < line.size() && (pen += line[i].advance) <= width + kSlack; ++i) {
        if (!line[i].isSpace) count = i + 1;
    }
    // The ellipsis stands for the first glyph dropped, so carets and clicks there map to the cut.
    // The `min` is for a line that fits whole but has dropped rows after it.
    ellipsis.index = line[std::min(count, line.size() - 1)].index;
    ellipsis.color = line[count > 0 ? count - 1 : 0].color;
    kept.insert(kept.end(), line.begin(), line.begin() + count);
    kept.push_back(ellipsis);
}

// Drops the lines below the box and cuts those that stick out. Gives true if anything was lost.
bool Truncate(std::vector<Glyph>& glyphs, std::vector<Row>& rows, const TextStyle& style, Vec2 box) {
    while (rows.size() > 1 && !FitsHeight(rows, style, box.y)) rows.pop_back();
    bool lost = false;
    std::vector<Glyph> kept;
    for (Row& row : rows) {
        const auto line = std::span(glyphs).subspan(row.first, row.end - row.first);
        const size_t first = kept.size();
        const bool moreFollows = &row == &rows.back() && row.end < glyphs.size();
        // A lone glyph wider than the box stays, unless text was dropped after it.
        if (!line.empty() && (moreFollows || (row.width > box.x + kSlack && line.size() > 1))) {
            AppendWithEllipsis(line, style, box.x, kept);
            lost = true;
        } else {
            kept.insert(kept.end(), line.begin(), line.end());
        }
        // Rows must point into `kept`, where earlier cuts have shifted the indices.
        row = MeasureRow(kept, first, kept.size(), style);
    }
    glyphs = std::move(kept);
    return lost;
}

// The share of the spare room that goes before the text: none, half or all, in the order of the enumerations.
template <class Alignment>
float Share(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) : glyphs(ShapeText(text, style)) {
    const float scale = style.overflow == TextOverflow::Shrink ? ScaleToFit(glyphs, style, box) : 1;
    std::vector<Row> rows = BreakRows(glyphs, style, box.x / scale);
    if (style.overflow != TextOverflow::Visible) truncated = Truncate(glyphs, rows, style, box / scale);
    size = SizeOf(rows, style) * scale;
    fontSize = style.size * scale;

    // The y axis points up. A box 100 high with text 40 high and `Middle` gives 100 - 60 / 2 = 70;
    // text taller than the box sticks out evenly at both ends.
    float top = box.y - (box.y - size.y) * Share(style.verticalAlign);
    for (const Row& row : rows) {
        const float height = row.fontSize * scale * kLineHeight;
        const float left = (box.x - row.width * scale) * Share(style.align);
        Vec2 pen(left, top - height + row.fontSize * scale * kBaseline);
        for (Glyph& glyph : std::span(glyphs).subspan(row.first, row.end - row.first)) {
            glyph.size *= scale;
            glyph.advance *= scale;
            glyph.offset *= scale;
            glyph.position = pen;
            pen.x += glyph.advance;
        }
        // The end of an inner line is the index of its last glyph, before the space or line break
        // there; the index after it belongs to the next line.
        const size_t endIndex = &row == &rows.back() ? text.size() : glyphs[row.end - 1].index;
        lines.push_back({row.first, row.end, endIndex, left, pen.x, top - height, height});
        top -= height * style.lineSpacing;
    }
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
    return SizeOf(BreakRows(ShapeText(text, style), style, width), style);
}

Rect TextLayout::CaretAt(size_t index) const {
    if (lines.empty()) return {};
    for (const Line& line : lines) {
        for (size_t i = line.firstGlyph; i < line.endGlyph; ++i) {
            // An index inside a character goes to the next glyph: with glyphs at 0, 1 and 3, index
            // 2 gives the one at 3.
            if (glyphs[i].index >= index) return {glyphs[i].position.x, line.bottom, 0, line.height};
        }
    }
    return {lines.back().right, lines.back().bottom, 0, lines.back().height};
}

size_t TextLayout::IndexAt(Vec2 point) const {
    if (lines.empty()) return 0;
    // The search leaves out the last line, which thereby catches every point below the others.
    const Line& line =
        *std::find_if(lines.begin(), lines.end() - 1, [&](const Line& l) { return point.y >= l.bottom; });
    for (size_t i = line.firstGlyph; i < line.endGlyph; ++i) {
        // The nearer edge wins: for a glyph at 10 with advance 8, x = 13 gives its own index and x
        // = 15 moves on.
        if (point.x < glyphs[i].position.x + glyphs[i].advance / 2) return glyphs[i].index;
    }
    return line.endIndex;
}

}  // namespace zv
