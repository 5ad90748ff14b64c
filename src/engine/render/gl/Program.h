// A shader compiled for the current context, together with the one vertex stage that all share.
#pragma once

#include <GLES3/gl3.h>

#include <vector>

#include "engine/render/Shader.h"

namespace zv {

class Program {
public:
    explicit Program(const Shader& shader);  // Throws an `AssetError` with the file and the compiler's message.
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
