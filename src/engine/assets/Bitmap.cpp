#include "engine/assets/Bitmap.h"

#include <fmt/format.h>
#include <png.h>
#include <sys/mman.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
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

// libpng reports an error by jumping back to where the reading started.
struct RowReading {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string error;  // A copy: libpng may word the message in a buffer of the frame that the jump leaves.

    RowReading() : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, this, Fail, nullptr)) {
        if (png) info = png_create_info_struct(png);
    }
    RowReading(const RowReading&) = delete;
    ~RowReading() { png_destroy_read_struct(&png, &info, nullptr); }

    static void Fail(png_structp png, png_const_charp message) {
        static_cast<RowReading*>(png_get_error_ptr(png))->error = message;
        png_longjmp(png, 1);
    }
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

namespace {

// Reads a plain file (eight bits of red, green, blue and alpha, in sRGB) a row at a time into `rowAt(y)`, the file's
// top row first, and tells `read(y)` when each is in; for any other kind of file it reads nothing and answers false.
// The chunks' own checksums catch a damaged file, so the second checksum, over the whole unpacked picture, is skipped:
// it took a third of the time that a launch spent decoding.
bool ReadPlainRows(const std::filesystem::path& file, const std::function<void(glm::ivec2 size)>& sized,
                   const std::function<Color32*(int y)>& rowAt, const std::function<void(int y)>& read) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::fopen(file.c_str(), "rb"), &std::fclose);
    RowReading reading;
    if (!stream || !reading.info) throw AssetError(fmt::format("{}: cannot be read", file.string()));
    // An error jumps back here, past whatever was made since: nothing that needs destroying is alive in a call to
    // libpng.
    if (setjmp(png_jmpbuf(reading.png))) throw AssetError(fmt::format("{}: {}", file.string(), reading.error));
    png_init_io(reading.png, stream.get());
#if defined(PNG_SET_OPTION_SUPPORTED) && defined(PNG_IGNORE_ADLER32)
    png_set_option(reading.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(reading.png, reading.info);
    const png_uint_32 width = png_get_image_width(reading.png, reading.info);
    const png_uint_32 height = png_get_image_height(reading.png, reading.info);
    const bool plain = png_get_bit_depth(reading.png, reading.info) == 8 &&
                       png_get_color_type(reading.png, reading.info) == PNG_COLOR_TYPE_RGB_ALPHA &&
                       png_get_interlace_type(reading.png, reading.info) == PNG_INTERLACE_NONE &&
                       !png_get_valid(reading.png, reading.info, PNG_INFO_iCCP) &&
                       (png_get_valid(reading.png, reading.info, PNG_INFO_sRGB) ||
                        !png_get_valid(reading.png, reading.info, PNG_INFO_gAMA));
    if (!plain || width > kMaxSide || height > kMaxSide) return false;
    sized({int(width), int(height)});
    for (int y = int(height) - 1; y >= 0; --y) {
        png_read_row(reading.png, reinterpret_cast<png_bytep>(rowAt(y)), nullptr);
        if (read) read(y);
    }
    return true;
}

}  // namespace

Bitmap DecodePng(std::string_view bytes) {
    PngImage<std::runtime_error> image("Decoding a PNG");
    image.Check(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    return image.FinishReading();
}

Bitmap ReadPng(const std::filesystem::path& file) {
    Bitmap bitmap;
    const auto sized = [&](glm::ivec2 size) { bitmap = Bitmap(size.x, size.y); };
    if (ReadPlainRows(file, sized, [&](int y) { return &bitmap.At(0, y); }, {})) return bitmap;
    PngImage<AssetError> image(file.string());
    image.Check(png_image_begin_read_from_file(&image, file.c_str()));
    return image.FinishReading();
}

glm::ivec2 ReadPngSize(const std::filesystem::path& file) {
    PngImage<AssetError> image(file.string());
    image.Check(png_image_begin_read_from_file(&image, file.c_str()));
    return {image.width, image.height};
}

void ReadPngRows(const std::filesystem::path& file, const std::function<void(glm::ivec2 size)>& sized,
                 const std::function<void(std::span<Color32> row, int y)>& take) {
    std::vector<Color32> row;
    const auto rowSized = [&](glm::ivec2 size) {
        row.resize(size.x);
        sized(size);
    };
    if (ReadPlainRows(file, rowSized, [&](int) { return row.data(); }, [&](int y) { take(row, y); })) return;
    // Any other kind of file is converted whole, as ReadPng does.
    Bitmap whole = ReadPng(file);
    sized({whole.width, whole.height});
    for (int y = whole.height - 1; y >= 0; --y) {
        take(std::span(whole.pixels).subspan(std::size_t(y) * whole.width, whole.width), y);
    }
}

}  // namespace zv
