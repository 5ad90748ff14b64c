/*
 * Opens font files, picks the font for a character, and turns characters into glyph ids and those
 * into small white pictures. HarfBuzz and FreeType work over the same bytes: Shape asks HarfBuzz
 * for ids and widths, and Rasterize has FreeType draw one such id at a pixel size. Rasterize sets
 * the size and transform of the face anew on each call, so nothing carries over from the glyph
 * before.
 */
#include "engine/text/Font.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace zv {
namespace {

// Sideways shift per unit of height: 10 pixels above the baseline, a slanted glyph lies 2 pixels
// further right.
constexpr float kSlant = 0.2f;
constexpr float kEmboldening = 0.035f;  // Of the font size.

struct FontFile {
    const char* name;
    bool bold;
};
// Indexes kFontFiles, so both must keep the same order.
enum FontIndex { kBody, kBodyBold, kDisplay, kDisplayBold, kJapanese, kIcons };
constexpr FontFile kFontFiles[] = {
    {"Roboto-Regular.ttf", false}, {"Roboto-Bold.ttf", true}, {"Play-Regular.ttf", false},
    {"Play-Bold.ttf", true},       {"MTLc3m.ttf", false},     {"MaterialIcons-Regular.ttf", false},
};

template <class Error = std::runtime_error>
void Check(FT_Error error, std::string_view what) {
    if (error != 0) throw Error(fmt::format("{} (FreeType error {})", what, error));
}

// A face's deleter holds a copy of this pointer, so FreeType closes after the last face, whatever
// order statics end in.
const std::shared_ptr<FT_LibraryRec_>& Library() {
    static const auto library = [] {
        FT_Library started = nullptr;
        Check(FT_Init_FreeType(&started), "Text drawing could not start");
        return std::shared_ptr<FT_LibraryRec_>(started, FT_Done_FreeType);
    }();
    return library;
}

// Opens a font on first request. It then stays at one address, so glyphs and cache keys may hold
// pointers to it.
Font& Load(FontIndex index) {
    static std::optional<Font> fonts[std::size(kFontFiles)];
    if (!fonts[index]) fonts[index].emplace(ShareFolder() / "fonts" / kFontFiles[index].name, kFontFiles[index].bold);
    return *fonts[index];
}

FT_Pos Fixed26Dot6(float pixels) {
    return std::lround(pixels * 64);
}

// Owns a glyph that FreeType's calls replace in place.
struct GlyphImage {
    ~GlyphImage() { FT_Done_Glyph(glyph); }
    FT_Glyph glyph = nullptr;
};

void Grow(GlyphImage& image, float pixels) {
    FT_Stroker stroker = nullptr;
    Check(FT_Stroker_New(Library().get(), &stroker), "A glyph could not be outlined");
    FT_Stroker_Set(stroker, Fixed26Dot6(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // False picks the outer border, whose filled shape covers the glyph too; true frees the glyph
    // it replaces.
    FT_Glyph_StrokeBorder(&image.glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Font::Picture ToPicture(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width), height = static_cast<int>(glyph.bitmap.rows);
    Font::Picture picture{Bitmap(width + 2, height + 2), Vec2(glyph.left - 1, glyph.top - height - 1)};
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            // FreeType's rows run downwards and the picture's upwards: of 5 rows, row 0 lands at y
            // 5 and row 4 at y 1, inside the margin. The pitch may exceed the width.
            picture.bitmap.At(x + 1, height - row) = {255, 255, 255, glyph.bitmap.buffer[row * glyph.bitmap.pitch + x]};
        }
    }
    return picture;
}

}  // namespace

Font& Font::Get(FontFamily family, bool bold) {
    if (family == FontFamily::Icons) return Load(kIcons);
    if (family == FontFamily::Display) return Load(bold ? kDisplayBold : kDisplay);
    return Load(bold ? kBodyBold : kBody);
}

// Tries the wanted font, then body text, Japanese and icons; if none has the character, the wanted
// font shows its missing mark.
Font& Font::For(char32_t character, FontFamily family, bool bold) {
    Font& wanted = Get(family, bold);
    if (wanted.Has(character)) return wanted;
    for (const FontIndex fallback : {bold ? kBodyBold : kBody, kJapanese, kIcons}) {
        if (Load(fallback).Has(character)) return Load(fallback);
    }
    return wanted;
}

// The shaper and the rasterizer read one mapping of the file: each mapping of its own counts its pages again.
Font::Font(const std::filesystem::path& file, bool bold) : bold(bold) {
    const std::shared_ptr<hb_blob_t> bytes(hb_blob_create_from_file_or_fail(file.c_str()), hb_blob_destroy);
    unsigned length = 0;
    const char* data = bytes ? hb_blob_get_data(bytes.get(), &length) : nullptr;
    FT_Face opened = nullptr;
    Check<AssetError>(data ? FT_New_Memory_Face(Library().get(), reinterpret_cast<const FT_Byte*>(data),
                                                static_cast<FT_Long>(length), 0, &opened)
                           : FT_Err_Cannot_Open_Resource,
                      file.string() + ": the font could not be read");
    // The face reads the bytes for as long as it lives, so its deleter keeps them and the library.
    face.reset(opened, [library = Library(), bytes](FT_Face closing) { FT_Done_Face(closing); });

    const std::shared_ptr<hb_face_t> tables(hb_face_create(bytes.get(), 0), hb_face_destroy);
    shaper.reset(hb_font_create(tables.get()), hb_font_destroy);
}

bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(face.get(), character) != 0;
}

