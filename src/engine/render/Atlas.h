// The texture that glyphs are packed into. It also has a white patch, so that shapes and text share draw calls.
#pragma once

#include "engine/assets/Texture.h"

namespace zv {

class Atlas {
public:
    static Atlas& Shared();

    // When there is no room it starts over on a new texture, which voids every rectangle given out before. That is
    // of the same size, as most of what fills it is text that has since changed size or gone; only a texture filled
    // within a second gives way to a larger one, as then the text on screen needs more room.
    Rect Add(const Bitmap& picture);  // Gives texture coordinates.

    void MakeRoom();  // For a new scene: starts over, small again, if the earlier ones left little room.

    const TexturePtr& GetTexture() const { return texture; }
    Vec2 WhiteUv() const { return whiteUv; }

private:
    Atlas();
    void StartOver(int side);

    TexturePtr texture;
    Vec2 whiteUv;
    glm::ivec2 cursor;  // On the shelf being filled.
    int shelfHeight = 0;
    int startFrame = 0;
};

}  // namespace zv
