#include "engine/render/ShapePictures.h"

#include <cstring>
#include <unordered_map>

#include "engine/Runtime.h"
#include "engine/render/Atlas.h"
#include "engine/render/Geometry.h"
#include "engine/time/Time.h"

namespace zv {
namespace {

constexpr int kFewestTriangles = 16;  // Fewer cost the driver less than the picture's room in the atlas is worth.
constexpr int kFramesKept = 2;  // A shape not drawn for this long is forgotten.
constexpr std::size_t kMostShapes = 1024;  // Where frames do not advance, such as in tests that draw nothing.
// Of the atlas's area, the most that pictures take, so that they never make it start over much sooner or grow.
constexpr int kShareOfAtlas = 4;

struct Shape {
    std::vector<Vertex> corners;  // From the picture's bottom-left corner.
    std::vector<std::uint32_t> triangles;
    int firstFrame = 0, lastFrame = 0;
    std::uint64_t atlas = 0;  // The atlas's texture that holds its picture, if any.
    Rect uv;
    bool pictured = true;  // False for one that adds light.
};

struct Shapes {
    std::unordered_multimap<std::uint64_t, Shape> byHash;
    int frame = -1;
    std::uint64_t atlas = 0;  // The atlas's texture that the pictures below are in.
    long texels = 0;
};

int Frame() {
    return Runtime::Exists() ? Time::FrameCount() : 0;
}

// A corner as its shape's picture keeps it: from the picture's bottom-left corner. Taking whole pixels off leaves the
// fractions exact, so a shape shifted by whole pixels is found alike.
Vertex Placed(Vertex corner, Vec2 origin) {
    corner.position -= origin;
    return corner;
}

// Eight bytes at a time, as it runs over every shape's corners in every frame.
std::uint64_t Hash(std::span<const Vertex> corners, Vec2 origin, std::span<const std::uint32_t> triangles) {
    std::uint64_t hash = 14695981039346656037u;
    const auto add = [&](std::uint64_t word) {
        hash = (hash ^ word) * 0x9E3779B97F4A7C15u;
        hash ^= hash >> 32;
    };
    for (const Vertex& corner : corners) {
        const Vertex placed = Placed(corner, origin);
        std::array<std::uint64_t, sizeof(Vertex) / 8> words;
        static_assert(sizeof words == sizeof placed);
        std::memcpy(words.data(), &placed, sizeof placed);
        for (const std::uint64_t word : words) add(word);
    }
    for (std::size_t i = 0; i + 1 < triangles.size(); i += 2) add(triangles[i] | std::uint64_t(triangles[i + 1]) << 32);
    if (triangles.size() % 2 != 0) add(triangles.back());
    return hash;
}

// To the bit, as the hash is.
bool Alike(const Shape& shape, std::span<const Vertex> corners, Vec2 origin, std::span<const std::uint32_t> triangles) {
    const auto same = [&](const Vertex& kept, const Vertex& corner) {
        const Vertex placed = Placed(corner, origin);
        return std::memcmp(&kept, &placed, sizeof(Vertex)) == 0;
    };
    return std::ranges::equal(shape.corners, corners, same) && std::ranges::equal(shape.triangles, triangles);
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Of a pixel centre on the edge from `from` to `to` of an anticlockwise triangle: only one of two triangles that share
// the edge takes it, as a renderer does.
bool Takes(float weight, Vec2 from, Vec2 to) {
    if (weight != 0) return weight > 0;
    const Vec2 along = to - from;
    return along.y < 0 || (along.y == 0 && along.x < 0);
}

std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(Clamp(value, 0, 1) * 255));
}

}  // namespace

