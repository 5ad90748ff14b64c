#include "engine/assets/Bitmap.h"

#include <fmt/format.h>
#include <png.h>
#include <sys/mman.h>

#include <stdexcept>

#include "engine/base/Log.h"

namespace zv {
namespace {

constexpr png_uint_32 kMaxSide = 8192;

// Touching a fresh sheet one small page at a time costs as much as decoding it. This is only advice to the system.
void AskForHugePages(const void* memory, size_t bytes) {
    constexpr std::uintptr_t kHugePage = 2 << 20;
    const auto address = reinterpret_cast<std::uintptr_t>(memory);
    const std::uintptr_t first = (address + kHugePage - 1) / kHugePage * kHugePage;
    const std::uintptr_t end = (address + bytes) / kHugePage * kHugePage;
    if (first < end) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

// libpng's description of a picture, released with its scope.
template <class Error>
struct PngImage : png_image {
    explicit PngImage(std::string name) : png_image{.version = PNG_IMAGE_VERSION}, name(std::move(name)) {}
    PngImage(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }

    void Check(int succeeded) const {
        if (!succeeded) throw Error(fmt::format("{}: {}", name, message));
    }

    // Negative, because a file runs from the top row and a bitmap from the bottom one.
    png_int_32 RowStride() const { return -static_cast<png_int_32>(width * sizeof(Color32)); }

    Bitmap FinishReading() {
        if (width > kMaxSide || height > kMaxSide) {
            throw Error(fmt::format("{}: {} x {} pixels is too large", name, width, height));
        }
        format = PNG_FORMAT_RGBA;
        Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
        Check(png_image_finish_read(this, nullptr, bitmap.pixels.data(), RowStride(), nullptr));
        return bitmap;
    }

    std::string name;
};

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill) : width(width), height(height) {
    if (width < 0 || height < 0) throw std::invalid_argument(fmt::format("No picture is {} x {}", width, height));
    const size_t count = static_cast<size_t>(width) * height;
    pixels.reserve(count);
    AskForHugePages(pixels.data(), count * sizeof(Color32));
    pixels.assign(count, fill);
}

std::string EncodePng(const Bitmap& bitmap) {
    PngImage<std::runtime_error> image("Encoding a PNG");
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = PNG_FORMAT_RGBA;
    image.Check(bitmap.pixels.size() == static_cast<size_t>(bitmap.width) * bitmap.height);

    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    image.Check(
        png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), image.RowStride(), nullptr));
    return bytes.substr(0, size);
}

Bitmap DecodePng(std::string_view bytes) {
    PngImage<std::runtime_error> image("Decoding a PNG");
    image.Check(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    return image.FinishReading();
}

Bitmap ReadPng(const std::filesystem::path& file) {
    PngImage<AssetError> image(file.string());
    image.Check(png_image_begin_read_from_file(&image, file.c_str()));
    return image.FinishReading();
}

glm::ivec2 ReadPngSize(const std::filesystem::path& file) {
    PngImage<AssetError> image(file.string());
    image.Check(png_image_begin_read_from_file(&image, file.c_str()));
    return {image.width, image.height};
}

}  // namespace zv
