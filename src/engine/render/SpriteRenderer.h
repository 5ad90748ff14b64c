// Shows a sprite in the world, with its pivot at the node. A negative scale mirrors it.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace zv {

enum class SpriteFit;

class SpriteRenderer : public Drawable {
public:
    void Bind(Binder& bind) override;
    void OnEnable() override;  // Starts decoding its picture early while the game is launching.
    void Draw(Painter& painter) override;

    Rect LocalBounds() const;  // Empty without a sprite.
    Rect Bounds() const;       // The box around it, in world units.

    SpritePtr sprite;  // May be null.
    Color color;
    MaterialPtr material;  // Null for a plain sprite.
    bool flipX = false, flipY = false;
    bool additive = false;  // Adds light instead of covering.
    Vec2 size;              // In the node's units; a side of 0 is the sprite's own.
    SpriteFit fit{};        // How it fills `size`: stretch, sliced or tiled.
};

}  // namespace zv
