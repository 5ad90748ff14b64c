#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace zv::bake {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// A picture in memory: straight alpha, top row first.
struct Image {
    Image() = default;
    Image(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // Blends `picture` over this opaque image, with its top-left corner at x, y.
    void Draw(const Image& picture, int x, int y);

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

// Draws an SVG document with `scale` pixels to each pixel of its width and height (or of its viewBox, without them).
Image RenderSvg(std::string_view svg, double scale = 1);

void WritePng(const std::filesystem::path& file, const Image& image);

}  // namespace zv::bake
