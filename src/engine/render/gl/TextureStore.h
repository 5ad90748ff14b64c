// The graphics card's copies of textures: made when first needed, and dropped when they have fallen out of use.
#pragma once

#include <future>
#include <map>
#include <span>

#include "engine/assets/Texture.h"
#include "engine/render/gl/GlObject.h"

namespace zv {

// Gives the bound texture its size, filter and clamped edges.
void AllocateTexture(glm::ivec2 size, Filter filter, int levels = 1);

class TextureStore {
public:
    // Starts a frame that draws `needed` and may soon draw `expected`. All the files needed are decoded side by side.
    // After a scene change, the large textures that are in neither list go.
    void BeginFrame(std::span<const TexturePtr> needed, std::span<const TexturePtr> expected, bool newScene);

    bool Holds(const Texture& texture) const { return copies.contains(texture.Id()); }
    // The up-to-date copy, left bound. That of a drawing starts out undefined.
    GLuint Bind(const TexturePtr& texture);
    std::size_t Bytes() const;

private:
    struct Copy {
        GlTexture name;
        std::weak_ptr<Texture> source;
        std::uint64_t revision = 0, lastUse = 0;
        std::size_t bytes = 0;
    };
    struct Decoding {
        TexturePtr texture;
        std::future<Texture::Upload> upload;
    };

    void StartDecoding(const TexturePtr& texture);
    void LoadAhead(std::span<const TexturePtr> expected);
    void Release(bool newScene);
    Texture::Upload TakeUpload(Texture& texture, std::uint64_t heldRevision);
    static void Store(const Texture::Upload& upload, Filter filter, Copy& copy);

    std::map<std::uint64_t, Copy> copies;
    std::map<std::uint64_t, Decoding> decodings;
    std::uint64_t frame = 0;
};

}  // namespace zv
