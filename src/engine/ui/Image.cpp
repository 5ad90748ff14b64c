/*
 * Draws a sprite or a styled box, whole or partly filled, and lends its shape as a mask. `Draw`
 * picks one of four ways: a ring, a radial part, a linear part or the whole. The partial ways push
 * a mask and still draw the whole image, so its picture and gradient are cut rather than squeezed.
 * `SpriteArea` gives drawing and masking the same placement.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"
#include "engine/render/Prefetch.h"
#include "engine/scene/Binder.h"
#include "engine/ui/RectTransform.h"

namespace zv {
namespace {

constexpr float kWedgeDegrees = 120;  // Masks must be convex, so a radial fill is drawn in wedges.

Vec2 Direction(float degrees) {
    return {std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
}

Rect Grown(const Rect& area, float by) {
    // A negative amount shrinks the area, as the mask inside a border needs.
    return {area.x - by, area.y - by, area.width + 2 * by, area.height + 2 * by};
}

Color Faded(Color color, float opacity) {
    return color.WithAlpha(color.a * opacity);
}

}  // namespace

void Image::OnEnable() {
    if (sprite) PrefetchTexture(sprite->texture);
}

void Image::Bind(Binder& bind) {
    bind.Field("color", color);
    // Until it is set, the second colour reads as the first and follows its changes.
    bind.Property<Color>(
        "color2", [this] { return endColor.value_or(color); }, [this](Color value) { endColor = value; });
    bind.Enum("gradient", gradient, {"horizontal", "vertical"});
    bind.Field("shade", shade);
    bind.Field("skew", skew);

    bind.Field("radius", box.radius);
    bind.Field("border", box.border);
    bind.Field("borderColor", box.borderColor);
    bind.Field("shadow", box.shadow);
    bind.Field("shadowColor", box.shadowColor);
    bind.Field("shadowOffset", box.shadowOffset);
    bind.Field("ring", box.ring);

    bind.Custom("sprite", [this](const Value& value) {
        // Marks the image as one that shows a sprite even if the name is empty, so it stays
        // invisible instead of turning into a box.
        SetSprite(nullptr);
        if (!value.text.empty()) ReadValue(value, sprite);
    });
    bind.Enum("fit", fit, {"contain", "stretch", "cover", "sliced", "tiled"});
    bind.Field("additive", additive);
    bind.Custom("material", [this](const Value& value) { material = Material::Create(value.text); });

    bind.Field("fill", fill);
    bind.Enum("fillMode", fillMode, {"right", "left", "up", "down", "radial"});
    bind.Field("fillStart", fillStart);
    bind.Field("fillSweep", fillSweep);
}

void Image::SetSprite(SpritePtr value) {
    sprite = std::move(value);
    showsSprite = true;
}

void Image::SizeToSprite() {
    if (sprite) GetRect().SetSize(sprite->UiSize());
}

// Only a contained sprite has a size of its own. One of 200x100 asks for a height of 150 at width
// 300, and for a width of 100 if the height is fixed at 50.
std::optional<float> Image::ContentSize(Axis axis, float width) {
    if (!sprite || fit != Fit::Contain) return {};
    const Vec2 natural = sprite->UiSize();
    if (axis == kVertical) return width * natural.y / natural.x;
    if (!GetRect().HasFixedLength(kVertical)) return natural.x;
    return *GetRect().WantedLength(kVertical, 0) * natural.x / natural.y;
}

void Image::Draw(Painter& painter, float opacity) {
    const Rect& area = GetRect().LaidOutRect();
    if (fill <= 0 || area.width <= 0 || area.height <= 0 || (showsSprite && !sprite)) return;
    if (!painter.IsVisible(Grown(area, box.shadow + std::abs(skew)))) return;
    if (skew != 0) {
        const float lean = std::tan(skew * kDeg2Rad);
        // Shifts x by lean * (y - centre), so the middle row stays. At 10 degrees an area 100 high
        // moves about 8.8 to the right at the top and to the left at the bottom.
        painter.ApplyTransform({{1, 0}, {lean, 1}, {-lean * area.Center().y, 0}});
    }

    if (box.ring > 0) {
        // A negative sweep runs backwards: from 90 with a sweep of -360, a quarter fill ends at 0,
        // and the limits are swapped for drawing.
        const float outer = std::min(area.width, area.height) / 2, end = fillStart + fillSweep * Clamp01(fill);
        painter.DrawArc(area.Center(), std::max(outer - box.ring, 0.0f), outer, std::min(fillStart, end),
                        std::max(fillStart, end), Faded(color, opacity));
    } else if (fillMode == FillMode::Radial) {
        DrawRadialPart(painter, area, opacity);
    } else if (fill < 1) {
        DrawLinearPart(painter, area, opacity);
    } else {
        DrawWhole(painter, area, opacity);
    }
}

void Image::PushShapeAsMask(Painter& painter) const {
    const Rect& area = GetRect().LaidOutRect();
    if (sprite && (fit == Fit::Contain || fit == Fit::Stretch)) {
        painter.PushMask(*sprite, SpriteArea(area));
    } else {
        // Keeps children off the border: radius 12 with a border of 3 leaves an inner radius of 9.
        painter.PushMask(Grown(area, -box.border), std::max(box.radius - box.border, 0.0f));
    }
}

Gradient Image::Paint(float opacity) const {
    const float light = 1 - shade;
    // `shade` darkens just the far end, 0.2 leaving 80% of its red, green and blue. With no shade
    // and no second colour the gradient is flat.
    const Color start = Faded(color, opacity), end = endColor.value_or(color) * Color{light, light, light, opacity};
    return gradient == kVertical ? Gradient::Vertical(start, end) : Gradient::Horizontal(start, end);
}

Rect Image::SpriteArea(const Rect& area) const {
    // The other fits return before `sprite` is touched; for these two the caller must have one.
    if (fit != Fit::Contain && fit != Fit::Cover) return area;
    const Vec2 ratio = area.Size() / sprite->size;
    // A 100x50 sprite in a 200x200 area has ratios 2 and 4: contained it becomes 200x100, covering
    // 400x200.
    const Vec2 size = sprite->size * (fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
    const Vec2 corner = area.Center() - size / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

void Image::DrawWhole(Painter& painter, const Rect& area, float opacity) const {
    if (sprite) {
        DrawSprite(painter, area, opacity);
    } else {
        DrawBox(painter, area, opacity);
    }
}

void Image::DrawSprite(Painter& painter, const Rect& area, float opacity) const {
    SpriteStyle style{.color = Paint(opacity), .additive = additive, .material = material.get()};
    if (fit == Fit::Sliced) style.fit = SpriteFit::Sliced;
    if (fit == Fit::Tiled) style.fit = SpriteFit::Tiled;
    // A covering sprite reaches beyond the area and has to be cut even without rounded corners.
    const bool clipped = fit == Fit::Cover || box.radius > 0;
    if (clipped) painter.PushMask(area, box.radius);
    painter.DrawSprite(*sprite, SpriteArea(area), style);
    if (clipped) painter.PopMask();
}

void Image::DrawBox(Painter& painter, const Rect& area, float opacity) const {
    if (color.a <= 0 && !endColor && box.border <= 0 && box.shadow <= 0) return;
    painter.DrawBox(area, {.fill = Paint(opacity),
                           .radius = box.radius,
                           .borderWidth = box.border,
                           .borderColor = Faded(box.borderColor, opacity),
                           .shadowBlur = box.shadow,
                           .shadowOffset = box.shadowOffset,
                           .shadowColor = box.shadow > 0 ? Faded(box.shadowColor, opacity) : Color::clear});
}

void Image::DrawLinearPart(Painter& painter, const Rect& area, float opacity) const {
    // The fraction counts along the contained sprite, not along the empty margins beside it.
    Rect part = sprite && fit == Fit::Contain ? SpriteArea(area) : area;
    // The shift must come before the length is scaled: 200 wide at a fill of 0.25, the part moves
    // by 150 and then becomes 50 wide.
    if (fillMode == FillMode::Left) part.x += part.width * (1 - fill);
    if (fillMode == FillMode::Down) part.y += part.height * (1 - fill);
    (fillMode == FillMode::Right || fillMode == FillMode::Left ? part.width : part.height) *= fill;
    painter.PushMask(part);
    DrawWhole(painter, area, opacity);
    painter.PopMask();
}

void Image::DrawRadialPart(Painter& painter, const Rect& area, float opacity) const {
    const float end = fillStart + fillSweep * Clamp01(fill), last = std::max(fillStart, end);
    const Vec2 center = area.Center();
    // The far edge of a 120 degree wedge is half the reach from the centre, here a full diagonal,
    // so no corner of the area is cut off.
    const float reach = 2 * glm::length(area.Size());
    // 300 degrees from 0 become wedges of 120, 120 and 60; a sweep of 0 draws nothing.
    for (float from = std::min(fillStart, end); from < last; from += kWedgeDegrees) {
        const float to = std::min(from + kWedgeDegrees, last);
        const Vec2 wedge[] = {center, center + Direction(from) * reach, center + Direction(to) * reach};
        painter.PushMask(wedge);
        DrawWhole(painter, area, opacity);
        painter.PopMask();
    }
}

}  // namespace zv
