/*
 * Works out where a sprite lies around its node and hands it to the painter. Draw and Bounds both
 * put LocalBounds through the same mirrored transform, so a flipped sprite is drawn where its
 * bounds say it is.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/render/Prefetch.h"
#include "engine/scene/Binder.h"

namespace zv {
namespace {

Affine ToWorld(const SpriteRenderer& renderer) {
    Affine toWorld = renderer.GetNode().ToWorld();
    // The axes are negated but the origin stays, so the picture turns over about its pivot.
    if (renderer.flipX) toWorld.x = -toWorld.x;
    if (renderer.flipY) toWorld.y = -toWorld.y;
    return toWorld;
}

}  // namespace

void SpriteRenderer::OnEnable() {
    if (sprite) PrefetchTexture(sprite->texture);
}

void SpriteRenderer::Bind(Binder& bind) {
    Drawable::Bind(bind);
    bind.Optional("sprite", sprite);
    bind.Field("color", color);
    bind.Field("alpha", color.a);
    bind.Optional("material", material);
    bind.Field("flipX", flipX);
    bind.Field("flipY", flipY);
    bind.Field("additive", additive);
    bind.Field("size", size);
    bind.Enum("fit", fit, {"stretch", "sliced", "tiled"});
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite) return;
    if (flipX || flipY) painter.SetTransform(ToWorld(*this));
    painter.DrawSprite(*sprite, LocalBounds(), {color, fit, sprite->pixelsPerUnit, additive, material.get()});
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const Vec2 own = sprite->size / sprite->pixelsPerUnit;
    // Each side falls back separately: a 200 by 100 sprite at 100 pixels per unit with `size` (3,
    // 0) becomes 3 by 1.
    const Vec2 extent(size.x > 0 ? size.x : own.x, size.y > 0 ? size.y : own.y);
    return {-sprite->pivot.x * extent.x, -sprite->pivot.y * extent.y, extent.x, extent.y};
}

Rect SpriteRenderer::Bounds() const {
    return ToWorld(*this).Bounds(LocalBounds());
}

}  // namespace zv
