#include "bake/art/MapRecipe.h"

#include <algorithm>
#include <cmath>

#include "bake/Files.h"
#include "bake/art/SvgSource.h"

namespace zv::bake {
namespace {

constexpr double kPixelsPerUnit = 50;
constexpr double kOverlap = 0.1 * kPixelsPerUnit;  // The game sets strips this much closer than their width.
constexpr double kBleed = 20;                      // Further than any filter of the scenery reaches.

struct View {
    double x, y, width, height;
};

// A picture of a whole map: the part of the drawing that it shows, and its size against the drawing's.
struct Framing {
    View view;
    double scale;
    double density;
};
constexpr Framing kButton{{-320, -320, 800, 450}, 0.4, 1.5};
constexpr Framing kRaceCamera{{-640, -340, 1280, 720}, 0.68, 1};

struct Strip {
    std::string name;
    std::string markup;
    View view{};
    double density = 1;
    bool once = false;
};

struct MapDrawing {
    std::string name;
    std::string definitions;
    double roadEdge = 0;  // World units.
    std::vector<Strip> strips;
};

template <std::size_t Count>
std::array<double, Count> Numbers(pugi::xml_node element, const char* name) {
    if (!element.attribute(name)) throw std::runtime_error(fmt::format("needs {}", name));
    std::array<double, Count> numbers{};
    ReadNumbers(element.attribute(name), numbers);
    return numbers;
}

// Shape by shape, so that what wraps round keeps its place in the stacking order.
std::string Wrapped(pugi::xml_node group, double period) {
    std::string markup;
    for (pugi::xml_node shape : group) {
        if (std::string_view(shape.name()) == "rect" && !shape.attribute("width")) {
            shape.append_attribute("x") = -period;
            shape.append_attribute("width") = 2 * period;
            markup += ToText(shape);
            continue;
        }
        for (const double shift : {-period, 0.0, period}) {
            markup += fmt::format(R"svg(<g transform="translate({})">{}</g>)svg", shift, ToText(shape));
        }
    }
    return markup;
}

Strip ReadStrip(pugi::xml_node group) {
    const auto [period] = Numbers<1>(group, "data-period");
    const auto [top, bottom] = Numbers<2>(group, "data-span");
    const auto [density] = Numbers<1>(group, "data-density");
    const bool once = group.attribute("data-once").as_bool();
    const double width = period + kOverlap;
    return {group.attribute("id").value(),
            once ? ToText(group) : Wrapped(group, period),
            {-width / 2, top, width, bottom - top},
            density,
            once};
}

MapDrawing LoadMap(const fs::path& root, const fs::path& file) {
    SpriteOptions unused;
    const pugi::xml_document document = LoadDrawing(root, file, unused);
    const pugi::xml_node svg = document.document_element();
    return Blaming(file.string(), [&] {
        MapDrawing map{file.stem().string(), "", Numbers<1>(svg, "data-road-edge").front()};
        for (const pugi::xml_node definitions : svg.children("defs")) map.definitions += ToText(definitions);
        for (const pugi::xml_node group : svg.children("g")) {
            map.strips.push_back(Blaming(group.attribute("id").value(), [&] { return ReadStrip(group); }));
        }
        return map;
    });
}

std::string Document(const MapDrawing& map, const std::string& markup, const View& view, double scale) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" )"
                       R"(preserveAspectRatio="none">{}{}</svg>)",
                       view.width * scale, view.height * scale, view.x, view.y, view.width, view.height,
                       map.definitions, markup);
}

// Drawn wider than it is kept: a filter cannot see past the edge of the picture, which would leave a seam.
Image DrawStrip(const MapDrawing& map, const Strip& strip) {
    View view = strip.view;
    view.x -= kBleed;
    view.width += 2 * kBleed;
    Image wide = RenderSvg(Document(map, strip.markup, view, 1), strip.density);
    const auto margin = static_cast<int>(std::lround(kBleed * strip.density));
    Image kept(wide.width - 2 * margin, wide.height);
    for (int y = 0; y < kept.height; ++y) std::copy_n(&wide.At(margin, y), kept.width, &kept.At(0, y));
    return kept;
}

using Spans = std::vector<std::pair<double, double>>;

// Spans, in the drawing's units, over which a strip is opaque from end to end of its width, and so wherever it stands.
Spans OpaqueRows(const MapDrawing& map, const Strip& strip) {
    const Image picture = DrawStrip(map, strip);
    const double unitsPerRow = strip.view.height / picture.height;
    Spans spans;
    for (int y = 0, first = 0; y <= picture.height; ++y) {
        const Pixel* row = y < picture.height ? &picture.At(0, y) : nullptr;
        if (row && std::all_of(row, row + picture.width, [](Pixel p) { return p.a == 255; })) continue;
        if (y > first) spans.emplace_back(strip.view.y + first * unitsPerRow, strip.view.y + y * unitsPerRow);
        first = y + 1;
    }
    return spans;
}

