#include "bake/art/Sheet.h"

#include <algorithm>
#include <cmath>
#include <optional>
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
constexpr std::string_view kOwnPage = "own";
// What a sprite shows leaves out blocks of this side with nothing to show; the margin keeps filtering from reaching a visible texel
// outside what is shown.
constexpr int kClearBlock = 16;
constexpr int kClearMargin = 4;

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Sprite {
    const SpriteSource* source = nullptr;
    Image image;
    Box kept;  // What is left of the image after trimming.
    bool opaque = false;
    std::vector<Box> shown;  // Empty to draw it whole.
    int page = 0;
    Box slot;  // Its place on the page, padding included.
};

// The outline of what a page being filled holds so far, from the top: boxes go where they rest highest, then leftmost.
class Skyline {
public:
    explicit Skyline(int width) : width(width), steps{{0, 0, width}} {}

    bool Place(Box& slot) {
        std::optional<std::pair<int, std::size_t>> best;  // Its top and the step it starts on.
        for (std::size_t first = 0; first < steps.size() && steps[first].x + slot.width <= width; ++first) {
            int top = 0;
            for (std::size_t step = first; step < steps.size() && steps[step].x < steps[first].x + slot.width; ++step) {
                top = std::max(top, steps[step].y);
            }
            if (top + slot.height <= kPageSize && (!best || top < best->first)) best = {top, first};
        }
        if (!best) return false;
        slot.x = steps[best->second].x;
        slot.y = best->first;
        Raise(slot);
        used = {std::max(used.width, slot.x + slot.width), std::max(used.height, slot.y + slot.height)};
        return true;
    }

    struct Size {
        int width = 0, height = 0;
    } used;

private:
    struct Step {
        int x, y, width;
    };

    // The steps under the box give way to one step along its bottom.
    void Raise(const Box& slot) {
        const int end = slot.x + slot.width;
        std::vector<Step> raised;
        for (const Step& step : steps) {
            if (step.x < slot.x) raised.push_back({step.x, step.y, std::min(step.width, slot.x - step.x)});
            if (step.x <= slot.x && step.x + step.width > slot.x) raised.push_back({slot.x, slot.y + slot.height, slot.width});
            if (step.x + step.width > end) {
                const int from = std::max(step.x, end);
                raised.push_back({from, step.y, step.x + step.width - from});
            }
        }
        steps.clear();
        for (const Step& step : raised) {
            if (!steps.empty() && steps.back().y == step.y) {
                steps.back().width += step.width;
            } else {
                steps.push_back(step);
            }
        }
    }

    int width;
    std::vector<Step> steps;
};

struct Page {
    int width = 0;
    int height = 0;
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

// Rows of blocks, and then runs of rows with the same runs of blocks, that hold a visible texel within the margin.
// None when leaving out the clear ones would spare less than a fifth of the kept box.
std::vector<Box> Shown(const Image& image, const Box& kept) {
    const int columns = (kept.width + kClearBlock - 1) / kClearBlock, rows = (kept.height + kClearBlock - 1) / kClearBlock;
    const auto shows = [&](int column, int row) {
        const int left = std::max(0, kept.x + column * kClearBlock - kClearMargin);
        const int right = std::min(image.width, kept.x + (column + 1) * kClearBlock + kClearMargin);
        const int top = std::max(0, kept.y + row * kClearBlock - kClearMargin);
        const int bottom = std::min(image.height, kept.y + (row + 1) * kClearBlock + kClearMargin);
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (image.At(x, y).a != 0) return true;
            }
        }
        return false;
    };
    std::vector<Box> boxes;  // In blocks while being gathered.
    std::vector<Box> open;    // The runs of the row above, which grow down while the next row has them too.
    for (int row = 0; row <= rows; ++row) {
        std::vector<Box> runs;
        for (int column = 0; row < rows && column < columns;) {
            if (!shows(column, row)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && shows(column, row)) ++column;
            runs.push_back({first, row, column - first, 1});
        }
        std::vector<Box> next;
        for (Box run : runs) {
            const auto above = std::ranges::find_if(open, [&](const Box& o) { return o.x == run.x && o.width == run.width; });
            if (above != open.end()) {
                run = {above->x, above->y, above->width, above->height + 1};
                open.erase(above);
            }
            next.push_back(run);
        }
        boxes.insert(boxes.end(), open.begin(), open.end());
        open = std::move(next);
    }
    long area = 0;
    for (Box& box : boxes) {
        const int left = kept.x + box.x * kClearBlock, top = kept.y + box.y * kClearBlock;
        box = {left, top, std::min(kept.x + kept.width, left + box.width * kClearBlock) - left,
               std::min(kept.y + kept.height, top + box.height * kClearBlock) - top};
        area += long(box.width) * box.height;
    }
    if (area * 5 > long(kept.width) * kept.height * 4) return {};
    return boxes;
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
    if (!sprite.opaque) {
        if (options.skipClear) sprite.shown = Shown(sprite.image, sprite.kept);
        BleedColour(sprite.image);
    }
    return sprite;
}

