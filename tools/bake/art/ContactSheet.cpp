/*
 * Lays captioned pictures out in rows on one sheet and writes it as a PNG. The pictures are drawn
 * first, in parallel, because the layout needs their sizes. One pass then places the cells and
 * measures the sheet, and a second draws into it.
 */
#include <algorithm>

#include "bake/Files.h"
#include "bake/Parallel.h"
#include "bake/art/Image.h"
#include "bake/art/Sheet.h"

namespace zv::bake {
namespace {

constexpr int kWidth = 1800;
constexpr int kGap = 12;
constexpr int kCaptionWidth = 110;
constexpr int kCaptionHeight = 20;
constexpr Pixel kBackground = {0x2b, 0x2e, 0x44, 0xff};

Image Caption(const std::string& text, int width) {
    return RenderSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)"
                                 R"(<text y="15" font-family="Roboto" font-size="14" fill="#fff">{}</text></svg>)",
                                 width, kCaptionHeight, text));
}

}  // namespace

void WriteContactSheet(const fs::path& file, const std::vector<SpriteSource>& sprites) {
    std::vector<Image> images(sprites.size());
    ParallelFor(sprites.size(), [&](std::size_t index) {
        const SpriteSource& sprite = sprites[index];
        // Each index fills its own slot, so no lock is needed and the order of `sprites` is kept.
        images[index] = Blaming(sprite.Origin(), [&] { return sprite.Picture(); });
    });

    struct Cell {
        int x, y, width;
    };
    std::vector<Cell> cells;
    int x = kGap, y = kGap, right = 1, bottom = kGap;
    for (const Image& image : images) {
        const int width = std::max(image.width, kCaptionWidth);
        // With pictures 600 wide, cells start at 12 and 624; the third would end at 1236 + 600 =
        // 1836, so it opens a new row. A picture too wide for any row still gets one, and `right`
        // widens the sheet to fit.
        if (x + width > kWidth) {
            x = kGap;
            y = bottom;
        }
        cells.push_back({x, y, width});
        x += width + kGap;
        right = std::max(right, x);
        bottom = std::max(bottom, y + kCaptionHeight + image.height + kGap);
    }

    Image sheet(right, bottom, kBackground);
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const Cell& cell = cells[index];
        sheet.Draw(Caption(sprites[index].name, cell.width), cell.x, cell.y);
        sheet.Draw(images[index], cell.x, cell.y + kCaptionHeight);
    }
    WritePng(file, sheet);
}

}  // namespace zv::bake
