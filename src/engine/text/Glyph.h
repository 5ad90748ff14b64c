// One shaped character or inline picture of a text.
#pragma once

#include <optional>

#include "engine/assets/Sprite.h"

namespace zv {

class Font;

struct Glyph {
    enum class Break : std::uint8_t { Never, Allowed, Forced };

    Font* font = nullptr;  // Null for a sprite or a line break.
    unsigned id = 0;       // Within the font; 0 is its mark for a missing character.
    SpritePtr sprite;
    size_t index = 0;  // Byte offset in the source text.

    float size = 0;
    float advance = 0;
    Vec2 offset;    // From the pen to the picture.
    Vec2 position;  // The pen, on the baseline.
    std::optional<Color> color;
    bool italic = false;
    bool embolden = false;  // Bold in a font that has no bold form.

    bool isSpace = false;
    Break breakAfter = Break::Never;
};

// A change to one glyph as it is drawn, which needs no new layout.
struct GlyphEffect {
    Vec2 offset{0};
    std::optional<Color> color;
};

}  // namespace zv
