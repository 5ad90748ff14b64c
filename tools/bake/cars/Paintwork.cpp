#include "bake/cars/Paintwork.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "bake/cars/Relief.h"

namespace zv::bake::cars {
namespace {

// The form, in centimetres.
constexpr double kEdgeRadius = 1.8, kEdgeDepth = 6;   // The tight turn at the outline.
constexpr double kCrownRadius = 8, kCrownDepth = 15;  // The wide one that leads into it.
constexpr double kEndLength = 70, kEndDepth = 20;     // Nose and tail taper in plan.
constexpr double kArchLip = 3, kArchSwell = 24;
constexpr double kCreaseAbove = 2.2, kCreaseBelow = 11;
constexpr double kScoopEdge = 1.2;
constexpr double kBarrelHeight = 100;  // A flank taller than this is flatter in proportion.
constexpr double kPolish = 0.8;        // Smooths away the facets of the curves.

// The studio.
constexpr double kEyeHeight = 62, kEyeDistance = 520;
constexpr double kHorizonSoftness = 0.028;
const Colour kSky = Rgb(0xf0f6ff);

double Bell(double distance, double width) {
    return std::exp(-distance * distance / (width * width));
}

// The cross-section: a barrel below the shoulder, and a ledge above it that leans in toward the roof.
double Section(double aboveShoulder, double barrel) {
    const double t = aboveShoulder * (aboveShoulder < 0 ? barrel : 1);
    return t < 0 ? -0.13 * t - 0.0042 * t * t : -0.3 * t - 3.2 * (1 - std::exp(-t / 6));
}

// A ridge that catches light along its top and fades into the flank below.
double Ridge(double above) {
    return Bell(above, above > 0 ? kCreaseAbove : kCreaseBelow);
}

double ArchSwell(const CarProfile& car, Point at) {
    const double beyond = std::min(glm::distance(at, car.Hub(0)), glm::distance(at, car.Hub(1))) - car.ArchRadius();
    const double fall = 1 - glm::clamp((beyond - kArchLip) / kArchSwell, 0.0, 1.0);
    return car.flare * fall * fall * fall;
}

void ShapeFlank(Relief& relief, const CarProfile& car) {
    const Frame& frame = relief.frame;
    const Bounds extent = car.outline.Extent();
    for (int column = 0; column < frame.width; ++column) {
        const double x = frame.At(column, 0).x;
        const double shoulder = car.shoulder.TopAt(x);
        const double barrel = std::min(1.0, kBarrelHeight / shoulder);
        const double end = std::max(0.0, 1 - std::min(x - extent.low.x, extent.high.x - x) / kEndLength);
        for (int row = 0; row < frame.height; ++row) {
            const Point at = frame.At(column, row);
            const double rocker = 1.6 * Ridge(at.y - car.sill - 5);
            relief.At(column, row) +=
                Section(at.y - shoulder, barrel * barrel) + rocker + ArchSwell(car, at) - kEndDepth * end * end * end;
        }
    }
}

void RoundEdges(Relief& relief, const CarProfile& car) {
    // The underside is cut off square, so the solid is carried on below it.
    Canvas solid(relief.frame);
    for (double drop = 0; drop < 4 * kCrownRadius; drop += kCrownRadius) {
        const auto lowOnly = solid.Inside(Curve::Box({-100, -100}, {1000, drop == 0 ? 1000 : car.tyreRadius}));
        solid.Fill(car.outline.Moved({0, -drop}), Grey(1));
    }
    const Relief mask = Relief::Of(solid);
    relief.Add(mask.Blurred(kEdgeRadius), kEdgeDepth);
    relief.Add(mask.Blurred(kCrownRadius), kCrownDepth);
}

void PressCrease(Relief& relief, const Statement& crease) {
    const Curve line = crease.Line();
    const Bounds extent = line.Extent();
    for (int column = 0; column < relief.frame.width; ++column) {
        const double x = relief.frame.At(column, 0).x;
        const double along = (x - extent.low.x) / extent.Size().x;
        if (along <= 0 || along >= 1) continue;
        const double depth = crease.Number() * glm::smoothstep(0.0, 0.25, std::min(along, 1 - along));
        const double y = line.TopAt(x);
        for (int row = 0; row < relief.frame.height; ++row) {
            relief.At(column, row) += depth * Ridge(relief.frame.At(column, row).y - y);
        }
    }
}

// A scoop deepens toward the rear; with a negative depth, toward the front.
void PressScoop(Relief& relief, const Statement& scoop) {
    const Curve shape = scoop.Shape();
    const Bounds extent = shape.Extent();
    const bool rearward = scoop.Number() > 0;
    Canvas ramp(relief.frame);
    ramp.Fill(shape, Ink::Linear({extent.low.x, 0}, {extent.high.x, 0},
                                 {{0, Grey(1, rearward ? 0 : 1)}, {1, Grey(1, rearward ? 1 : 0)}}));
    relief.Add(Relief::Of(ramp).Blurred(kScoopEdge), -std::abs(scoop.Number()));
}

// The upward part of the reflected line of sight: above 0 the paint mirrors sky, below it ground.
double Elevation(glm::dvec3 normal, double y) {
    return 2 * normal.y * normal.z + (y - kEyeHeight) / kEyeDistance;
}

// How much sky each pixel mirrors. On a tight curve the horizon is thinner than a pixel, so it is softened.
Relief SkyShare(const Relief& relief) {
    Relief sky(relief.frame);
    for (int row = 0; row < sky.frame.height; ++row) {
        for (int column = 0; column < sky.frame.width; ++column) {
            const double elevation = Elevation(relief.NormalAt(column, row), sky.frame.At(column, row).y);
            sky.At(column, row) = static_cast<float>(glm::smoothstep(-kHorizonSoftness, kHorizonSoftness, elevation));
        }
    }
    return sky.Blurred(1 / sky.frame.scale);
}

double Diffuse(glm::dvec3 normal) {
    const double lit = 0.9 + (normal.y > 0 ? 0.26 : 0.5) * normal.y - 0.03 * normal.x;
    return std::min(1.0, lit) *
           (0.62 + 0.38 * std::pow(normal.z, 0.8) + 0.16 * std::max(0.0, normal.y) * (1 - normal.z));
}

double Gloss(glm::dvec3 normal, double elevation, double sky) {
    const double horizonGlow = sky * (0.01 + 0.13 * std::exp(-std::max(0.0, elevation) * 5));
    const double softbox = 0.5 * Bell(normal.y - 0.68, 0.075) + 0.13 * glm::smoothstep(0.3, 0.6, normal.y);
    const double sideLight = 0.22 * Bell(std::abs(normal.x) - 0.6, 0.1) * glm::smoothstep(-0.2, 0.2, normal.y);
    return horizonGlow + softbox + sideLight;
}

}  // namespace

Paintwork LightBody(const CarProfile& car, const Frame& frame) {
    Relief relief(frame);
    ShapeFlank(relief, car);
    RoundEdges(relief, car);
    for (const Statement& crease : car.Details("crease")) PressCrease(relief, crease);
    for (const Statement& scoop : car.Details("scoop")) PressScoop(relief, scoop);
    relief = relief.Blurred(kPolish);
    const Relief sky = SkyShare(relief);

    const auto base = [&](int column, int row) {
        const glm::dvec3 normal = relief.NormalAt(column, row);
        const double y = frame.At(column, row).y;
        const double elevation = Elevation(normal, y);
        const double ground = (1 - sky.At(column, row)) * 0.26 * std::exp(std::min(0.0, elevation) * 3.4);
        const double nearRoad = 0.14 * (1 - glm::smoothstep(car.sill, car.sill + 30, y));
        return Grey(Diffuse(normal) * (1 - ground) * (1 - nearRoad));
    };
    const auto gloss = [&](int column, int row) {
        const glm::dvec3 normal = relief.NormalAt(column, row);
        return kSky * Grey(1, Gloss(normal, Elevation(normal, frame.At(column, row).y), sky.At(column, row)));
    };
    return {relief.Render(base), relief.Render(gloss)};
}

Canvas LightMoulding(const Curve& shape, const Frame& frame) {
    const Relief mask = Relief::Of(frame.Around(shape.Extent(), kCrownRadius), shape);
    Relief relief(mask.frame);
    relief.Add(mask.Blurred(0.8), 2.2);
    relief.Add(mask.Blurred(3), 4);
    return relief.Render([&](int column, int row) {
        const glm::dvec3 normal = relief.NormalAt(column, row);
        return Grey(0.8 + 0.42 * normal.y - 0.22 * (1 - normal.z), mask.At(column, row));
    });
}

}  // namespace zv::bake::cars
