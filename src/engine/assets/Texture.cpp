#include "engine/assets/Texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/render/DrawList.h"

namespace zv {
namespace {

constexpr size_t kMipLevels = 4;  // Down to an eighth; beyond that, neighbours in an atlas would bleed together.

using Levels = std::vector<Bitmap>;

void PremultiplyEach(std::span<Color32> texels) {
    for (Color32& texel : texels) {
        if (texel.a == 255) continue;
        if (texel.a == 0) {  // Most of a fresh atlas.
            texel = {};
            continue;
        }
        const auto scale = [&](unsigned channel) { return static_cast<std::uint8_t>((channel * texel.a + 127) / 255); };
        texel = {scale(texel.r), scale(texel.g), scale(texel.b), texel.a};
    }
}

// Most of a picture is opaque, and stays as it is: its texels are looked at eight at a time, and gone through one by
// one only where some are not.
constexpr std::size_t kAtOnce = 8;
constexpr std::uint64_t kOpaquePair =
    std::bit_cast<std::uint64_t>(std::array<Color32, 2>{{{0, 0, 0, 255}, {0, 0, 0, 255}}});

std::uint64_t Pair(const Color32* texels) {
    std::uint64_t pair = 0;
    std::memcpy(&pair, texels, sizeof pair);
    return pair;
}

bool AllOpaque(const Color32* texels) {
    static_assert(kAtOnce == 8);
    const std::uint64_t alphas = Pair(texels) & Pair(texels + 2) & Pair(texels + 4) & Pair(texels + 6) & kOpaquePair;
    return alphas == kOpaquePair;
}

void Premultiply(std::span<Color32> texels) {
    std::size_t at = 0;
    for (; at + kAtOnce <= texels.size(); at += kAtOnce) {
        if (!AllOpaque(&texels[at])) PremultiplyEach(texels.subspan(at, kAtOnce));
    }
    PremultiplyEach(texels.subspan(at));
}

// A row of a halved picture from the two rows it covers, which are alike at the top of a picture one row high.
void HalveRows(std::span<const Color32> below, std::span<const Color32> above, std::span<Color32> half) {
    const int width = static_cast<int>(below.size());
    for (int x = 0; x < std::ssize(half); ++x) {
        const int right = std::min(2 * x + 1, width - 1);
        const Color32 a = below[2 * x], b = below[right], c = above[2 * x], d = above[right];
        const auto mean = [&](std::uint8_t Color32::*channel) {
            return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
        };
        half[x] = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
    }
}

std::span<const Color32> Row(const Bitmap& bitmap, int y) {
    return std::span(bitmap.pixels).subspan(static_cast<size_t>(y) * bitmap.width, bitmap.width);
}

std::span<Color32> Row(Bitmap& bitmap, int y) {
    return std::span(bitmap.pixels).subspan(static_cast<size_t>(y) * bitmap.width, bitmap.width);
}

Bitmap Halved(const Bitmap& source) {
    Bitmap half(std::max(source.width / 2, 1), std::max(source.height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        HalveRows(Row(source, 2 * y), Row(source, std::min(2 * y + 1, source.height - 1)), Row(half, y));
    }
    return half;
}

// The reduced levels that follow those already in `levels`, which are premultiplied.
Levels AddLevels(Levels levels, Filter filter, size_t most = kMipLevels) {
    while (filter != Filter::Exact && levels.size() < most && levels.back().pixels.size() > 1) {
        levels.push_back(Halved(levels.back()));
    }
    return levels;
}

Levels MakeLevels(Bitmap bitmap, Filter filter) {
    Premultiply(bitmap.pixels);
    Levels levels;
    levels.push_back(std::move(bitmap));
    return AddLevels(std::move(levels), filter);
}

// The picture at half its size, halved as it is read, two rows at a time, so that the full size is never in memory:
// the same texels as halving the whole picture. Rows past the last pair are left out, as halving leaves them.
Bitmap ReadHalved(const std::filesystem::path& png) {
    Bitmap half;
    std::vector<Color32> above;
    int height = 0;
    ReadPngRows(
        png,
        [&](glm::ivec2 size) {
            half = Bitmap(std::max(size.x / 2, 1), std::max(size.y / 2, 1));
            height = size.y;
        },
        [&](std::span<Color32> row, int y) {
            if (y >= 2 * half.height && height > 1) return;
            Premultiply(row);
            if (y % 2 == 1) {
                above.assign(row.begin(), row.end());
            } else {
                HalveRows(row, height > 1 ? std::span<const Color32>(above) : row, Row(half, y / 2));
            }
        });
    return half;
}

// Rows past those that `source` holds are transparent.
Bitmap Rows(const Bitmap& source, int firstRow, int endRow) {
    Bitmap band(source.width, endRow - firstRow);
    if (const int held = std::min(source.height - firstRow, band.height); held > 0) {
        std::copy_n(source.pixels.begin() + firstRow * source.width, held * source.width, band.pixels.begin());
    }
    return band;
}

// A band of rows that starts on a multiple of this is halved into the same rows of every reduced level.
constexpr int kBandAlignment = 1 << (kMipLevels - 1);

std::size_t LevelCount(glm::ivec2 size, Filter filter) {
    std::size_t count = 1;
    while (filter != Filter::Exact && count < kMipLevels && size.x * size.y > 1) {
        size = glm::max(size / 2, glm::ivec2(1));
        ++count;
    }
    return count;
}

// Whether the levels of the rows from `first` lie exactly on the same rows of the whole picture's levels.
bool BandFitsLevels(glm::ivec2 size, int first, const Levels& band, Filter filter) {
    if (band.size() != LevelCount(size, filter)) return false;
    glm::ivec2 whole = size;
    for (std::size_t level = 0; level < band.size(); ++level) {
        if (band[level].width != whole.x || (first >> level) + band[level].height > whole.y) return false;
        whole = glm::max(whole / 2, glm::ivec2(1));
    }
    return true;
}

}  // namespace

Texture::Texture(Bitmap pixels, Filter filter) : filter(filter) {
    SetBitmap(std::move(pixels));
}

Texture::Texture(glm::ivec2 size, Filter filter) : size(size), filter(filter), usedRows(0) {
    bitmap.width = size.x;
    bitmap.pixels.reserve(std::size_t(size.x) * size.y);
}

Texture::Texture(std::filesystem::path png) : size(ReadPngSize(png)), file(std::move(png)), blank(false) {}

Texture::Texture(std::shared_ptr<const DrawList> drawing)
    : size(drawing->Size()), filter(Filter::Exact), drawing(std::move(drawing)), blank(false) {}

TexturePtr Texture::Create(int width, int height, Filter filter) {
    if (width <= 0 || height <= 0) throw std::invalid_argument(fmt::format("No texture is {} x {}", width, height));
    return std::make_shared<Texture>(glm::ivec2(width, height), filter);
}

TexturePtr Texture::Create(Bitmap pixels, Filter filter) {
    return std::make_shared<Texture>(std::move(pixels), filter);
}

TexturePtr Texture::FromFile(std::filesystem::path png) {
    return std::make_shared<Texture>(std::move(png));
}

TexturePtr Texture::FromDrawing(std::shared_ptr<const DrawList> drawing) {
    return std::make_shared<Texture>(std::move(drawing));
}

const TexturePtr& Texture::Transparent() {
    static const TexturePtr transparent = Create(1, 1, Filter::Exact);
    return transparent;
}

std::uint64_t Texture::NextId() {
    static std::atomic<std::uint64_t> last;
    return ++last;
}

Bitmap Texture::GetBitmap() const {
    if (drawing) throw std::logic_error("The pixels of a rendered texture cannot be read");
    if (!file.empty()) return ReadPng(file);
    return bitmap.height == size.y ? bitmap : Rows(bitmap, 0, size.y);
}

void Texture::SetBitmap(Bitmap pixels) {
    RequireWritable();
    if (pixels.pixels.empty() || pixels.pixels.size() != static_cast<size_t>(pixels.width) * pixels.height) {
        throw std::invalid_argument("A texture needs one pixel for each of its texels, and at least one");
    }
    bitmap = std::move(pixels);
    size = {bitmap.width, bitmap.height};
    usedRows = size.y;
    MarkChanged(0, size.y);
    changed = {};  // The size may differ, so no earlier copy can be patched.
}

void Texture::SetPixels(std::span<const Color32> pixels) {
    RequireWritable();
    if (pixels.size() != std::size_t(size.x) * size.y) throw std::invalid_argument("The pixels do not fit the texture");
    bitmap.pixels.assign(pixels.begin(), pixels.end());
    bitmap.height = size.y;
    usedRows = size.y;
    MarkChanged(0, size.y);
}

void Texture::SetRegion(int x, int y, const Bitmap& region) {
    RequireWritable();
    if (x < 0 || y < 0 || x + region.width > size.x || y + region.height > size.y) {
        throw std::invalid_argument("The region lies outside the texture");
    }
    if (const int top = y + region.height; top > bitmap.height) {
        bitmap.pixels.resize(std::size_t(size.x) * top);  // Within the room taken at the start.
        bitmap.height = top;
    }
    for (int row = 0; row < region.height; ++row) {
        std::copy_n(region.pixels.begin() + row * region.width, region.width,
                    bitmap.pixels.begin() + (y + row) * size.x + x);
    }
    usedRows = std::max(usedRows, y + region.height);
    MarkChanged(y, y + region.height);
}

bool Texture::IsBlank() const {
    if (!blank) blank = std::ranges::all_of(bitmap.pixels, [](Color32 texel) { return texel.a == 0; });
    return *blank;
}

void Texture::RequireWritable() const {
    if (drawing || !file.empty()) throw std::logic_error("Only a texture created at run time can be written");
}

void Texture::MarkChanged(int firstRow, int endRow) {
    const bool first = changed.firstRow == changed.endRow;
    changed.firstRow = first ? firstRow : std::min(changed.firstRow, firstRow);
    changed.endRow = std::max(changed.endRow, endRow);
    ++revision;
    blank.reset();
}

Texture::Upload Texture::TakeUpload(std::uint64_t heldRevision) {
    const auto band = std::exchange(changed, {.sinceRevision = revision});
    const bool patchable = heldRevision != 0 && heldRevision == band.sinceRevision && band.firstRow < band.endRow;
    if (filter == Filter::Exact && patchable) {
        return {.firstRow = band.firstRow, .levels = MakeLevels(Rows(bitmap, band.firstRow, band.endRow), filter)};
    }
    if (patchable && file.empty()) {
        // A painted band is sent with its reduced levels, widened to rows that halve alike. At the top of a picture
        // of odd height the last reduced rows are shorter, so the band starts lower until they fit.
        const int end = std::min(size.y, (band.endRow + kBandAlignment - 1) / kBandAlignment * kBandAlignment);
        for (int first = band.firstRow / kBandAlignment * kBandAlignment; first >= 0; first -= kBandAlignment) {
            Levels levels = MakeLevels(Rows(bitmap, first, end), filter);
            if (BandFitsLevels(size, first, levels, filter)) return {.firstRow = first, .levels = std::move(levels)};
            if (end < size.y) break;
        }
    }
    if (filter == Filter::Exact && file.empty() && usedRows < size.y) {
        // A fresh atlas is mostly empty: copying and converting only what it holds saves its launch.
        return {.levels = MakeLevels(Rows(bitmap, 0, usedRows), filter), .height = size.y};
    }
    return {.levels = MakeLevels(GetBitmap(), filter)};
}

Texture::Upload Texture::Decode(const std::filesystem::path& png, bool levels) {
    return {.levels = MakeLevels(ReadPng(png), levels ? Filter::Linear : Filter::Exact)};
}

Texture::Upload Texture::DecodeHalved(const std::filesystem::path& png) {
    if (ReadPngSize(png) == glm::ivec2(1)) return Decode(png);  // Nothing smaller.
    Levels levels;
    levels.push_back(ReadHalved(png));
    return {.levels = AddLevels(std::move(levels), Filter::Linear, kMipLevels - 1)};
}

void Texture::DecodeInBands(const std::filesystem::path& png, bool levels, int rows,
                            const std::function<void(Upload band)>& take) {
    const Filter filter = levels ? Filter::Linear : Filter::Exact;
    rows = std::max(rows, kBandAlignment) / kBandAlignment * kBandAlignment;
    Bitmap band;
    int first = 0;  // The band being read holds the rows from here up.
    ReadPngRows(
        png,
        [&](glm::ivec2 size) {
            // Bands start on multiples of `rows` from the bottom. A top band too short to halve into every reduced
            // level as the whole picture does joins the one below it.
            first = (size.y - 1) / rows * rows;
            if (first > 0 && size.y - first < kBandAlignment) first -= rows;
            band = Bitmap(size.x, size.y - first);
        },
        [&](std::span<Color32> row, int y) {
            std::ranges::copy(row, Row(band, y - first).begin());
            if (y > first) return;
            take({.firstRow = first, .levels = MakeLevels(std::exchange(band, {}), filter)});
            if (first == 0) return;
            first -= rows;
            band = Bitmap(static_cast<int>(row.size()), rows);
        });
}

}  // namespace zv