std::vector<Font::Shaped> Font::Shape(std::span<const std::uint32_t> characters, bool ligatures) const {
    const std::shared_ptr<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), characters.data(), static_cast<int>(characters.size()), 0, -1);
    // Set before the guess, which fills in just what is still unset.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    const hb_feature_t feature{HB_TAG('l', 'i', 'g', 'a'), ligatures, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(shaper.get(), buffer.get(), &feature, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    const float em = face->units_per_EM;
    std::vector<Shaped> shaped;
    for (unsigned i = 0; i < count; ++i) {
        // A new HarfBuzz font works in the face's design units: in a font of 2048 to the em, 1024
        // becomes 0.5.
        shaped.push_back({infos[i].codepoint, infos[i].cluster, positions[i].x_advance / em,
                          Vec2(positions[i].x_offset, positions[i].y_offset) / em});
    }
    return shaped;
}

Font::Picture Font::Rasterize(const Request& request) {
    constexpr FT_Fixed kOne = 0x10000;
    constexpr std::string_view kFailure = "A glyph could not be drawn";
    FT_Size_RequestRec size{FT_SIZE_REQUEST_TYPE_NOMINAL, 0, Fixed26Dot6(request.size), 0, 0};
    Check(FT_Request_Size(face.get(), &size), kFailure);
    FT_Matrix slant{kOne, request.italic ? static_cast<FT_Fixed>(kSlant * kOne) : 0, 0, kOne};
    FT_Vector shift{Fixed26Dot6(request.shift), 0};
    FT_Set_Transform(face.get(), &slant, &shift);
    // Loading applies the transform. Without hinting the outline keeps its fractional size and
    // shift, and leaving out embedded bitmaps keeps an outline to embolden and stroke.
    Check(FT_Load_Glyph(face.get(), request.id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), kFailure);
    if (request.embolden) FT_Outline_Embolden(&face->glyph->outline, Fixed26Dot6(request.size * kEmboldening));

    GlyphImage image;
    Check(FT_Get_Glyph(face->glyph, &image.glyph), kFailure);
    if (request.outline > 0) Grow(image, request.outline);
    // Frees the outline glyph and puts a bitmap glyph in its place, which the cast below relies
    // on.
    Check(FT_Glyph_To_Bitmap(&image.glyph, FT_RENDER_MODE_NORMAL, nullptr, true), kFailure);
    return ToPicture(*reinterpret_cast<FT_BitmapGlyph>(image.glyph));
}

}  // namespace zv
