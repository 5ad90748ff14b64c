/*
 * Splits marked-up text into spans, each with the look in force at that point. Parser goes from
 * one angle bracket to the next: Apply changes the look, or has AddObject append a sprite, icon or
 * line break, and a tag it refuses stays in the text around it. Spans view the source rather than
 * copy it, so the source must outlive them. Stripping goes through the same parser, so both agree
 * on what is a tag.
 */
#include "engine/text/RichText.h"

#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/storage/Files.h"

namespace zv {
namespace {

constexpr std::string_view kLiteralEnd = "</noparse>";
constexpr float kSmallestSize = 1, kLargestSize = 1000;

// A list of the style's own replaces the shared one: with two entries, number 2 gives null even if
// the shared list has it. A null sprite leaves the tag as plain text.
SpritePtr InlineSprite(std::string_view name, const std::vector<std::string>& own) {
    static const Json numbered = Json::LoadAsset(AssetPath("data/text-sprites.json"));
    const std::optional<int> number = ParseInt(name);
    if (!number) return FindSprite(name);
    if (*number < 0) return nullptr;
    const auto index = static_cast<size_t>(*number);
    if (!own.empty()) return index < own.size() ? LoadSprite(own[index]) : nullptr;
    return index < numbered.Size() ? LoadSprite(numbered[index].String()) : nullptr;
}

// "24", or relative to the text's own size: "150%", "+4", "-4".
std::optional<float> ParseSize(std::string_view text, float base) {
    // With a base of 24, "150%" gives 36 and "-4" gives 20, its minus read as part of the number.
    // A percent sign wins over a plus: "+50%" gives 12.
    const bool percent = text.ends_with('%'), relative = text.starts_with('+') || text.starts_with('-');
    if (percent) text.remove_suffix(1);
    if (text.starts_with('+')) text.remove_prefix(1);
    const std::optional<float> number = ParseFloat(text);
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return Clamp(percent ? base * *number / 100 : relative ? base + *number : *number, kSmallestSize, kLargestSize);
}

// The values of one kind of tag, innermost last. A closing tag too many changes nothing.
template <class T>
struct Nesting {
    // Says whether the tag was understood. The first value, from the style, is never popped, so
    // Now has something to return.
    bool Apply(bool closing, const std::optional<T>& value) {
        if (closing && values.size() > 1) values.pop_back();
        if (!closing && value) values.push_back(*value);
        return closing || value;
    }
    T Now() const { return values.back(); }

    std::vector<T> values;
};

class Parser {
public:
    explicit Parser(const TextStyle& style) : style(style) {}

    std::vector<TextSpan> Parse(std::string_view source) {
        size_t textStart = 0;
        for (size_t open = source.find('<'); style.rich && open != source.npos;) {
            // Stopping at a second "<" lets a stray one pass: in "a < b <i>c" the candidate "< b
            // <" is refused and the scan resumes at "<i>".
            const size_t close = source.find_first_of("<>", open + 1);
            if (close == source.npos) break;
            // Taken before Apply changes the look, and later inserted at `count`, ahead of an
            // object the tag has added.
            const TextSpan before = Span(source.substr(textStart, open - textStart));
            const size_t count = spans.size();
            const std::string_view tag = source.substr(open, close + 1 - open);
            size_t next = close;
            if (tag == "<noparse>") {
                const size_t end = std::min(source.find(kLiteralEnd, close), source.size());
                spans.push_back(Span(source.substr(close + 1, end - close - 1)));
                next = textStart = std::min(end + kLiteralEnd.size(), source.size());
                spans.insert(spans.begin() + count, before);
            } else if (tag.ends_with('>') && Apply(tag)) {
                next = textStart = close + 1;
                spans.insert(spans.begin() + count, before);
            }
            open = source.find('<', next);
        }
        spans.push_back(Span(source.substr(textStart)));
        // Objects survive this, as they carry their tag or icon name as text.
        std::erase_if(spans, [](const TextSpan& span) { return span.text.empty(); });
        return std::move(spans);
    }

private:
    TextSpan Span(std::string_view text) const {
        return {text, style.font, size.Now(), bold.Now(), italic.Now(), color.Now()};
    }

    // False when it is no tag of ours.
    bool Apply(std::string_view tag) {
        const bool closing = tag[1] == '/';
        // For "</b>" this skips two characters and leaves "b". With no "=", the name is the whole
        // body and the value is empty.
        const std::string_view body = tag.substr(1 + closing, tag.size() - 2 - closing);
        const std::string_view name = body.substr(0, body.find('='));
        std::string_view value = body.substr(std::min(name.size() + 1, body.size()));
        if (value.size() > 1 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);

        if (body == "b") return bold.Apply(closing, true);
        if (body == "i") return italic.Apply(closing, true);
        if (name == "size") return size.Apply(closing, ParseSize(value, style.size));
        if (name == "color") {
            const std::optional<Color> parsed = Color::Parse(value);
            // The wrapped value counts as present even when no color was read, so that case is
            // refused first.
            return (closing || parsed) && color.Apply(closing, std::make_optional(parsed));
        }
        return !closing && AddObject(tag, name, value);
    }

    bool AddObject(std::string_view tag, std::string_view name, std::string_view value) {
        TextSpan span = Span(tag);
        span.lineBreak = name == "br";
        if (name == "sprite") span.sprite = InlineSprite(value, style.sprites);
        if (name == "icon" && !value.empty()) {
            span.text = value;
            span.font = FontFamily::Icons;
        } else if (!span.sprite && !span.lineBreak) {
            return false;
        }
        spans.push_back(span);
        return true;
    }

    const TextStyle& style;
    Nesting<bool> bold{{style.bold}}, italic{{style.italic}};
    Nesting<float> size{{style.size}};
    Nesting<std::optional<Color>> color{{std::nullopt}};
    std::vector<TextSpan> spans;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view source, const TextStyle& style) {
    return Parser(style).Parse(source);
}

// Wraps a "<" by itself, so even a typed "</noparse>" can't end the literal part early. Needs a
// style with `rich` on, or the wrapping shows.
std::string EscapeRichText(std::string_view text) {
    return Replace(std::string(text), "<", "<noparse><</noparse>");
}

std::string StripRichText(std::string_view source) {
    std::string plain;
    for (const TextSpan& span : ParseRichText(source, {})) {
        if (!span.sprite && span.font != FontFamily::Icons) plain += span.lineBreak ? "\n" : span.text;
    }
    return plain;
}

}  // namespace zv
