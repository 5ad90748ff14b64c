/*
 * Turns the car art into bake jobs and contact sheets. CarJobs makes a job for each .sprites file
 * and each .car model; the drawing waits until the job's bake function runs, when SharedSprites or
 * BakeModel sets up the sprites and WriteSheet takes them. CarContactSheets goes round the jobs:
 * it has Showroom assemble whole cars in parallel, then lays them out on pages.
 */
#include "bake/cars/CarRecipe.h"

#include <algorithm>

#include "bake/Files.h"
#include "bake/Parallel.h"
#include "bake/art/Sheet.h"
#include "bake/cars/CarLayout.h"
#include "bake/cars/RoundSprites.h"
#include "bake/cars/Showroom.h"

namespace zv::bake::cars {
namespace {

constexpr const char* kSources = "assets/art/cars";
constexpr int kSheetColumns = 3, kSheetRows = 5;
constexpr int kCellWidth = 660, kCellHeight = 260;
constexpr double kSheetScale = 1.2;  // Pixels to a centimetre, for a car that fits its cell.
constexpr Pixel kBackdrop = {0x4a, 0x4f, 0x68, 0xff};

SpriteSource Sprite(std::string name, std::function<Image()> draw, SpriteOptions options = {.density = 1}) {
    return {.name = std::move(name), .options = options, .draw = std::move(draw)};
}

std::vector<SpriteSource> SharedSprites(const fs::path& file) {
    std::vector<SpriteSource> sprites;
    for (const auto& [name, canvas] : DrawRoundSprites(file)) {
        // This is the sprite's radius in pixels, which makes it one unit in radius in the view, as
        // the layout's scales expect.
        const double ppu = canvas.frame.scale * kRoundSpriteRadius;
        sprites.push_back(Sprite(name, [image = canvas.ToImage()] { return image; }, {.density = 1, .ppu = ppu}));
    }
    return sprites;
}

void BakeModel(const fs::path& profile, const fs::path& kitFile, const fs::path& into) {
    const BodyPainter body(CarProfile::Load(profile));
    const BodyKit kit(kitFile);
    std::vector<SpriteSource> sprites = {
        Sprite("body", [&] { return body.Body().ToImage(); }, {.density = 1, .trim = false}),
        Sprite("glass", [&] { return body.Glass().ToImage(); }),
        Sprite("driver", [&] { return body.Driver().ToImage(); }),
    };
    // A distant model is only seen in races, on cars that nobody tunes, so it wears its stock kit alone.
    const int styles = body.car.distant ? 1 : BodyKit::kStyles;
    for (const BodyKit::Kind& kind : BodyKit::Kinds()) {
        for (int style = 0; style < styles; ++style) {
            sprites.push_back(Sprite(fmt::format("{}-{}", kind.name, style),
                                     [&, style] { return kit.Draw(body, kind.name, style).ToImage(); }));
        }
    }
    // The draw functions refer to the body and the kit held here, so the sheet must be written
    // before this function returns.
    WriteSheet(into, sprites);
    WriteFile(into / "layout.json", DescribeLayout(body, profile.stem().string()));
}

Job JobFor(const fs::path& root, const fs::path& source) {
    // Only the bare name picks the folder, so a model must not share one with a .sprites file:
    // wheels.car would land where wheels.sprites does.
    const fs::path folder = "art/cars" / source.stem();
    Job job{folder.generic_string(), folder, SheetSources(root)};
    std::ranges::copy(FilesIn(root / "tools/bake/cars"), std::back_inserter(job.inputs));
    return job;
}

// Writes the pictures in a grid, on as many numbered pages as they need.
void WritePages(const fs::path& into, const std::string& name, const std::vector<Image>& pictures) {
    constexpr int kPerPage = kSheetColumns * kSheetRows;
    for (int first = 0; first < std::ssize(pictures); first += kPerPage) {
        Image page(kSheetColumns * kCellWidth, kSheetRows * kCellHeight, kBackdrop);
        for (int cell = 0; cell < kPerPage && first + cell < std::ssize(pictures); ++cell) {
            const Image& picture = pictures[first + cell];
            // Centres the picture across its cell but stands it on the lower edge, so a row of
            // cars shares one ground line. Cell 4 is column 1, row 1, and its picture ends at y =
            // 520.
            page.Draw(picture, cell % kSheetColumns * kCellWidth + (kCellWidth - picture.width) / 2,
                      (cell / kSheetColumns + 1) * kCellHeight - picture.height);
        }
        WritePng(into / fmt::format("{}-{}.png", name, first / kPerPage + 1), page);
    }
}

// One model at its baked size in each style of body kit, two to a row.
Image EveryStyle(const Showroom& showroom, const BodyPainter& body) {
    Image page;
    for (int style = 0; style < BodyKit::kStyles; ++style) {
        const Image car = showroom.Assemble(body, {body.car.paint, style, body.car.rim}, body.stage.scale).ToImage();
        // The first picture's size serves for every cell, as all styles use the same stage scale.
        // The halving drops any remainder, so kStyles has to be even.
        if (style == 0) page = Image(2 * car.width, BodyKit::kStyles / 2 * car.height, kBackdrop);
        page.Draw(car, style % 2 * car.width, style / 2 * car.height);
    }
    return page;
}

}  // namespace

std::vector<Job> CarJobs(const fs::path& root) {
    std::vector<Job> jobs;
    for (const fs::path& file : FilesIn(root / kSources, ".sprites")) {
        Job& job = jobs.emplace_back(JobFor(root, file));
        job.inputs.push_back(file);
        job.bake = [file](const fs::path& into) { WriteSheet(into, SharedSprites(file)); };
    }
    const fs::path kit = root / kSources / "body.kit";
    for (const fs::path& profile : FilesIn(root / kSources / "models", ".car")) {
        Job& job = jobs.emplace_back(JobFor(root, profile));
        job.inputs.push_back(kit);
        // Bases are inputs too, since a change to one alters its variants. The chain is read here,
        // so a broken one fails while the jobs are still being listed.
        std::ranges::copy(CarProfile::Sources(profile), std::back_inserter(job.inputs));
        job.bake = [profile, kit](const fs::path& into) { BakeModel(profile, kit, into); };
    }
    return jobs;
}

void CarContactSheets(const fs::path& root, const fs::path& into) {
    const std::array paints = {Rgb(0xff5a1f), Rgb(0x35e08a), Rgb(0x2aa8ff), Rgb(0xb45cff), Rgb(0xffd21f)};
    const Showroom showroom(root / kSources);
    const std::vector<fs::path> profiles = FilesIn(root / kSources / "models", ".car");
    // Sized up front so that each turn of the parallel loop writes only its own slot. That needs
    // no lock and keeps the pages in the order of the profiles.
    std::vector<Image> stock(profiles.size()), tuned(profiles.size());
    fs::create_directories(into / "cars");
    ParallelFor(profiles.size(), [&](std::size_t index) {
        const BodyPainter body(CarProfile::Load(profiles[index]));
        const Point size = body.car.outline.Extent().high;
        // The car may take up 580.8 by 197.6 pixels, so one longer than 484 cm or taller than
        // about 165 cm is shrunk: 600 cm gives 0.968.
        const double scale = std::min({kSheetScale, 0.88 * kCellWidth / size.x, 0.76 * kCellHeight / size.y});
        const Showroom::Outfit asSold{body.car.paint, 0, body.car.rim};
        const int number = static_cast<int>(index);
        // Style 0 is the one shown as sold, so the remainder runs over the others and is shifted
        // by one. With four styles, cars 0 to 3 would get 1, 2, 3 and 1. The rim changes with
        // every second car.
        const Showroom::Outfit modified{paints[index % paints.size()], 1 + number % (BodyKit::kStyles - 1), number / 2};
        stock[index] = showroom.Assemble(body, asSold, scale).ToImage();
        tuned[index] = showroom.Assemble(body, modified, scale).ToImage();

        WritePng(into / "cars" / profiles[index].filename().replace_extension(".png"), EveryStyle(showroom, body));
    });
    WritePages(into, "cars-stock", stock);
    WritePages(into, "cars-tuned", tuned);
    WriteContactSheet(into / "cars-wheels.png", SharedSprites(root / kSources / "wheels.sprites"));
}

}  // namespace zv::bake::cars
