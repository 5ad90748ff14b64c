// A sprite held by name and loaded when first shown, so that thousands of catalogue parts cost no texture memory.
#pragma once

#include <string>

#include "engine/assets/Sprite.h"

namespace zv {

struct Picture {
    std::string name;  // Empty: no picture.

    SpritePtr Load() const { return name.empty() ? nullptr : LoadSprite(name); }
    operator SpritePtr() const { return Load(); }  // NOLINT(google-explicit-constructor): stands in for the sprite.
};

}  // namespace zv
