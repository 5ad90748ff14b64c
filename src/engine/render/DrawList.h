// A recorded picture: triangles in screen pixels, gathered into as few draw calls as their order allows.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Material.h"

namespace zv {

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Vec4 color;  // Premultiplied; an opacity of 0 with some colour adds light.
};

// The box around four corners.
inline Rect QuadBounds(const std::array<Vertex, 4>& corners) {
    const auto [a, b, c, d] = std::array{corners[0].position, corners[1].position, corners[2].position, corners[3].position};
    const Vec2 min(std::min(std::min(a.x, b.x), std::min(c.x, d.x)), std::min(std::min(a.y, b.y), std::min(c.y, d.y)));
    const Vec2 max(std::max(std::max(a.x, b.x), std::max(c.x, d.x)), std::max(std::max(a.y, b.y), std::max(c.y, d.y)));
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// What a picture asks of a texture, so that it can be loaded in good time and in no more detail than is seen.
struct TextureUse {
    TexturePtr texture;
    float scale = 0;     // Pixels to a texel, where it is largest.
    float leastScale = std::numeric_limits<float>::infinity();  // And where it is smallest.
    bool shown = false;  // Otherwise it is off screen, for now.
    bool covered = false;  // On screen, but under something opaque for now: loaded, but not waited for.
    // For one drawn only off the picture: how far off it lies at its nearest, in widths or heights of the picture.
    std::optional<float> away;
};

// Needs no window, and keeps alive all that it refers to.
class DrawList {
public:
    // A texture whose opacity multiplies what is drawn.
    struct Mask {
        TexturePtr texture;
        Affine pixelToUv;
    };

    // What triangles must share to be drawn by one call.
    struct State {
        const TexturePtr& texture;  // Null for plain colour.
        const Material* material = nullptr;
        const std::shared_ptr<const Mask>* mask = nullptr;
        bool opaque = false;
        float scale = 0;  // Pixels to a texel, if known. This alone may differ.
    };

    struct Batch {
        TexturePtr texture;
        std::optional<Material> material;
        std::shared_ptr<const Mask> mask;
        bool opaque = false;
        float leastScale = INFINITY;
        // Without indices the corners go three a triangle, which a software driver sets up fastest for quads; a
        // batch takes indices once it holds triangles that share their corners more, such as a box's.
        std::vector<Vertex> corners;
        std::vector<std::uint32_t> indices;  // Into its own corners.
        std::vector<Rect> covered;           // Boxes that between them hold all its triangles.

        std::size_t TriangleCorners() const { return indices.empty() ? corners.size() : indices.size(); }
        const Vertex& TriangleCorner(std::size_t i) const { return corners[indices.empty() ? i : indices[i]]; }
    };

    void Reset(Vec2 pixels, std::optional<Color> clearTo = std::nullopt);
    // Gives back the memory kept from earlier frames' batches, which a new scene's frames are unlike.
    void ReleaseSpare() { spare = {}; }
    // The triangles join an earlier batch of the same state if nothing drawn since lies under `bounds`.
    void Add(const State& state, std::span<const Vertex> corners, std::span<const std::uint32_t> triangles,
             const Rect& bounds);
    // Four corners anticlockwise, as the triangles 0 1 2 and 0 2 3: the same as `Add`, for the commonest shape.
    void AddQuad(const State& state, const std::array<Vertex, 4>& corners, const Rect& bounds);

    void NoteUse(const TexturePtr& texture, float scale, bool shown);
    // Of triangles within `bounds` that are passed over, as they lie wholly outside the picture or its clip.
    void NoteOffPicture(const TexturePtr& texture, const Rect& bounds);

    Vec2 Size() const { return size; }
    std::optional<Color> Background() const { return background; }
    std::span<const Batch> Batches() const { return batches; }
    std::span<const TextureUse> Uses() const { return uses; }  // One for each texture.

private:
    Batch& Take(const State& state, const Rect& bounds);  // The batch for triangles within `bounds`, noted as drawn.
    Batch& BatchFor(const State& state, const Rect& bounds);
    static void Append(Batch& batch, std::span<const Vertex> corners, std::span<const std::uint32_t> triangles);
    TextureUse& UseOf(const TexturePtr& texture);

    Vec2 size;
    std::optional<Color> background;
    std::vector<Batch> batches;
    std::vector<Batch> spare;  // Empty, with the memory of the last frame's batches.
    std::vector<TextureUse> uses;
};

}  // namespace zv
