/*
 * Stacks a car's layers from back to front into one picture. The running gear comes first, from
 * sprites loaded once and shared by all cars, then the tinted body and its parts, the glass, the
 * driver and the mirror.
 */
#include "bake/cars/Showroom.h"

#include "bake/Files.h"
#include "bake/cars/CarLayout.h"
#include "bake/cars/RoundSprites.h"

namespace zv::bake::cars {
namespace {

constexpr double kBeside = 30, kAbove = 34, kBelow = 16;  // The room around the car, in centimetres.

}  // namespace

Showroom::Showroom(const fs::path& sources)
    : kit(sources / "body.kit"), shared(DrawRoundSprites(sources / "wheels.sprites")) {}

Canvas Showroom::Assemble(const BodyPainter& body, const Outfit& outfit, double scale) const {
    const Bounds extent = body.car.outline.Extent();
    // The bottom edge is measured from y = 0, not from the outline's lowest point, so a higher
    // body does not shift the ground.
    const Bounds room{{extent.low.x - kBeside, -kBelow}, extent.high + Point(kBeside, kAbove)};
    Canvas canvas(Frame{{}, scale}.Around(room, 0));
    for (const Placement& placement : RunningGear(body.car)) {
        std::string name = placement.family;
        // A family without a plain sprite has numbered variants: rim 2 is looked up as "rim-2",
        // while other families take the style's number.
        if (!shared.contains(name)) name += fmt::format("-{}", name == "rim" ? outfit.rim : outfit.style);
        if (!shared.contains(name)) throw std::runtime_error("there is no sprite " + name);
        canvas.Paint(Ink(shared.at(name)).Placed(placement.centre, placement.radii / kRoundSpriteRadius));
    }
    const auto fit = [&](const std::string& kind) {
        canvas.Paint(kit.Draw(body, kind, outfit.style).Tinted(outfit.paint));
    };
    // The spoiler is painted before the body, which covers it where they overlap.
    fit("spoiler");
    canvas.Paint(body.Body().Tinted(outfit.paint));
    for (const BodyKit::Kind& kind : BodyKit::Kinds()) {
        if (kind.name != "spoiler" && kind.name != "mirror") fit(kind.name);
    }
    canvas.Paint(body.Glass());
    if (outfit.style != 0) canvas.Paint(body.Driver());  // The stock cars stand parked.
    fit("mirror");
    return canvas;
}

}  // namespace zv::bake::cars
