/*
 * Builds a GL program from the common vertex stage and one fragment shader, and throws an
 * `AssetError` naming the shader file when compiling or linking fails. The cache is asked first;
 * only when it leaves the program unlinked are both stages compiled, linked and handed to it for
 * later launches. Uniform locations are looked up afterwards, whichever way the program was
 * linked.
 */
#include "engine/render/gl/Program.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace zv {
namespace {

using Message = std::array<char, 2048>;

void Attach(GLuint program, GLenum stage, std::string_view source, std::string_view file) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on while it is attached.

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw AssetError(fmt::format("assets/shaders/{}: {}", file, message.data()));
}

void Link(GLuint program, std::string_view file) {
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    Message message{};
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    throw AssetError(fmt::format("assets/shaders/{}: {}", file, message.data()));
}

}  // namespace

Program::Program(const Shader& shader, ProgramCache& cache) : name(glCreateProgram()) {
    const std::string file = shader.name + ".frag";
    const std::string vertex = ReadAsset(AssetPath("shaders/common.vert"));
    const std::string fragment = ReadAsset(AssetPath("shaders/common.glsl")) + "#line 1\n" + shader.fragmentSource;
    if (!cache.Load(name, vertex, fragment)) {
        Attach(name, GL_VERTEX_SHADER, vertex, "common.vert");
        Attach(name, GL_FRAGMENT_SHADER, fragment, file);
        cache.PrepareToStore(name);
        Link(name, file);
        cache.Store(name, vertex, fragment);
    }

    pixelToClip = glGetUniformLocation(name, "pixelToClip");
    // The order is that of `shader.properties`, as `PropertyLocation` takes the same index. An
    // unused property gets -1, which GL ignores when set.
    for (const Shader::Property& property : shader.properties) {
        properties.push_back(glGetUniformLocation(name, property.name.c_str()));
    }
}

void Program::Use(Vec2 pictureSize) const {
    glUseProgram(name);
    // At a width of 1000 a pixel is 0.002, so the picture spans the 2 units of clip space. Neither
    // side may be zero.
    glUniform2f(pixelToClip, 2 / pictureSize.x, 2 / pictureSize.y);
}

}  // namespace zv
