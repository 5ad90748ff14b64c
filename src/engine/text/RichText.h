// Markup in text: <b>, <i>, <size=24|150%|+4>, <color=#f80|amber>, <sprite=N|name>, <icon=name>, <br> and <noparse>.
// Anything else in angle brackets is shown as it stands. Sprites are numbered by the style, or else in assets/data/text-sprites.json.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/text/TextStyle.h"

namespace zv {

// A stretch of text with one look, or one inline picture.
struct TextSpan {
    std::string_view text;  // Within the source.
    FontFamily font;
    float size;
    bool bold, italic;
    std::optional<Color> color;
    SpritePtr sprite;
    bool lineBreak = false;
};

std::vector<TextSpan> ParseRichText(std::string_view source, const TextStyle& style);

// Makes what a player typed safe to put inside markup: it will be shown literally.
std::string EscapeRichText(std::string_view text);

// The text as it reads on screen, without its tags and inline pictures.
std::string StripRichText(std::string_view source);

}  // namespace zv
