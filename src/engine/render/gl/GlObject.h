// Owners of OpenGL names.
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace zv {

// Owns one name, made and deleted by the two functions given. A context must be current both when
// it is made and when it is destroyed.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Generate(1, &name); }
    // Leaves 0 behind, which the glDelete functions ignore.
    GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        // The old name goes to `other`, whose destructor deletes it.
        std::swap(name, other.name);
        return *this;
    }
    ~GlObject() { Delete(1, &name); }
    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;

}  // namespace zv