// Joined where they meet or overlap.
Spans Joined(Spans spans) {
    std::ranges::sort(spans);
    Spans joined;
    for (const auto& span : spans) {
        if (!joined.empty() && span.first <= joined.back().second + 1e-6) {
            joined.back().second = std::max(joined.back().second, span.second);
        } else {
            joined.push_back(span);
        }
    }
    return joined;
}

// Each strip's ends that the repeating strips in front of it hide from end to end are left out: the sky behind the
// hills is never seen, yet a software driver would fill it in every frame. What stays reaches this far under them,
// for the filtering of either picture, halved copies included.
void LeaveOutHiddenEnds(MapDrawing& map) {
    constexpr double kUnder = 6;
    Spans opaque;  // Of the strips in front.
    for (auto strip = map.strips.rbegin(); strip != map.strips.rend(); ++strip) {
        View& view = strip->view;
        double top = view.y, bottom = view.y + view.height;
        for (const auto& [from, to] : Joined(opaque)) {
            const double hiddenFrom = from + kUnder, hiddenTo = to - kUnder;
            if (hiddenFrom > top && hiddenFrom < bottom && bottom <= hiddenTo) bottom = hiddenFrom;
            if (hiddenTo < bottom && hiddenTo > top && top >= hiddenFrom) top = hiddenTo;
        }
        if (top != view.y || bottom != view.y + view.height) {
            // Whole rows of the strip's own pixels, so that its picture is not stretched to fit.
            const double height = std::floor((bottom - top) * strip->density) / strip->density;
            if (top != view.y) view.y = bottom - height;
            view.height = height;
        }
        if (strip->once) continue;  // It stands at one place along the road.
        std::ranges::copy(OpaqueRows(map, *strip), std::back_inserter(opaque));
    }
}

// Every strip pivots on the world's origin, so the game needs no heights of its own. The map must outlive them.
// The densest strips, the road among them, are drawn the smallest: only they need reduced copies when the camera
// draws back, so they share pages apart from the rest, whose clear blocks are left out when drawn.
std::vector<SpriteSource> StripSprites(const MapDrawing& map) {
    const double densest = std::ranges::max(map.strips, {}, &Strip::density).density;
    std::vector<SpriteSource> sprites;
    for (const Strip& strip : map.strips) {
        const View& view = strip.view;
        const double pivotY = (view.y + view.height - map.roadEdge * kPixelsPerUnit) / view.height;
        sprites.push_back({.name = strip.name,
                           .options = {.density = strip.density,
                                       .ppu = kPixelsPerUnit,
                                       .pivot = {0.5, pivotY},
                                       .skipClear = strip.density != densest,
                                       .page = strip.density == densest ? "densest" : ""},
                           .draw = [&map, &strip] { return DrawStrip(map, strip); }});
    }
    return sprites;
}

std::vector<fs::path> MapFiles(const fs::path& root) {
    std::vector<fs::path> files = FilesIn(root / "assets/art/maps", ".svg");
    std::erase_if(files, IsSharedDefinitions);
    return files;
}

std::vector<SpriteSource> Pictures(const fs::path& root, const Framing& framing) {
    std::vector<SpriteSource> pictures;
    for (const fs::path& file : MapFiles(root)) {
        const MapDrawing map = LoadMap(root, file);
        std::string markup;
        for (const Strip& strip : map.strips) {
            if (!strip.once) markup += strip.markup;
        }
        // A menu shows a few maps at a time, so each has a page of its own.
        pictures.push_back({map.name,
                            Document(map, markup, framing.view, framing.scale),
                            {.density = framing.density, .page = "own"}});
    }
    return pictures;
}

Job JobFor(const fs::path& root, const fs::path& folder, const std::vector<fs::path>& maps) {
    Job job{folder.generic_string(), folder, SheetSources(root)};
    job.inputs.push_back(root / "tools/bake/art/SvgSource.cpp");
    job.inputs.push_back(root / "tools/bake/art/MapRecipe.cpp");
    std::ranges::copy(SharedDefinitions(root, root / "assets/art/maps"), std::back_inserter(job.inputs));
    std::ranges::copy(maps, std::back_inserter(job.inputs));
    return job;
}

}  // namespace

std::vector<Job> MapJobs(const fs::path& root) {
    const std::vector<fs::path> files = MapFiles(root);
    if (files.empty()) return {};
    std::vector<Job> jobs;
    for (const fs::path& file : files) {
        jobs.push_back(JobFor(root, "art/maps" / file.stem(), {file}));
        jobs.back().bake = [root, file](const fs::path& into) {
            MapDrawing map = LoadMap(root, file);
            LeaveOutHiddenEnds(map);
            WriteSheet(into, StripSprites(map));
        };
    }
    jobs.push_back(JobFor(root, "art/map-buttons", files));
    jobs.back().bake = [root](const fs::path& into) { WriteSheet(into, Pictures(root, kButton)); };
    return jobs;
}

void MapContactSheets(const fs::path& root, const fs::path& into) {
    WriteContactSheet(into / "maps.png", Pictures(root, kRaceCamera));
}

}  // namespace zv::bake
