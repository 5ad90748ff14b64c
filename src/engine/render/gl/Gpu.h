// Plays draw lists back with OpenGL ES 3. It needs a current context for all its life.
#pragma once

#include <array>
#include <map>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/TextureStore.h"

namespace zv {

class Gpu {
public:
    explicit Gpu(const Path& cacheFolder);  // None keeps nothing for later launches.

    struct Frame {
        const DrawList &world, &overlay;
        glm::ivec2 pixels;
        bool blurWorld = false;
        bool newScene = false;
    };

    void DrawFrame(const Frame& frame);
    // Has the driver make its code for the states that a first frame draws in (a page, and text or plain colour), and
    // makes the storage of a first glyph atlas of the size given.
    void Warm(const Shader& sprite, glm::ivec2 pixels, glm::ivec2 atlas);
    Bitmap ReadScreen(glm::ivec2 pixels) const;

    int DrawCalls() const { return drawCalls; }
    std::size_t TextureBytes() const { return textures.Bytes(); }
    TextureCensus Textures(const Texture& atlas) const { return textures.Census(atlas); }

private:
    void RenderDrawings(std::span<const TextureUse> uses);
    void DrawBlurred(const DrawList& list, glm::ivec2 pixels);
    void Target(GLuint texture, glm::ivec2 pixels);  // 0 is the screen.
    void Play(const DrawList& list, std::size_t firstBatch = 0);  // The batches before the first are hidden.
    // Without indices, the corners go three a triangle.
    void Upload(std::span<const Vertex> corners, std::span<const std::uint32_t> triangles);
    void Apply(const DrawList::Batch& batch, Vec2 pictureSize);
    void Apply(const Material& material, Vec2 pictureSize);
    void Use(const Shader& shader, Vec2 pictureSize);
    void Cover(GLuint texture, const Material& material);  // Replaces the whole target.

    TextureStore textures;
    ProgramCache programCache;
    std::map<const Shader*, Program> programs;
    GlBuffer vertexBuffer, indexBuffer;
    std::size_t vertexCapacity = 0, indexCapacity = 0;  // In bytes.
    GlFramebuffer offscreen;
    bool offscreenHolds = false;  // A texture attached, and the framebuffer bound.
    std::array<GlTexture, 2> blurTargets;
    glm::ivec2 blurSize, targetSize;
    std::vector<Vertex> joined;  // The corners of all batches of a list, in order,
    std::vector<std::uint32_t> indices;  // and the indices of those that have them.
    int drawCalls = 0;
};

}  // namespace zv