// The game halves a page three times for small views; any remainder would shift the sprites on it.
int Aligned(int side) {
    constexpr int kStep = 8;
    return (side + kStep - 1) / kStep * kStep;
}

// The orders in which sprites are tried on a page: whichever packs tighter wins.
constexpr int (*kOrders[])(const Box&) = {
    [](const Box& slot) { return slot.height; },
    [](const Box& slot) { return slot.width; },
    [](const Box& slot) { return slot.width * slot.height; },
};

// Fills one page of each width that could hold the widest, with the sprites in each order, and keeps the one that
// takes the most sprites, then the smallest. Those left over are returned for the next page.
std::vector<Sprite*> FillPage(std::vector<Sprite*> sprites, int pageIndex, Page& page) {
    const int widest = std::ranges::max(sprites, {}, [](const Sprite* sprite) { return sprite->slot.width; })->slot.width;
    std::vector<Sprite*> bestOrder;
    std::vector<Box> bestSlots;
    std::size_t bestCount = 0;
    long bestArea = 0;
    for (const auto order : kOrders) {
        std::ranges::stable_sort(sprites, std::greater{}, [&](const Sprite* sprite) { return order(sprite->slot); });
        for (int width = Aligned(widest); width <= kPageSize; width += 8) {
            Skyline skyline(width);
            std::vector<Box> slots;
            std::size_t count = 0;
            for (const Sprite* sprite : sprites) {
                Box slot = sprite->slot;
                slot.x = -1;
                if (skyline.Place(slot)) ++count;
                slots.push_back(slot);
            }
            const long area = long(Aligned(skyline.used.width)) * Aligned(skyline.used.height);
            if (count > bestCount || (count == bestCount && area < bestArea)) {
                bestOrder = sprites;
                bestSlots = std::move(slots);
                bestCount = count;
                bestArea = area;
                page = {skyline.used.width, skyline.used.height};
            }
        }
    }
    std::vector<Sprite*> left;
    for (std::size_t index = 0; index < bestOrder.size(); ++index) {
        if (bestSlots[index].x < 0) {
            left.push_back(bestOrder[index]);
        } else {
            bestOrder[index]->slot = bestSlots[index];
            bestOrder[index]->page = pageIndex;
        }
    }
    return left;
}

// Sprites of one page group share pages. A sprite of the group "own" has one alone, and so by default does a large
// opaque picture, such as a backdrop, which is shown by itself.
std::vector<Page> Pack(std::vector<Sprite>& sprites) {
    struct Group {
        const std::string* name;  // None for a picture alone.
        std::vector<Sprite*> sprites;
    };
    std::vector<Group> groups;
    for (Sprite& sprite : sprites) {
        const std::string& name = sprite.source->options.page;
        const bool large = sprite.opaque && sprite.kept.width * sprite.kept.height >= kOwnPageArea;
        const bool alone = name == kOwnPage || (name.empty() && large);
        auto group = alone ? groups.end()
                           : std::ranges::find_if(groups, [&](const Group& other) { return other.name && *other.name == name; });
        if (group == groups.end()) group = groups.insert(groups.end(), {alone ? nullptr : &name, {}});
        group->sprites.push_back(&sprite);
    }
    std::vector<Page> pages;
    for (Group& group : groups) {
        for (std::vector<Sprite*> left = group.sprites; !left.empty();) {
            Page& page = pages.emplace_back();
            left = FillPage(left, static_cast<int>(pages.size()) - 1, page);
        }
    }
    return pages;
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
    auto shown = nlohmann::json::array();  // Each from the bottom left of the whole picture.
    for (const Box& box : sprite.shown) {
        shown.push_back({box.x, sprite.image.height - box.y - box.height, box.width, box.height});
    }
    nlohmann::json described = {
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
    if (!shown.empty()) described["shown"] = std::move(shown);
    return described;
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
