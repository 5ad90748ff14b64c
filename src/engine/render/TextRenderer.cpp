/*
 * Lays text out in hundredths of a unit and draws it with the node's transform scaled down to
 * match, keeping the layout between draws.
 */
#include "engine/render/TextRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"

namespace zv {

void TextRenderer::Bind(Binder& bind) {
    Drawable::Bind(bind);
    bind.Field("text", text);
    bind.Field("box", box);
    bind.Enum("font", style.font, {"body", "display", "icons"});
    bind.Field("fontSize", style.size);
    bind.Field("bold", style.bold);
    bind.Field("italic", style.italic);
    bind.Field("wrap", style.wrap);
    bind.Field("rich", style.rich);
    bind.Enum("align", style.align, {"left", "center", "right"});
    bind.Enum("valign", style.verticalAlign, {"top", "middle", "bottom"});
    bind.Field("color", paint.color);
    bind.Field("alpha", paint.color.a);
    bind.Field("outline", paint.outlineWidth);
    bind.Field("outlineColor", paint.outlineColor);
}

void TextRenderer::Draw(Painter& painter) {
    // `paint` is left out of the comparison, since it is passed in at each draw: fading the text
    // needs no new layout.
    if (!shown || shown->text != text || shown->style != style || shown->box != box) {
        shown = Shown{text, style, box, TextLayout(text, style, box)};
    }
    Affine toWorld = GetNode().ToWorld() * Affine::From({}, 0, Vec2(1 / kPixelsPerUnit));
    // A negative determinant means mirrored: axes (-1, 0) and (0, 1) give -1 < 0, while a half
    // turn gives 1 and is left alone.
    const bool mirrored = toWorld.x.x * toWorld.y.y < toWorld.x.y * toWorld.y.x;
    if (mirrored) toWorld.x = -toWorld.x;  // Text stays readable on a node that faces the other way.
    painter.SetTransform(toWorld);
    shown->layout.Draw(painter, -box / 2.f, paint);
}

}  // namespace zv
