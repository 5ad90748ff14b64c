// A rectangle of a texture with a pivot and a size in the world; baked ones are loaded by name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Texture.h"

namespace zv {

class Value;
struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

// Lengths are in texels and from the bottom left, unless said otherwise.
struct Sprite {
    static constexpr float kDefaultPixelsPerUnit = 100;

    static SpritePtr Create(TexturePtr texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                            float pixelsPerUnit = kDefaultPixelsPerUnit);
    static SpritePtr Create(TexturePtr texture);  // All of it.

    Rect Bounds() const;  // The whole picture around its pivot, in world units.
    Vec2 UiSize() const { return size / density; }

    std::string name;  // Empty unless baked.
    TexturePtr texture;
    Rect rect;               // Within the texture; transparent margins may have been trimmed away.
    Vec2 size;               // Of the whole picture.
    Vec2 offset;             // Of `rect` within the whole picture.
    Vec2 pivot{0.5f, 0.5f};  // 0..1 across the whole picture.
    float pixelsPerUnit = kDefaultPixelsPerUnit;
    float density = 1;  // Texels per UI pixel.
    Vec4 border;        // Left, bottom, right, top: the edges that keep their size when sliced.
    bool opaque = false;
    std::vector<Rect> shown;  // Within the whole picture, all of it that shows; empty for all of it.
};

// The whole picture, trimmed margins included. It decodes a baked sheet anew, so keep the result.
Bitmap ReadSpritePixels(const Sprite& sprite);

// "icons/coin" is baked from assets/art/icons/coin.svg. Equal names give the same pointer, and no picture is decoded
// until it is drawn. `LoadSprite` throws for an unknown name where `FindSprite` gives null. Any thread may call these.
SpritePtr LoadSprite(std::string_view name);
SpritePtr FindSprite(std::string_view name);
void ReadSpriteSheet(std::string_view folder);       // Ahead of its sprites being asked for, such as "cars/Supra".
void ReadValue(const Value& value, SpritePtr& out);  // By name; "none" is null.

}  // namespace zv
