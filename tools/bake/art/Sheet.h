// Sprite sheets: SVG pictures trimmed and packed into PNG pages, described by a sheet.json.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bake/art/Image.h"

namespace zv::bake {

// How one picture is baked. Lengths are in the SVG's own pixels, which are also UI pixels.
struct SpriteOptions {
    double density = 2;                        // Baked pixels to an SVG pixel.
    double ppu = 100;                          // SVG pixels to a world unit; the sheet states ppu * density.
    std::array<double, 2> pivot = {0.5, 0.5};  // 0..1 from the bottom-left of the untrimmed picture.
    std::array<double, 4> border = {};         // Left, bottom, right, top. A picture with one is never trimmed.
    bool trim = true;                          // Whether clear margins are cut off.
    // Whether it is drawn as rectangles that leave out its clear blocks, for a wide picture that is never seen small.
    bool skipClear = false;
    // Sprites shown together share a page group, and no page holds two groups; "own" is a page for this one alone.
    std::string page;
};

struct SpriteSource {
    Image Picture() const { return draw ? draw() : RenderSvg(svg, options.density); }
    std::string Origin() const { return draw ? name : name + ".svg"; }  // For error messages.

    std::string name;
    std::string svg;  // The whole document.
    SpriteOptions options;
    std::function<Image()> draw;  // In place of the document, for a picture that a recipe paints itself.
};

// Writes sheet.json and its pages. An error names the sprite.
void WriteSheet(const std::filesystem::path& folder, const std::vector<SpriteSource>& sprites);

// Writes one picture that shows all the sprites with their names.
void WriteContactSheet(const std::filesystem::path& file, const std::vector<SpriteSource>& sprites);

// The source files behind WriteSheet, which every job that calls it lists among its inputs.
std::vector<std::filesystem::path> SheetSources(const std::filesystem::path& root);

}  // namespace zv::bake
