// Text, or one icon of the icon font, in the node's rectangle. Text that does not fit shrinks.
#pragma once

#include <string>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/ui/Caption.h"
#include "engine/ui/Graphic.h"

namespace zv {

class Label : public Graphic {
public:
    Label();
    void Bind(Binder& bind) override;

    const std::string& Text() const { return caption.Text(); }  // As set, or the entry in the selected language.
    void SetText(std::string text);                             // May hold markup, unless the scene says rich="false".
    void SetPlainText(std::string text);  // Always shown literally: for anything that a player typed.
    void SetKey(std::string key);         // An entry of the string table, without the "#".
    void SetCaption(Caption value);
    void SetIcon(std::string name);  // "settings"; it takes the size of the rectangle.
    bool IsIcon() const { return style.font == FontFamily::Icons; }
    std::string VisibleText() const;  // Without markup.

    float FontSize() const { return style.size; }
    void SetFontSize(float size) { style.size = size; }
    void SetAlign(TextAlign align) { style.align = align; }
    float PreferredWidth();   // Of the unwrapped text at its full size.
    float PreferredHeight();  // At the present width.

    const TextLayout& Layout();             // In the present rectangle.
    std::vector<GlyphEffect> glyphEffects;  // Moves and colours single glyphs, in the order of `Layout().Glyphs()`.

    void Draw(Painter& painter, float opacity) override;
    std::optional<float> ContentSize(Axis axis, float width) override;

private:
    void DropStaleResults();
    const TextLayout& LayoutIn(Vec2 box);

    Caption caption;
    TextStyle style;
    TextPaint paint;
    bool plain = false, upper = false;

    // Shaping is slow, so its results are kept until the text or the style changes.
    struct Results {
        std::string source, shown;
        TextStyle style;
        std::optional<float> width, height;
        float heightAtWidth = 0;
        std::optional<Vec2> box;
        TextLayout layout;
    } results;
};

}  // namespace zv