std::optional<Bitmap> Rasterize(std::span<const Vertex> corners, std::span<const std::uint32_t> triangles,
                                glm::ivec2 size) {
    std::vector<Vec4> sum(static_cast<std::size_t>(size.x) * size.y);  // Premultiplied.
    for (std::size_t t = 0; t + 3 <= triangles.size(); t += 3) {
        const Vertex* a = &corners[triangles[t]];
        const Vertex* b = &corners[triangles[t + 1]];
        const Vertex* c = &corners[triangles[t + 2]];
        float area = Cross(b->position - a->position, c->position - a->position);
        if (area == 0) continue;
        if (area < 0) {
            std::swap(b, c);
            area = -area;
        }
        const Vec2 pa = a->position, pb = b->position, pc = c->position;
        const Vec2 low = glm::min(pa, glm::min(pb, pc)), high = glm::max(pa, glm::max(pb, pc));
        const int left = std::max(0, static_cast<int>(std::floor(low.x))), right = std::min(size.x, CeilToInt(high.x));
        const int bottom = std::max(0, static_cast<int>(std::floor(low.y))), top = std::min(size.y, CeilToInt(high.y));
        for (int y = bottom; y < top; ++y) {
            for (int x = left; x < right; ++x) {
                const Vec2 p(x + 0.5f, y + 0.5f);
                const float wa = Cross(pc - pb, p - pb), wb = Cross(pa - pc, p - pc), wc = Cross(pb - pa, p - pa);
                if (!Takes(wa, pb, pc) || !Takes(wb, pc, pa) || !Takes(wc, pa, pb)) continue;
                const Vec4 color = (wa * a->color + wb * b->color + wc * c->color) / area;
                Vec4& under = sum[static_cast<std::size_t>(y) * size.x + x];
                under = color + under * (1 - color.a);
            }
        }
    }
    Bitmap picture(size.x, size.y);
    for (std::size_t i = 0; i < sum.size(); ++i) {
        const Vec4 color = sum[i];
        const std::uint8_t alpha = Channel(color.a);
        if (alpha == 0) {
            if (Channel(std::max({color.r, color.g, color.b})) > 0) return std::nullopt;
            continue;
        }
        const float unmultiply = 255.f / alpha;  // As the alpha is stored, so that the texture multiplies it back.
        picture.pixels[i] = {Channel(color.r * unmultiply), Channel(color.g * unmultiply),
                             Channel(color.b * unmultiply), alpha};
    }
    return picture;
}

std::optional<ShapePicture> PictureOf(std::span<const Vertex> corners, std::span<const std::uint32_t> triangles,
                                      int largestArea) {
    if (std::ssize(triangles) < 3 * kFewestTriangles) return std::nullopt;
    Vec2 low(INFINITY), high(-INFINITY);
    for (const Vertex& corner : corners) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    if (!std::isfinite(low.x) || !std::isfinite(low.y) || !std::isfinite(high.x) || !std::isfinite(high.y)) {
        return std::nullopt;
    }
    const Vec2 origin = glm::floor(low);
    const glm::ivec2 size(CeilToInt(high.x - origin.x), CeilToInt(high.y - origin.y));
    if (size.x <= 0 || size.y <= 0 || size.x * size.y > largestArea) return std::nullopt;

    const std::uint64_t hash = Hash(corners, origin, triangles);

    static Shapes shapes;
    const int frame = Frame();
    if (frame != std::exchange(shapes.frame, frame)) {
        std::erase_if(shapes.byHash, [&](const auto& entry) { return entry.second.lastFrame + kFramesKept < frame; });
    }
    if (shapes.byHash.size() > kMostShapes) shapes.byHash.clear();
    const auto [first, end] = shapes.byHash.equal_range(hash);
    const auto found =
        std::find_if(first, end, [&](const auto& entry) { return Alike(entry.second, corners, origin, triangles); });
    if (found == end) {
        std::vector<Vertex> placed;
        placed.reserve(corners.size());
        for (const Vertex& corner : corners) placed.push_back(Placed(corner, origin));
        shapes.byHash.emplace(hash, Shape{.corners = std::move(placed),
                                          .triangles = {triangles.begin(), triangles.end()},
                                          .firstFrame = frame,
                                          .lastFrame = frame});
        return std::nullopt;
    }
    Shape& shape = found->second;
    shape.lastFrame = frame;
    if (shape.firstFrame == frame || !shape.pictured) return std::nullopt;

    Atlas& atlas = Atlas::Shared();
    if (shape.atlas != atlas.GetTexture()->Id()) {
        if (std::exchange(shapes.atlas, atlas.GetTexture()->Id()) != atlas.GetTexture()->Id()) shapes.texels = 0;
        const long area = atlas.GetTexture()->Width() * atlas.GetTexture()->Height();
        if (kShareOfAtlas * (shapes.texels + size.x * size.y) > area) return std::nullopt;
        const std::optional<Bitmap> picture = Rasterize(shape.corners, shape.triangles, size);
        if (!picture) {
            shape.pictured = false;
            return std::nullopt;
        }
        shape.uv = atlas.Add(*picture);
        shape.atlas = atlas.GetTexture()->Id();
        if (std::exchange(shapes.atlas, shape.atlas) != shape.atlas) shapes.texels = 0;  // It started over.
        shapes.texels += size.x * size.y;
    }
    return ShapePicture{RectBetween(origin, origin + Vec2(size)), shape.uv};
}

}  // namespace zv
