// The rules of painting a decal layer: brush points, lines of texels, stamps, and where a point of the world lands.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/base/Math.h"

namespace zv {

// One opaque texel of a brush, as an offset from the brush's pivot.
struct DecalBrushPoint {
    glm::ivec2 position{0};
    Color color;
};

// What a stamp takes from the brush and the colour panel. A stamp copies them when it starts, so a slider moved
// while it runs changes only the stamps after it.
struct BrushSettings {
    float rotation = 0;  // Degrees.
    float scale = 1;     // Layer texels per brush texel.
    bool flipx = false, flipy = false;
    Color color = Color::white;  // Multiplies the brush's own colours.
};

// A layer's pixels kept as runs of one colour along the rows, for the history: a decal is mostly clear, so twenty
// snapshots of it take less room than one layer. A picture with too few repeats is kept as it is.
class PackedPixels {
public:
    explicit PackedPixels(const Bitmap& pixels);
    Bitmap Unpacked() const;
    std::size_t Bytes() const;

private:
    struct Run {
        Color32 color;
        std::uint32_t length;
    };
    int width = 0, height = 0;
    std::vector<Run> runs;
    Bitmap plain;  // Instead of the runs, when they would be larger.
};

namespace DecalPainting {

inline constexpr float kReferenceSize = 2048;  // The size at which a body pixel is a layer texel.

// The texels of `picture` whose alpha is exactly 1, from the pivot (in pixels); a softer edge is no part of a brush.
std::vector<DecalBrushPoint> BrushPoints(const Bitmap& picture, Vec2 pivot);
// A 10 x 10 square of transparent black.
std::vector<DecalBrushPoint> EraserPoints();

// The texels from `from` towards `to`, the start included and the end left out; none when they are the same.
std::vector<glm::ivec2> LinePoints(glm::ivec2 from, glm::ivec2 to);

// Stamps the brush with its pivot on `at`. Each texel is replaced, not blended; with `paint` false it becomes
// transparent. Stops between points once `cancelled` is set. Returns whether any texel was written.
bool Stamp(Bitmap& layer, glm::ivec2 at, std::span<const DecalBrushPoint> points, const BrushSettings& brush,
           bool paint, const std::atomic<bool>& cancelled);

// The texel of a layer under a point of the world. The layer covers `texels` centred on the node that `toWorld`
// belongs to, at `pixelsPerUnit` x `quality` texels per unit of that node; `comSize` is the editor's reference size.
// A mirrored node mirrors the mapping.
glm::ivec2 WorldToTexel(const Affine& toWorld, Vec2 world, Rect texels, float pixelsPerUnit, float comSize,
                        float quality);

Color32 ToColor32(Color color);  // Each channel clamped and rounded half to even.

}  // namespace DecalPainting
}  // namespace zv
