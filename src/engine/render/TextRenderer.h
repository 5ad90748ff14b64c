// Shows rich text in the world, around its node.
#pragma once

#include <optional>
#include <string>

#include "engine/render/Drawable.h"
#include "engine/text/TextLayout.h"

namespace zv {

class TextRenderer : public Drawable {
public:
    static constexpr float kPixelsPerUnit = 100;  // Font sizes, `box` and `paint` are in hundredths of a unit.

    void Bind(Binder& bind) override;
    void Draw(Painter& painter) override;

    std::string text;
    TextStyle style{.size = 48, .align = TextAlign::Center};
    TextPaint paint;
    Vec2 box;  // Centred on the node; the text is aligned and wrapped in it.

private:
    struct Shown {
        std::string text;
        TextStyle style;
        Vec2 box;
        TextLayout layout;
    };
    std::optional<Shown> shown;
};

}  // namespace zv
