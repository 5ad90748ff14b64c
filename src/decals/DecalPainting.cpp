/*
 * Turns brush pictures and pointer moves into texel writes, and packs layers for the history.
 * BrushPoints or EraserPoints give offsets, LinePoints gives the places between two texels, and
 * Stamp writes the offsets at one such place. WorldToTexel supplies the texel coordinates.
 * PackedPixels holds either runs or a plain copy, and Unpacked gives the same pixels back from
 * both.
 */
#include "decals/DecalPainting.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zv::DecalPainting {
namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr int kEraserFrom = -5, kEraserTo = 4;

std::uint8_t Channel(float value) {
    // Clamping first keeps the product within 0 to 255, so the cast cannot wrap; 0.5 gives 127.5,
    // which rounds to 128.
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(value) * 255));
}

bool Inside(const Bitmap& layer, float x, float y) {
    // Compared as floats before any cast: -0.5 would truncate to 0 and wrongly land in the first
    // column.
    return x >= 0 && y >= 0 && x < static_cast<float>(layer.width) && y < static_cast<float>(layer.height);
}

}  // namespace

std::vector<DecalBrushPoint> BrushPoints(const Bitmap& picture, Vec2 pivot) {
    const glm::ivec2 origin{static_cast<int>(pivot.x), static_cast<int>(pivot.y)};
    std::vector<DecalBrushPoint> points;
    for (int j = 0; j < picture.height; ++j) {
        for (int i = 0; i < picture.width; ++i) {
            const Color32 texel = picture.At(i, j);
            if (texel.a != 255) continue;
            points.push_back({glm::ivec2{i, j} - origin, {texel.r / 255.0f, texel.g / 255.0f, texel.b / 255.0f, 1}});
        }
    }
    return points;
}

std::vector<DecalBrushPoint> EraserPoints() {
    std::vector<DecalBrushPoint> points;
    for (int i = kEraserFrom; i <= kEraserTo; ++i) {
        for (int j = kEraserFrom; j <= kEraserTo; ++j) points.push_back({{i, j}, Color::clear});
    }
    return points;
}

// Walks the longer axis one texel at a time and steps sideways whenever the summed error reaches
// n. From (0,0) to (4,2), n = 4, m = 2 and the error starts at 2, giving (0,0), (1,1), (2,1),
// (3,2).
std::vector<glm::ivec2> LinePoints(glm::ivec2 from, glm::ivec2 to) {
    const glm::ivec2 delta = to - from;
    const bool alongX = std::abs(delta.x) >= std::abs(delta.y);
    const int n = alongX ? std::abs(delta.x) : std::abs(delta.y);
    const int m = alongX ? std::abs(delta.y) : std::abs(delta.x);
    const glm::ivec2 major = alongX ? glm::ivec2{delta.x > 0 ? 1 : -1, 0} : glm::ivec2{0, delta.y > 0 ? 1 : -1};
    const glm::ivec2 minor = alongX ? glm::ivec2{0, delta.y >= 0 ? 1 : -1} : glm::ivec2{delta.x >= 0 ? 1 : -1, 0};

    std::vector<glm::ivec2> points;
    points.reserve(n);
    glm::ivec2 at = from;
    for (int step = 0, error = n / 2; step < n; ++step) {
        points.push_back(at);
        error += m;
        at += major;
        if (error >= n) {
            at += minor;
            error -= n;
        }
    }
    return points;
}

bool Stamp(Bitmap& layer, glm::ivec2 at, std::span<const DecalBrushPoint> points, const BrushSettings& brush,
           bool paint, const std::atomic<bool>& cancelled) {
    const float fx = brush.flipx ? -1.0f : 1.0f, fy = brush.flipy ? -1.0f : 1.0f;
    // Mirroring one axis reverses the sense of rotation, so the angle changes sign; with both
    // flipped the signs cancel.
    const float theta = brush.rotation * fx * fy * kRadiansPerDegree;
    const float cosine = std::cos(theta), sine = std::sin(theta), s = brush.scale;
    // Enlarged points lie `scale` texels apart, so each fills a square to leave no gaps. Scale 2.5
    // gives block 2 and, as the loops include it, 3 x 3 texels; scale 1 or less gives one.
    const int block = s > 1 ? static_cast<int>(s) : 0;

    bool wrote = false;
    for (const DecalBrushPoint& point : points) {
        if (cancelled.load(std::memory_order_relaxed)) break;
        const auto px = static_cast<float>(point.position.x), py = static_cast<float>(point.position.y);
        // The x offset is subtracted and the y offset added: unflipped and unrotated, a point at
        // (3, 2) lands 3 * s left of `at` and 2 * s above it in y.
        const float x = static_cast<float>(at.x) - s * fx * (cosine * px - sine * py);
        const float y = static_cast<float>(at.y) + s * fy * (sine * px + cosine * py);
        const Color32 color = paint ? ToColor32(point.color * brush.color.WithAlpha(1)) : Color32{};
        for (int i = 0; i <= block; ++i) {
            for (int j = 0; j <= block; ++j) {
                if (!Inside(layer, x + static_cast<float>(i), y + static_cast<float>(j))) continue;
                layer.At(static_cast<int>(x) + i, static_cast<int>(y) + j) = color;
                wrote = true;
            }
        }
    }
    return wrote;
}

glm::ivec2 WorldToTexel(const Affine& toWorld, Vec2 world, Rect texels, float pixelsPerUnit, float comSize,
                        float quality) {
    const Vec2 local = toWorld.Inverse().Point(world) * pixelsPerUnit * (comSize / kReferenceSize) * quality;
    return {static_cast<int>(texels.x + (texels.width * 0.5f + local.x)),
            static_cast<int>(texels.y + (texels.height * 0.5f + local.y))};
}

Color32 ToColor32(Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

}  // namespace zv::DecalPainting

namespace zv {

PackedPixels::PackedPixels(const Bitmap& pixels) : width(pixels.width), height(pixels.height) {
    // The largest number of runs that takes no more room than the texels. With 4-byte colours and
    // 8-byte runs, 100 texels allow 50 runs; needing a 51st switches to the plain copy.
    const std::size_t most = pixels.pixels.size() * sizeof(Color32) / sizeof(Run);
    for (const Color32 texel : pixels.pixels) {
        if (!runs.empty() && runs.back().color == texel) {
            ++runs.back().length;
            continue;
        }
        if (runs.size() == most) {
            runs = std::vector<Run>();  // Gives its room back too.
            plain = pixels;
            return;
        }
        runs.push_back({texel, 1});
    }
    runs.shrink_to_fit();
}

Bitmap PackedPixels::Unpacked() const {
    // A filled `plain` marks the unpacked form. An empty picture has neither texels nor runs and
    // comes back empty through the path below.
    if (!plain.pixels.empty()) return plain;
    Bitmap pixels(width, height);
    auto next = pixels.pixels.begin();
    for (const Run& run : runs) next = std::fill_n(next, run.length, run.color);
    return pixels;
}

std::size_t PackedPixels::Bytes() const {
    return runs.capacity() * sizeof(Run) + plain.pixels.capacity() * sizeof(Color32);
}

}  // namespace zv
