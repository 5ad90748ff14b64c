// Shapes drawn alike from frame to frame, such as a dashboard's buttons, drawn from a picture of them in the glyph atlas.
// A rounded box is well over a hundred small triangles, which the software driver takes far longer to set up than to
// fill; its picture is one quad, in the same draw call as the text and the other shapes.
#pragma once

#include <optional>
#include <span>

#include "engine/assets/Bitmap.h"
#include "engine/render/DrawList.h"

namespace zv {

// Pixels; larger shapes would crowd the text out of the atlas.
constexpr int kLargestShapeArea = 160 * 160;

struct ShapePicture {
    Rect pixels;  // On whole pixels, one texel to each.
    Rect uv;      // In the atlas's texture of the moment.
};

// `corners` in pixels, three indices to a triangle. Only a shape drawn in an earlier frame exactly alike, but for a
// shift by whole pixels, gets a picture: one that moves, grows or fades is not pictured anew in every frame.
// Shapes larger than `largestArea` pixels get none.
std::optional<ShapePicture> PictureOf(std::span<const Vertex> corners, std::span<const std::uint32_t> triangles,
                                      int largestArea = kLargestShapeArea);

// The triangles over each other in their order, as a renderer blends them, at the centres of the pixels of a picture
// whose bottom-left corner is the origin. Nothing when a pixel would add light, which a picture cannot hold.
std::optional<Bitmap> Rasterize(std::span<const Vertex> corners, std::span<const std::uint32_t> triangles,
                                glm::ivec2 size);

}  // namespace zv
