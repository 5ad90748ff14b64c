/*
 * Turns a car profile into the JSON that places the layers of the car view. RunningGear lists the
 * wheel parts and shadows in the profile's centimetres, and DescribeLayout adds the body, the kit
 * parts and the anchor points. Positions are measured from the middle of the outline at ground
 * level, and become the view's units as they are written to a node.
 */
#include "bake/cars/CarLayout.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "bake/Files.h"
#include "bake/cars/BodyKit.h"

namespace zv::bake::cars {
namespace {

constexpr double kUnitsPerCentimetre = 0.022;
constexpr double kPixelsPerUnit = 100;
constexpr double kRootScale = 0.58;
constexpr double kWellBeyondArch = 4.5;  // Keeps the well dark to its edge when the body is raised.
// The spread is a radius given as a share of the car's length, so the shadow reaches past both
// ends: 279 cm each way from the centre for a 450 cm car.
constexpr double kRoadShadowSpread = 0.62, kRoadShadowDepth = 40;

nlohmann::json Pair(Point point) {
    return {std::round(point.x * 1e4) / 1e4, std::round(point.y * 1e4) / 1e4};
}

std::string Hex(Colour colour) {
    const glm::ivec4 bytes(colour * 255.0 + 0.5);
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b, bytes.a);
}

}  // namespace

std::vector<Placement> RunningGear(const CarProfile& car) {
    const Bounds extent = car.outline.Extent();
    std::vector<Placement> gear = {{"CarRoadShadow",
                                    "road-shadow",
                                    {extent.Centre().x, 0},
                                    {kRoadShadowSpread * extent.Size().x, kRoadShadowDepth}}};
    for (const int axle : {0, 1}) {
        const auto add = [&](const char* layer, const char* family, double radius) {
            gear.push_back(
                {fmt::format("{}{}", axle == 0 ? "Front" : "Back", layer), family, car.Hub(axle), Point(radius)});
        };
        add("TyreShapeShadow", "tyre-shadow", car.ArchRadius() + kWellBeyondArch);
        add("Tyre", "tyre", car.tyreRadius);
        add("BrakeDisk", "disc", car.rimRadius);
        add("BrakeCaliper", "caliper", car.rimRadius);
        add("Rim", "rim", car.rimRadius);
    }
    return gear;
}

std::string DescribeLayout(const BodyPainter& body, const std::string& model) {
    const CarProfile& car = body.car;
    const Point origin(car.outline.Extent().Centre().x, 0);
    nlohmann::json nodes;
    // Replaces the whole node, so a sprite or a colour must be set after this call.
    const auto place = [&](const std::string& name, Point at, Point scale = {1, 1}) {
        nodes[name] = {
            {"position", Pair((at - origin) * kUnitsPerCentimetre)}, {"scale", Pair(scale)}, {"rotation", 0}};
    };

    const Frame& frame = body.bodyFrame;
    const Point centre = frame.topLeft + Point(frame.width, -frame.height) / (2 * frame.scale);
    // Cancels the baking scale, so models baked at different sizes keep their true proportions. At
    // 4 pixels to a centimetre this is 0.022 * 100 / 4 = 0.55.
    const Point bodyScale(kUnitsPerCentimetre * kPixelsPerUnit / frame.scale);
    place("carBody", origin);
    place("BodyLayer", centre, bodyScale);
    place("ShadowLayer", centre, bodyScale);
    place("Driver", centre, bodyScale);
    nodes["Driver"]["sprite"] = fmt::format("cars/{}/driver", model);
    for (const BodyKit::Kind& kind : BodyKit::Kinds()) place(kind.layer, centre, bodyScale);

    // The shared sprites are baked one unit in radius.
    for (const Placement& placement : RunningGear(car)) {
        // The scale is therefore the radius itself in the view's units: a 33 cm tyre gets 0.726.
        place(placement.layer, placement.centre, placement.radii * kUnitsPerCentimetre);
        if (!placement.family.ends_with("shadow")) continue;
        nodes[placement.layer]["sprite"] = "cars/wheels/" + placement.family;
        nodes[placement.layer]["color"] = Hex(Grey(1));
    }

    place("Exhaust", car.exhaust);
    place("Siren", car.siren);
    place("EngineSmoke", {car.axles[0], car.outline.TopAt(car.axles[0])});
    for (const auto& [anchor, keyword] : {std::pair{"Headlamp", "headlamp"}, {"Taillamp", "taillamp"}}) {
        place(anchor, car.Lamp(keyword).Centre());
    }
    place("FrontWheel", car.Hub(0));
    place("BackWheel", car.Hub(1));
    // The negative x mirrors the car: the profile has its nose at the low end of x, and the view
    // shows it at the high end.
    const nlohmann::json layout = {
        {"scale", {-kRootScale, kRootScale}}, {"paint", Hex(car.paint)}, {"rim", car.rim}, {"nodes", nodes}};
    return layout.dump();
}

}  // namespace zv::bake::cars
