// One font file: shapes characters into glyphs and draws glyphs into bitmaps. Main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/text/TextStyle.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace zv {

class Font {
public:
    // Lengths are fractions of the font size.
    struct Shaped {
        unsigned id;
        size_t character;  // The first of those it stands for.
        float advance;
        Vec2 offset;
    };

    // Lengths are in pixels.
    struct Request {
        unsigned id;
        float size;
        float shift;    // To the right, by less than a pixel.
        float outline;  // Grows the shape by this much all round.
        bool embolden, italic;
        auto operator<=>(const Request&) const = default;
    };
    struct Picture {
        Bitmap bitmap;  // White, with a clear margin of one texel.
        Vec2 corner;    // Its bottom left, from the pen.
    };

    static Font& Get(FontFamily family, bool bold);
    static Font& For(char32_t character, FontFamily family, bool bold);  // Or another font that has the character.

    Font(const std::filesystem::path& file, bool bold);

    bool IsBold() const { return bold; }
    bool Has(char32_t character) const;
    std::vector<Shaped> Shape(std::span<const std::uint32_t> characters, bool ligatures) const;
    Picture Rasterize(const Request& request);

private:
    std::shared_ptr<FT_FaceRec_> face;
    std::shared_ptr<hb_font_t> shaper;
    bool bold;
};

}  // namespace zv
