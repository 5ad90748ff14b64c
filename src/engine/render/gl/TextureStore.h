// The graphics card's copies of textures: made when first needed, and dropped when they have fallen out of use.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <set>
#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlObject.h"

namespace zv {

// Replaces `texture` with a new one, left bound, of fixed size and levels, with its filter for enlarging and clamped
// edges. Storage that is fixed once costs a software driver less than storage given level by level.
void AllocateTexture(GlTexture& texture, glm::ivec2 size, Filter filter, int levels = 1);

class TextureStore {
public:
    TextureStore();
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // Prepares what is shown. After a scene change, whatever is not listed goes; so does what has not been listed near
    // the screen for a while, such as the pictures of a closed page.
    void BeginFrame(std::span<const TextureUse> uses, bool newScene);
    // Starts decoding, side by side, all the files that are shown or covered.
    void Prepare(std::span<const TextureUse> uses);
    // Loads ahead what lies near the screen, once the frame is sent: the driver fills it in meanwhile.
    void LoadAhead(std::span<const TextureUse> uses, bool newScene);

    // Storage made ahead, such as while the first scene is built, for the first texture of that size and filter with
    // no reduced levels; what the first frame has not taken is let go at the next.
    void MakeSpare(glm::ivec2 size, Filter filter);
    // The same for each page decoded ahead of the launch, which the first frame copies whole.
    void MakeSparesForPagesDecodedAhead();

    bool Holds(const Texture& texture) const { return copies.contains(texture.Id()); }
    // The up-to-date copy, left bound. That of a drawing starts out undefined.
    // `leastScale` is the fewest pixels to a texel that it will be drawn at, if that is known.
    GLuint Bind(const TexturePtr& texture, float leastScale = 0);
    std::size_t Bytes() const;
    TextureCensus Census(const Texture& atlas) const;

private:
    struct Copy {
        GlTexture name;
        std::weak_ptr<Texture> source;
        std::uint64_t revision = 0, lastUse = 0;
        std::uint64_t lastListed = 0;  // The last frame that drew it or listed it, shown or not.
        float lastListedAt = 0;        // And when, in real seconds.
        std::uint64_t lastShown = 0;
        std::size_t bytes = 0;
        bool hasLevels = false;
        bool halved = false;  // A file that is only seen small is kept at half its size.
    };
    class Bands;
    struct Decoding {
        TexturePtr texture;
        std::future<Texture::Upload> upload;  // Or, for a page at full size, its bands as they come, and for one
        std::unique_ptr<Bands> bands;         // loaded ahead once it is decoded whole, the bands it is copied in.
        bool halved = false;
        bool prefetched = false;  // Before its scene's first frame told how large it is seen.
        bool reduced = false;     // Has, or for one prefetched keeps, the reduced levels.
    };

    void Update(Texture& texture, Copy& copy);
    void Request(const TextureUse& use);
    void Release(bool newScene);
    Texture::Upload TakeUpload(Texture& texture, Copy& copy);
    static void Fit(Texture::Upload& upload, const Decoding& decoding);
    bool Prefetching() const;  // Until the first frame, and from the start of each new scene until it is drawn.
    void Prefetch(const TexturePtr& texture);
    void ReleaseLastScene();
    void TakePrefetched(std::span<const TextureUse> uses);
    friend void PrefetchTexture(const TexturePtr& texture);
    void Store(const Texture::Upload& upload, Filter filter, Copy& copy);
    void Allocate(GlTexture& name, glm::ivec2 size, Filter filter, int levels);  // Takes a spare if one fits.
    bool CopyBands(Decoding& decoding, std::size_t& budget);  // True once every band is in. Takes bytes off `budget`.
    static void StartCopy(Copy& copy, glm::ivec2 size, Filter filter, int levels);  // Storage for a whole page.
    void WaitForBands(Decoding& decoding);
    void TakeBands(Decoding& decoding, Copy& copy);

    class Decoders;

    std::map<std::uint64_t, Copy> copies;
    std::map<std::uint64_t, Decoding> decodings;
    struct Spare {
        GlTexture name;
        glm::ivec2 size;
        Filter filter;
    };
    std::vector<Spare> spares;
    std::uint64_t frame = 0;
    int shownGeneration = 0;  // Of the scene in the latest frame.
    int builtGeneration = 0;  // Of the latest scene whose building has started.
    std::map<std::string, std::set<std::uint64_t>, std::less<>>
        listedBy;                        // The pages each scene's latest visit listed.
    std::unique_ptr<Decoders> decoders;  // Last, so that its threads stop first.
};

}  // namespace zv
