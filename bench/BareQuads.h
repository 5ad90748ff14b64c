// Textured, blended quads drawn by one OpenGL call with none of the engine: the floor that the engine is measured by.
#pragma once

#include <span>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/render/gl/GlObject.h"

namespace zv::bench {

// Needs a current context.
class BareQuads {
public:
    BareQuads(const Bitmap& picture, Vec2 screenSize);
    BareQuads(const BareQuads&) = delete;
    ~BareQuads() { glDeleteProgram(program); }

    void Draw(std::span<const Rect> quads);  // In pixels. Clears first, and waits until it is done.

private:
    struct Corner {
        Vec2 position, uv;
        Vec4 color{1};
    };

    Vec2 screenSize;
    GLuint program = glCreateProgram();
    GlTexture texture;
    GlBuffer buffer;
    std::vector<Corner> corners;
};

}  // namespace zv::bench
