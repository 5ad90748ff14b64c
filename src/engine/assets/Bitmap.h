// A picture in memory, and its PNG form. A plain value: safe to use on worker threads.
#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace zv {

struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {});

    Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width = 0, height = 0;
    std::vector<Color32> pixels;  // Row by row, from the bottom-left texel.
};

// The bytes of a PNG file and back. These throw std::runtime_error on a damaged or absurdly large picture.
std::string EncodePng(const Bitmap& bitmap);
Bitmap DecodePng(std::string_view bytes);
Bitmap ReadPng(const std::filesystem::path& file);  // For assets: throws an `AssetError` that names the file.
glm::ivec2 ReadPngSize(const std::filesystem::path& file);
// The rows of a PNG file one at a time, from the top one down, each with its place in a bitmap (which counts from the
// bottom); `sized` first gets the size. Only a row is in memory at once. Throws as `ReadPng` does.
void ReadPngRows(const std::filesystem::path& file, const std::function<void(glm::ivec2 size)>& sized,
                 const std::function<void(std::span<Color32> row, int y)>& take);

}  // namespace zv
