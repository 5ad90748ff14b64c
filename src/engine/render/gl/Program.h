// A shader compiled for the current context, together with the one vertex stage that all share, or taken from the
// binary that an earlier launch kept.
#pragma once

#include <GLES3/gl3.h>

#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/gl/ProgramCache.h"

namespace zv {

class Program {
public:
    // Throws an `AssetError` with the file and the compiler's message.
    Program(const Shader& shader, ProgramCache& cache);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void Use(Vec2 pictureSize) const;
    GLint PropertyLocation(size_t index) const { return properties[index]; }

private:
    GLuint name = 0;
    GLint pixelToClip = -1;
    std::vector<GLint> properties;
};

}  // namespace zv
