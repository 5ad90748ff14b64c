/*
 * Renders SVG text to pixels with librsvg and cairo, blends images and writes them as PNG through
 * libpng. Cairo draws premultiplied words into a buffer of its own, which RenderSvg converts to
 * the straight alpha that Image holds and WritePng expects. Library objects sit in owning
 * pointers, so a throw part way releases them too.
 */
#include "bake/art/Image.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace zv::bake {
namespace {

constexpr int kFull = 255;

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// Takes ownership of `error`, which may be null. The exception copies the message before `owned`
// frees it.
[[noreturn]] void Throw(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(error != nullptr ? error->message : "cannot be drawn");
}

// Falls back on the viewBox when the document has no size in pixels. With neither, the size stays
// zero and is refused below, as is one that rounds to zero.
RsvgRectangle ViewportOf(RsvgHandle* document, double scale) {
    RsvgRectangle size{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(document, &size.width, &size.height)) {
        gboolean hasViewBox = FALSE;
        rsvg_handle_get_intrinsic_dimensions(document, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &size);
    }
    const RsvgRectangle viewport{0, 0, std::round(size.width * scale), std::round(size.height * scale)};
    if (viewport.width < 1 || viewport.height < 1) throw std::runtime_error("needs a size or a viewBox");
    return viewport;
}

// Cairo keeps premultiplied ARGB in one word.
Pixel Straighten(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    // A clear pixel has no colour to recover, and would divide by zero.
    if (alpha == 0) return {};
    // Divides the alpha out, rounding to nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128 =
    // 128. The cap keeps a channel greater than its alpha from wrapping round.
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(
            std::min<std::uint32_t>(kFull, ((argb >> shift & kFull) * kFull + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

void Image::Draw(const Image& picture, int x, int y) {
    // Visits only the overlap, so `picture` may hang over any edge and x and y may be negative.
    for (int row = std::max(0, y); row < std::min(height, y + picture.height); ++row) {
        for (int column = std::max(0, x); column < std::min(width, x + picture.width); ++column) {
            const Pixel over = picture.At(column - x, row - y);
            Pixel& under = At(column, row);
            const auto mix = [&](int top, int bottom) {
                // For example, 200 at alpha 128 over 50 gives (200 * 128 + 50 * 127) / 255 = 125,
                // rounded down.
                return static_cast<std::uint8_t>((top * over.a + bottom * (kFull - over.a)) / kFull);
            };
            under = {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), under.a};
        }
    }
}

Image RenderSvg(std::string_view svg, double scale) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!document) Throw(error);

    const RsvgRectangle viewport = ViewportOf(document.get(), scale);
    Image image(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    std::vector<std::uint32_t> argb(image.pixels.size());
    // The surface draws straight into `argb`, which is declared before it and so outlives it. Its
    // rows are four bytes a pixel with no padding, which lets the words be converted one for one.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                            image.width, image.height, image.width * static_cast<int>(sizeof(Pixel))));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    if (!rsvg_handle_render_document(document.get(), context.get(), &viewport, &error)) Throw(error);
    // Cairo may hold drawing back until the flush, so it must come before the buffer is read.
    cairo_surface_flush(surface.get());
    std::ranges::transform(argb, image.pixels.begin(), Straighten);
    return image;
}

void WritePng(const std::filesystem::path& file, const Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // A row stride of 0 tells libpng that the rows are tightly packed, as they are in `pixels`.
    if (png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), 0, nullptr) == 0) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), png.message));
    }
}

}  // namespace zv::bake
