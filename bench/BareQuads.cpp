/*
 * Turns pixel rectangles into two triangles each on the CPU, uploads them to one buffer and draws
 * the batch in a single call. The program and the texture are built once by the constructor, while
 * Draw refills the corners and binds its own objects again, so other OpenGL code may run between
 * two calls.
 */
#include "BareQuads.h"

namespace zv::bench {
namespace {

constexpr const char* kVertexStage = R"(#version 300 es
layout(location = 0) in vec4 corner;
layout(location = 1) in vec4 tint;
out vec2 uv;
out vec4 color;
void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; color = tint; })";

constexpr const char* kFragmentStage = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion. It lives on while attached, and goes with the
    // program in the destructor.
    glDeleteShader(shader);
}

}  // namespace

BareQuads::BareQuads(const Bitmap& picture, Vec2 screenSize) : screenSize(screenSize) {
    Attach(program, GL_VERTEX_SHADER, kVertexStage);
    Attach(program, GL_FRAGMENT_SHADER, kFragmentStage);
    glLinkProgram(program);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    // The default filter expects mipmaps. With only level 0 uploaded, the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
}

void BareQuads::Draw(std::span<const Rect> quads) {
    corners.clear();
    for (const Rect& quad : quads) {
        for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
            // Pixels become clip space: on a screen 1280 wide, x = 320 gives 320 / 1280 * 2 - 1 =
            // -0.5. Nothing flips y, so y = 0 is the bottom edge.
            corners.push_back({(quad.Min() + uv * quad.Size()) / screenSize * 2.f - 1.f, uv});
        }
    }
    glUseProgram(program);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Corner)), corners.data(), GL_STREAM_DRAW);
    for (const GLuint index : {0, 1}) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, 4, GL_FLOAT, GL_FALSE, sizeof(Corner), reinterpret_cast<void*>(index * sizeof(Vec4)));
    }
    // The shaders read only attributes 0 and 1. An array that other code left enabled here would
    // still belong to this draw.
    glDisableVertexAttribArray(2);
    glEnable(GL_BLEND);
    // The source colour is added in full, so the picture's colours must already be multiplied by
    // their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    glFinish();
    if (glGetError() != GL_NO_ERROR) throw std::runtime_error("The bare drawing failed");
}

}  // namespace zv::bench
