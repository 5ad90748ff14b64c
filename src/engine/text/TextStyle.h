// How a piece of text looks and how it fits its box. Lengths are in the box's own units.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace zv {

// A character that a font lacks comes from another. In `Icons` the text is an icon's name, such as "settings".
enum class FontFamily { Body, Display, Icons };
enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
enum class TextOverflow {
    Visible,
    Ellipsis,
    Shrink,  // Down to `minSize`, then an ellipsis.
};

struct TextStyle {
    FontFamily font = FontFamily::Body;
    float size = 24;
    bool bold = false;
    bool italic = false;
    float letterSpacing = 0;
    float lineSpacing = 1;  // Times the normal line height.

    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    TextOverflow overflow = TextOverflow::Visible;
    float minSize = 10;
    bool rich = true;  // False shows markup literally.
    // What <sprite=N> shows in this text; when empty, the numbering of assets/data/text-sprites.json.
    std::vector<std::string> sprites;

    bool operator==(const TextStyle&) const = default;
};

// The part of a text's look that can change without laying it out again.
struct TextPaint {
    Color color;  // A <color> tag replaces it, but its opacity applies to everything.
    float outlineWidth = 0;
    Color outlineColor = Color::black;
    Vec2 shadowOffset;
    Color shadowColor = Color::clear;
};

}  // namespace zv
