/*
 * Runs text through four stages: the markup parser, decoding to code points, line-break analysis
 * over the whole text, and shaping of runs that share a span and a font. Characters keeps two
 * arrays in step, so one position names a code, its span, its font and its byte offset; the break
 * array uses the same positions. Sources point into the span list, which must live until shaping
 * ends. Letter spacing goes on last, unscaled by the font size.
 */
#include "engine/text/Shaping.h"

#include <linebreak.h>

#include "engine/base/Log.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace zv {
namespace {

constexpr std::uint32_t kReplacement = 0xFFFD, kInlineObject = 0xFFFC, kIdeographicSpace = 0x3000;

// Fractions of the font size.
constexpr float kPictureBottom = (kLineHeight - 1) / 2 - kBaseline;  // Centres an icon or sprite on the line.
constexpr float kSpriteMargin = 0.08f;

// The characters of a text, without its markup.
struct Characters {
    struct Source {
        const TextSpan* span;
        Font* font;  // Null for a sprite or a line break.
        size_t index;
    };
    std::vector<std::uint32_t> codes;
    std::vector<Source> sources;
};

// Reads one character and moves past it. Damaged bytes read as the replacement character.
std::uint32_t NextCharacter(std::string_view text, size_t& at) {
    const auto lead = static_cast<std::uint8_t>(text[at++]);
    // The leading ones give the length: 0xE3 has three, so 0xE3 0x81 0x82 reads as 3, 0xC1 and
    // then 0x3042. A single one is a stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    std::uint32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is left unread, so it starts the next character.
        if (at == text.size() || (text[at] & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text[at++] & 0x3F);
    }
    return code;
}

Characters Decode(std::string_view text, std::span<const TextSpan> spans) {
    Characters characters;
    for (const TextSpan& span : spans) {
        // The spans view this same buffer, so the distance between the pointers is the byte
        // offset.
        const auto start = static_cast<size_t>(span.text.data() - text.data());
        if (span.sprite || span.lineBreak) {
            characters.codes.push_back(span.sprite ? kInlineObject : '\n');
            characters.sources.push_back({&span, nullptr, start});
            continue;
        }
        for (size_t at = 0; at < span.text.size();) {
            const size_t index = start + at;
            std::uint32_t code = NextCharacter(span.text, at);
            if (code == '\t') code = ' ';
            // Drops a carriage return too, so "\r\n" gives one break.
            if (code < ' ' && code != '\n') continue;
            characters.codes.push_back(code);
            characters.sources.push_back(
                {&span, code == '\n' ? nullptr : &Font::For(code, span.font, span.bold), index});
        }
    }
    return characters;
}

std::vector<char> FindBreaks(const std::vector<std::uint32_t>& codes) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    std::vector<char> breaks(codes.size());
    set_linebreaks_utf32(codes.data(), codes.size(), "", breaks.data());
    return breaks;
}

Glyph SpriteOrLineBreak(const Characters::Source& source) {
    const TextSpan& span = *source.span;
    Glyph glyph{.sprite = span.sprite, .index = source.index, .size = span.size};
    if (span.sprite) {
        // A sprite is as tall as the font size: 64 by 32 at size 20 advances 20 * (2 + 0.16) =
        // 43.2.
        glyph.advance = span.size * (span.sprite->size.x / span.sprite->size.y + 2 * kSpriteMargin);
        // The bottom lies at 0.1 - 0.26 = -0.16 of the size, leaving a tenth above and below it in
        // the line.
        glyph.offset = span.size * Vec2(kSpriteMargin, kPictureBottom);
    } else {
        glyph.isSpace = true;
        glyph.breakAfter = Glyph::Break::Forced;
    }
    return glyph;
}

// Appends the characters from `first` up to `end`, which share a span and a font.
void ShapeRun(const Characters& characters, std::span<const char> breaks, size_t first, size_t end,
              std::vector<Glyph>& glyphs) {
    const TextSpan& span = *characters.sources[first].span;
    Font& font = *characters.sources[first].font;
    // Goes by the font in use, as a character in plain text can also fall back to the icon font.
    const bool icon = &font == &Font::Get(FontFamily::Icons, false);
    // Ligatures turn an icon's name into the icon. In words they would leave no room for a caret.
    const std::vector<Font::Shaped> shaped = font.Shape(std::span(characters.codes).subspan(first, end - first), icon);
    // A known name joins into one glyph, so several mean that no ligature matched.
    if (span.font == FontFamily::Icons && shaped.size() > 1) Log::Warn("There is no icon named \"{}\"", span.text);

    for (size_t i = 0; i < shaped.size(); ++i) {
        const size_t character = first + shaped[i].character;
        const size_t next = i + 1 < shaped.size() ? first + shaped[i + 1].character : end;
        const std::uint32_t code = characters.codes[character];
        // The break after a glyph's last character counts: one for characters 3 to 5 reads
        // breaks[5]. When several glyphs share a character, `next` equals it for all but the last,
        // so no break falls between them.
        const bool mayBreak = next > character && breaks[next - 1] == LINEBREAK_ALLOWBREAK;
        // A font without a bold file, such as the Japanese one, is thickened when drawn; icons are
        // neither slanted nor thickened.
        glyphs.push_back({
            .font = &font,
            .id = shaped[i].id,
            .index = characters.sources[character].index,
            .size = span.size,
            .advance = shaped[i].advance * span.size,
            .offset = (shaped[i].offset + Vec2(0, icon ? kPictureBottom : 0)) * span.size,
            .color = span.color,
            .italic = span.italic && !icon,
            .embolden = span.bold && !font.IsBold() && !icon,
            .isSpace = code == ' ' || code == kIdeographicSpace,
            .breakAfter = mayBreak ? Glyph::Break::Allowed : Glyph::Break::Never,
        });
    }
}

}  // namespace

std::vector<Glyph> ShapeText(std::string_view text, const TextStyle& style) {
    const std::vector<TextSpan> spans = ParseRichText(text, style);
    const Characters characters = Decode(text, spans);
    const std::vector<char> breaks = FindBreaks(characters.codes);
    const auto& sources = characters.sources;

    std::vector<Glyph> glyphs;
    for (size_t first = 0, end = 0; first < sources.size(); first = end) {
        end = first + 1;
        if (!sources[first].font) {
            glyphs.push_back(SpriteOrLineBreak(sources[first]));
            continue;
        }
        while (end < sources.size() && sources[end].span == sources[first].span &&
               sources[end].font == sources[first].font) {
            ++end;
        }
        ShapeRun(characters, breaks, first, end, glyphs);
    }
    for (Glyph& glyph : glyphs) {
        // Marks and line breaks without width get no spacing, so a mark stays on its letter.
        if (glyph.advance > 0) glyph.advance += style.letterSpacing;
    }
    return glyphs;
}

}  // namespace zv
