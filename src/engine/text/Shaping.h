// Turns marked-up text into a row of glyphs that know their widths and where a line may break.
#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Glyph.h"
#include "engine/text/TextStyle.h"

namespace zv {

// Fractions of the font size. All fonts share them, so mixing scripts never moves a line.
inline constexpr float kLineHeight = 1.2f;
inline constexpr float kBaseline = 0.26f;  // Above the bottom of the line; this centres capitals and digits.

std::vector<Glyph> ShapeText(std::string_view text, const TextStyle& style);

}  // namespace zv
