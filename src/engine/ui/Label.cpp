/*
 * Measures, lays out and draws a caption or an icon, keeping the results from one call to the
 * next. The setters only store text and style. Whatever needs a measurement or a layout first goes
 * through DropStaleResults, which compares the cached source and style with the present ones, and
 * then fills in what is missing. Colours and glyph effects are applied while drawing, so changing
 * them costs no new layout.
 */
#include "engine/ui/Label.h"

#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"
#include "engine/text/RichText.h"
#include "engine/ui/RectTransform.h"

namespace zv {
namespace {

// Added to measured lengths, so that rounding never makes a text shrink in a box of its own size.
constexpr float kSlack = 0.5f;

// "Hi <b>you</b>" becomes "HI <b>YOU</b>": each round raises the text before a tag and copies the
// tag as it is. A "<" that is never closed leaves the rest of the text unchanged.
std::string UpperOutsideTags(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const std::size_t open = std::min(text.find('<'), text.size());
        const std::size_t end = std::min(text.find('>', open), text.size() - 1) + 1;
        result += ToUpper(text.substr(0, open));
        result += text.substr(open, end - open);
        text.remove_prefix(end);
    }
    return result;
}

}  // namespace

Label::Label() {
    style.align = TextAlign::Center;
    style.overflow = TextOverflow::Shrink;
}

void Label::Bind(Binder& bind) {
    bind.Field("text", caption);
    bind.Custom("icon", [this](const Value& value) { SetIcon(value.text); });
    bind.Field("color", color);
    bind.Enum("font", style.font, {"body", "display"});
    bind.Field("fontSize", style.size);
    bind.Field("bold", style.bold);
    bind.Field("italic", style.italic);
    bind.Field("upper", upper);
    bind.Field("rich", style.rich);
    bind.Field("sprites", style.sprites);
    bind.Field("letterSpacing", style.letterSpacing);
    bind.Field("lineSpacing", style.lineSpacing);

    bind.Enum("align", style.align, {"left", "center", "right"});
    bind.Enum("valign", style.verticalAlign, {"top", "middle", "bottom"});
    bind.Field("wrap", style.wrap);
    bind.Enum("overflow", style.overflow, {"visible", "ellipsis", "shrink"});
    bind.Field("minSize", style.minSize);

    bind.Field("outline", paint.outlineWidth);
    bind.Field("outlineColor", paint.outlineColor);
    bind.Field("shadowOffset", paint.shadowOffset);
    bind.Field("shadowColor", paint.shadowColor);
}

void Label::SetText(std::string text) {
    SetCaption(Caption(std::move(text)));
}

void Label::SetPlainText(std::string text) {
    SetText(std::move(text));
    // Has to come after SetText, which clears the flag by way of SetCaption.
    plain = true;
}

void Label::SetKey(std::string key) {
    SetCaption(Caption::FromKey(std::move(key)));
}

void Label::SetCaption(Caption value) {
    caption = std::move(value);
    plain = false;
}

void Label::SetIcon(std::string name) {
    SetText(std::move(name));
    style.font = FontFamily::Icons;
    style.overflow = TextOverflow::Visible;
}

std::string Label::VisibleText() const {
    return plain || !style.rich ? Text() : StripRichText(Text());
}

float Label::PreferredWidth() {
    DropStaleResults();
    if (!results.width) results.width = TextLayout::Measure(results.shown, results.style).x;
    return *results.width;
}

float Label::PreferredHeight() {
    return ContentSize(kVertical, GetRect().Size().x).value_or(0);
}

std::optional<float> Label::ContentSize(Axis axis, float width) {
    // An icon is square, so its height is whatever width it is given.
    if (IsIcon()) return axis == kHorizontal ? style.size : width;
    // Wrapped text has no width of its own; it takes the one it gets and answers with a height.
    if (axis == kHorizontal) return style.wrap ? std::nullopt : std::optional(PreferredWidth() + kSlack);

    DropStaleResults();
    // Without wrapping the height does not depend on the width, so one fixed key keeps the cached
    // height valid when the box is resized.
    if (!style.wrap) width = TextLayout::kUnbounded;
    if (!results.height || results.heightAtWidth != width) {
        results.height = TextLayout::Measure(results.shown, results.style, width).y + kSlack;
        results.heightAtWidth = width;
    }
    return results.height;
}

const TextLayout& Label::Layout() {
    return LayoutIn(GetRect().Size());
}

void Label::Draw(Painter& painter, float opacity) {
    const Rect& area = GetRect().LaidOutRect();
    if (Text().empty() || color.a <= 0) return;
    // Text with visible overflow may reach beyond its rectangle, so the rectangle cannot tell
    // whether it is off the screen.
    if (style.overflow != TextOverflow::Visible && !painter.IsVisible(area)) return;
    paint.color = color.WithAlpha(color.a * opacity);
    LayoutIn(area.Size()).Draw(painter, area.Min(), paint, glyphEffects);
}

void Label::DropStaleResults() {
    TextStyle wanted = style;
    wanted.rich = style.rich && !plain;
    if (results.source == Text() && results.style == wanted) return;
    // The members not named here return to their defaults, which empties the width, height and box
    // and so forces them to be worked out again.
    results = {.source = Text(), .shown = Text(), .style = wanted};
    if (upper && !plain) results.shown = UpperOutsideTags(Text());
}

const TextLayout& Label::LayoutIn(Vec2 box) {
    // Comes before the check for stale results, so that a new size counts as a change of style. A
    // box of 40 by 24 gives an icon of size 24.
    if (IsIcon()) style.size = std::min(box.x, box.y);
    DropStaleResults();
    if (results.box != box) {
        results.layout = TextLayout(results.shown, results.style, box);
        results.box = box;
    }
    return results.layout;
}

}  // namespace zv
