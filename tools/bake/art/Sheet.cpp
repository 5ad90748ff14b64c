#include "bake/art/Sheet.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "bake/Files.h"
#include "bake/Parallel.h"
#include "bake/art/Image.h"

namespace zv::bake {
namespace {

constexpr int kPageSize = 2048;
constexpr int kPadding = 4;                // Filled with the edge's texels, so filtering never sees a neighbour.
constexpr int kOwnPageArea = 1024 * 1024;  // Opaque pictures this large are backdrops, loaded one at a time.
constexpr std::uint8_t kOpaque = 255;

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Sprite {
    const SpriteSource* source = nullptr;
    Image image;
    Box kept;  // What is left of the image after trimming.
    bool opaque = false;
    int page = 0;
    Box slot;  // Its place on the page, padding included.
};

// A page being filled with rows of sprites, tallest first.
struct Page {
    std::vector<Box> rows;  // A row's width is how much of it is taken.
    int width = 0;
    int height = 0;
    bool closed = false;

    bool Place(Box& slot) {
        auto row =
            std::ranges::find_if(rows, [&](const Box& candidate) { return candidate.width + slot.width <= kPageSize; });
        if (closed || (row == rows.end() && height + slot.height > kPageSize)) return false;
        if (row == rows.end()) {
            row = rows.insert(row, {0, height, 0, slot.height});
            height += slot.height;
        }
        slot.x = row->width;
        slot.y = row->y;
        row->width += slot.width;
        width = std::max(width, row->width);
        return true;
    }
};

Box VisibleBox(const Image& image) {
    int left = image.width, right = -1, top = image.height, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {0, 0, 1, 1};
    return {left, top, right - left + 1, bottom - top + 1};
}

// Gives clear texels the colour of a visible neighbour; filtering would otherwise darken the edges.
void BleedColour(Image& image) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Pixel colour = image.At(x, y);
            if (colour.a == 0) continue;
            for (int nearY = std::max(0, y - 1); nearY <= std::min(image.height - 1, y + 1); ++nearY) {
                for (int nearX = std::max(0, x - 1); nearX <= std::min(image.width - 1, x + 1); ++nearX) {
                    Pixel& near = image.At(nearX, nearY);
                    if (near.a == 0) near = {colour.r, colour.g, colour.b, 0};
                }
            }
        }
    }
}

Sprite Render(const SpriteSource& source) {
    const SpriteOptions& options = source.options;
    Sprite sprite{&source, source.Picture()};
    const bool trim = options.trim && options.border == SpriteOptions{}.border;
    sprite.kept = trim ? VisibleBox(sprite.image) : Box{0, 0, sprite.image.width, sprite.image.height};
    sprite.slot = {0, 0, sprite.kept.width + 2 * kPadding, sprite.kept.height + 2 * kPadding};
    if (std::max(sprite.slot.width, sprite.slot.height) > kPageSize) {
        throw std::runtime_error(
            fmt::format("is {}x{} baked pixels, and a page has room for {} a side; lower its density",
                        sprite.kept.width, sprite.kept.height, kPageSize - 2 * kPadding));
    }
    const auto solid = std::ranges::count(sprite.image.pixels, kOpaque, &Pixel::a);
    sprite.opaque = solid == sprite.kept.width * sprite.kept.height;
    if (!sprite.opaque) BleedColour(sprite.image);
    return sprite;
}

std::vector<Page> Pack(std::vector<Sprite>& sprites) {
    std::ranges::stable_sort(sprites, std::greater{}, [](const Sprite& sprite) { return sprite.slot.height; });
    std::vector<Page> pages;
    for (Sprite& sprite : sprites) {
        const bool alone = sprite.opaque && sprite.kept.width * sprite.kept.height >= kOwnPageArea;
        sprite.page = alone ? static_cast<int>(pages.size()) : 0;
        for (;; ++sprite.page) {
            if (sprite.page == std::ssize(pages)) pages.emplace_back();
            if (pages[sprite.page].Place(sprite.slot)) break;
        }
        if (alone) pages.back().closed = true;
    }
    return pages;
}

// The game halves a page three times for small views; any remainder would shift the sprites on it.
int Aligned(int side) {
    constexpr int kStep = 8;
    return (side + kStep - 1) / kStep * kStep;
}

void Stamp(const Sprite& sprite, Image& page) {
    const Box& kept = sprite.kept;
    for (int y = 0; y < sprite.slot.height; ++y) {
        const int fromY = kept.y + std::clamp(y - kPadding, 0, kept.height - 1);
        for (int x = 0; x < sprite.slot.width; ++x) {
            const int fromX = kept.x + std::clamp(x - kPadding, 0, kept.width - 1);
            page.At(sprite.slot.x + x, sprite.slot.y + y) = sprite.image.At(fromX, fromY);
        }
    }
}

nlohmann::json Describe(const Sprite& sprite) {
    const SpriteOptions& options = sprite.source->options;
    auto border = nlohmann::json::array();
    for (const double side : options.border) border.push_back(std::lround(side * options.density));
    return {
        {"page", sprite.page},
        {"rect", {sprite.slot.x + kPadding, sprite.slot.y + kPadding, sprite.kept.width, sprite.kept.height}},
        {"size", {sprite.image.width, sprite.image.height}},
        {"offset", {sprite.kept.x, sprite.image.height - sprite.kept.y - sprite.kept.height}},
        {"pivot", options.pivot},
        {"ppu", options.ppu * options.density},
        {"density", options.density},
        {"border", border},
        {"opaque", sprite.opaque},
    };
}

}  // namespace

void WriteSheet(const fs::path& folder, const std::vector<SpriteSource>& sources) {
    std::vector<Sprite> sprites(sources.size());
    ParallelFor(sources.size(), [&](std::size_t index) {
        sprites[index] = Blaming(sources[index].Origin(), [&] { return Render(sources[index]); });
    });
    const std::vector<Page> pages = Pack(sprites);

    fs::create_directories(folder);
    nlohmann::json sheet = {{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
    for (int index = 0; index < std::ssize(pages); ++index) {
        Image page(Aligned(pages[index].width), Aligned(pages[index].height));
        for (const Sprite& sprite : sprites) {
            if (sprite.page == index) Stamp(sprite, page);
        }
        const std::string name = fmt::format("{}.png", index);
        WritePng(folder / name, page);
        sheet["pages"].push_back(name);
    }
    for (const Sprite& sprite : sprites) sheet["sprites"][sprite.source->name] = Describe(sprite);
    WriteFile(folder / "sheet.json", sheet.dump());
}

std::vector<fs::path> SheetSources(const fs::path& root) {
    const fs::path folder = root / "tools/bake/art";
    return {folder / "Image.cpp", folder / "Sheet.h", folder / "Sheet.cpp"};
}

}  // namespace zv::bake
