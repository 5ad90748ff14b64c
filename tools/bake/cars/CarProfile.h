#pragma once

#include <array>
#include <map>

#include "bake/cars/Statement.h"

namespace zv::bake::cars {

// One model as its .car file describes it: in centimetres, x from the nose backward, y up from the ground.
struct CarProfile {
    static CarProfile Load(const std::filesystem::path& file);
    static std::vector<std::filesystem::path> Sources(const std::filesystem::path& file);  // It and its bases.

    Point Hub(int axle) const { return {axles[axle], tyreRadius}; }  // Axle 0 is the front one.
    double ArchRadius() const;
    Curve Arch(int axle) const { return Curve::Circle(Hub(axle), ArchRadius()); }
    std::vector<Statement> Details(std::string_view keyword) const;
    Bounds Lamp(std::string_view keyword) const;  // The first "headlamp" or "taillamp"; every model has both.
    std::string StockDesign(const std::string& kind) const;

    Curve outline;
    Curve shoulder;  // Where the flank turns in toward the glass and the bonnet.
    Curve window;    // Already cut back to leave room for the pillars and the roof.
    Span windscreen;
    std::optional<Span> backlight;
    std::vector<double> doors;  // The x of each upright door seam.

    std::array<double, 2> axles = {};
    double tyreRadius = 0;
    double rimRadius = 0;
    double sill = 0;
    double flare = 0;  // How far the wheel arches stand out.

    Point wing;             // Where a spoiler stands.
    double wingHeight = 1;  // As a share of the design's: a spoiler on a roof stands lower.
    Point exhaust;
    Point siren;
    bool open = false;     // A roadster: its "window" is only the cockpit's edge, and its profile draws the screen.
    bool distant = false;  // Only ever seen in a race, so baked smaller to save texture memory.
    bool electric = false;
    bool chromeFrame = false;

    Colour paint;  // How the contact sheets show it, and a hint for the catalogue.
    int rim = 0;
    std::map<std::string, std::string> stockDesigns;  // By kind of body part; "all" stands for the rest.
    std::vector<Statement> details;                   // Creases, vents, lamps, trim and livery, in drawing order.
};

}  // namespace zv::bake::cars
