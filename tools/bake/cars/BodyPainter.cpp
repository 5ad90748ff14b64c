/*
 * Paints a car in layers: Body gives the panels, Glass what lies over them, and Driver the driver.
 * The constructor does the shared work once, lighting the paintwork and drawing the panels on it,
 * and both BodyKit and the layers draw from the result. The car's details are spread over the
 * layers by DrawDetails, which picks the finishes of one layer at a time, while livery and glazing
 * have their own steps.
 */
#include "bake/cars/BodyPainter.h"

#include <cmath>
#include <set>

#include "bake/cars/Finishes.h"
#include "bake/cars/Glazing.h"

namespace zv::bake::cars {
namespace {

constexpr int kBodyWidth = 1000;  // Pixels; the body and the glass then fit side by side on a page.
constexpr int kDistantBodyWidth = 512;
constexpr int kStageColumns = 48, kStageRows = 96;
constexpr double kDoorAboveSill = 8;
constexpr double kDoorClearOfArch = 7;
constexpr double kArchShadow = 9;

// Details that the paintwork, the glazing and the livery take care of; all others name a finish.
const std::set<std::string> kNotFinishes = {"crease", "scoop", "pillar", "livery", "chequer"};

Frame FrameAround(const CarProfile& car) {
    const Bounds extent = car.outline.Extent();
    const int width = car.distant ? kDistantBodyWidth : kBodyWidth;
    // A car 400 units long and 130 high gets 2.5 pixels a unit, so 1000 by 325.
    const double scale = width / extent.Size().x;
    return {{extent.low.x, extent.high.y}, scale, width, static_cast<int>(std::ceil(extent.Size().y * scale))};
}

void DrawDetails(Canvas& canvas, const CarProfile& car, Finish::Layer layer) {
    for (const Statement& detail : car.details) {
        // Must come before Finish::Of, as these keywords name no finish.
        if (kNotFinishes.contains(detail.keyword)) continue;
        const Finish& finish = Finish::Of(detail);
        if (finish.layer == layer) finish.Draw(canvas, detail);
    }
}

double BeltAt(const CarProfile& car, double x) {
    const std::optional<Span> glass = car.window.SpanAtX(x);
    // Beyond the glass, the first point or the one halfway through the list stands in, so the
    // window's points must start at the front.
    return glass ? glass->low
                 : car.window.points[x < car.window.Extent().Centre().x ? 0 : car.window.points.size() / 2].y;
}

// A door's rear edge sweeps forward at the bottom, and further if the rear wheel is in its way.
void DrawDoor(Canvas& canvas, const CarProfile& car, double front, double rear, bool first, bool last) {
    const double bottom = car.sill + kDoorAboveSill;
    const double belt = BeltAt(car, rear);
    const double arch = car.axles[1] - car.ArchRadius() - kDoorClearOfArch;
    // With the axle at 300 and an arch radius of 38, `arch` is 255, so a rear edge at 270 is led
    // over the wheel.
    const bool roundsArch = rear > arch && rear < car.axles[1] + car.tyreRadius;
    std::vector<Corner> seam = {{{front, bottom}, 7}};
    // Only the first door draws its front edge; a later one shares the rear seam of the door
    // before it.
    if (first) seam.insert(seam.begin(), {{{front + 7, BeltAt(car, front)}}, {{front - 3, belt - 18}, 25}});
    if (roundsArch) {
        const double over = car.tyreRadius + car.ArchRadius() + 3;
        seam.insert(seam.end(), {{{arch - 3, bottom}, 6}, {{arch + 3, over - 14}, 30}, {{rear + 2, over + 6}, 14}});
    } else if (last) {
        seam.insert(seam.end(), {{{rear - 12, bottom}, 16}, {{rear + 4, belt - 24}, 40}});
    } else {
        seam.insert(seam.end(), {{{rear - 3, bottom}}, {{rear - 5, belt - 30}, 40}});
    }
    // Meets the foot of the door in front, whose rear edge ends 3 ahead of this point unless it
    // rounds the arch.
    if (!first) seam.front().at.x -= 3;
    seam.push_back({{rear, belt}});
    DrawSeam(canvas, Curve::Through(seam, false));

    const Point handle(rear - 19, belt - 14);
    canvas.Fill(Curve::Circle(handle + Point(0, -0.6), 5).Scaled({1.1, 0.75}), Grey(0, 0.2));
    canvas.Fill(Curve::Box(handle - Point(8, 2.6), handle + Point(8, 0), 1.5), Grey(0, 0.35));
    DrawPanel(canvas, Curve::Box(handle - Point(8.5, 1.3), handle + Point(8.5, 1.6), 2));
}

// Where the bumpers and the bonnet meet the wings, and the filler flap.
void DrawShutLines(Canvas& canvas, const CarProfile& car) {
    const Bounds extent = car.outline.Extent();
    const Colour faint = Grey(0, 0.35);
    const double y = 1.62 * car.tyreRadius;
    const double front = car.axles[0] - car.ArchRadius(), rear = car.axles[1] + car.ArchRadius();
    DrawSeam(canvas, Curve::Through({{{front + 8, y}}, {{front - 8, y + 5}, 6}, {{front - 16, y + 16}}}, false), faint);
    DrawSeam(canvas, Curve::Through({{{rear - 8, y}}, {{rear + 8, y + 8}, 6}, {{extent.high.x, y + 9}}}, false), faint);
    const Point flap(car.axles[1] + 22, car.tyreRadius + car.ArchRadius() + 11);
    // Leaves the flap out where the body is too low to have room above it.
    if (flap.y + 14 < car.outline.TopAt(flap.x)) DrawSeam(canvas, Curve::Box(flap - 5.5, flap + 5.5, 4), faint);
}

// The fender's shadow on the top of the tyre.
void ShadeArches(Canvas& canvas, const CarProfile& car) {
    const auto onBody = canvas.Inside(car.outline);
    for (const int axle : {0, 1}) {
        // Lowering the centre by half the depth makes the shadow darkest at the top of the arch,
        // where it fades out over 9 units, and leaves none at the bottom.
        const Point centre = car.Hub(axle) - Point(0, kArchShadow / 2);
        canvas.Fill(car.Arch(axle),
                    Ink::Radial(centre, car.ArchRadius() - kArchShadow / 2, car.ArchRadius() + kArchShadow / 2,
                                {{0, Grey(0, 0)}, {1, Grey(0, 0.85)}}));
    }
}

void DrawChequer(Canvas& canvas, const Statement& chequer, const Ink& ink) {
    const Curve shape = chequer.Shape();
    const Bounds extent = shape.Extent();
    const double square = chequer.Number();
    // A size of 0 would keep the loops below from ending.
    if (square <= 0) chequer.Fail("needs a square size above 0");
    const auto clip = canvas.Inside(shape);
    for (int row = 0; row * square < extent.Size().y; ++row) {
        // Odd rows start one square in. A shape 25 wide with squares of 10 gets columns 0 and 2,
        // then column 1, and the clip trims what hangs over.
        for (int column = row % 2; column * square < extent.Size().x; column += 2) {
            const Point low = extent.low + Point(column, row) * square;
            canvas.Fill(Curve::Box(low, low + square), ink);
        }
    }
}

// Colours parts of `metal`. Livery marked "over" keeps its colour under any paint; the rest is tinted with the body.
void DrawLivery(Canvas& canvas, const CarProfile& car, const Canvas& metal, bool over) {
    for (const Statement& detail : car.details) {
        if ((detail.keyword != "livery" && detail.keyword != "chequer") || detail.Has("over") != over) continue;
        const Ink ink = metal.Tinted(detail.colour.value_or(Grey(0.1)));
        detail.keyword == "livery" ? canvas.Fill(detail.Shape(), ink) : DrawChequer(canvas, detail, ink);
    }
}

void DrawExhaust(Canvas& canvas, Point mouth) {
    DrawChrome(canvas, Curve::Box(mouth - Point(13, 3.2), mouth + Point(0, 3.2), 2));
    canvas.Fill(Curve::Circle(mouth - Point(1.2, 0), 2.7).Scaled({0.4, 1}), Grey(0.03));
}

}  // namespace

// Members are initialised in the order of their declaration, which must stay as listed here,
// because later ones are built from earlier ones. DrawPanels already reads `car`, `stage` and
// `paintwork`. `profile` has been moved from, so the rest must use `car`.
BodyPainter::BodyPainter(CarProfile profile)
    : car(std::move(profile)),
      bodyFrame(FrameAround(car)),
      stage(bodyFrame.Padded(kStageColumns, kStageRows)),
      paintwork(LightBody(car, bodyFrame.Padded(kStageColumns, kStageColumns))),
      panels(DrawPanels()) {}

Canvas BodyPainter::Body() const {
    Canvas canvas(bodyFrame);
    {
        const auto clip = ClipToBody(canvas);
        canvas.Paint(panels);
    }
    return canvas;
}

Canvas BodyPainter::Glass() const {
    Canvas canvas(stage);
    // Has to come before the clip, which shuts out the arches.
    ShadeArches(canvas, car);
    {
        const auto clip = ClipToBody(canvas);
        DrawLivery(canvas, car, panels, true);
        // Gloss goes over the livery, and both are then cut away at vents and slats. Details drawn
        // afterwards can fill those openings.
        canvas.Paint(paintwork.gloss);
        for (const char* opening : {"vent", "slats"}) {
            for (const Statement& detail : car.Details(opening)) canvas.Erase(detail.Shape());
        }
        DrawDetails(canvas, car, Finish::Layer::Glass);
        if (!car.open) DrawGlazing(canvas, car);
    }
    // The clip has ended by now, so fixtures and the exhaust may stick out of the body.
    DrawDetails(canvas, car, Finish::Layer::Fixture);
    if (!car.electric) DrawExhaust(canvas, car.exhaust);
    return canvas;
}

Canvas BodyPainter::Driver() const {
    Canvas canvas(stage);
    DrawDriver(canvas, car);
    return canvas;
}

// Callers must keep the result in a variable for as long as they draw, since the clips end with
// it.
std::array<Canvas::Clip, 3> BodyPainter::ClipToBody(Canvas& canvas) const {
    return {canvas.Inside(car.outline), canvas.Outside(car.Arch(0)), canvas.Outside(car.Arch(1))};
}

Canvas BodyPainter::DrawPanels() const {
    Canvas canvas(stage);
    canvas.Paint(paintwork.base);
    DrawLivery(canvas, car, paintwork.base, false);
    // Neighbouring entries bound a door: edges at 100, 180 and 250 give two doors, and fewer than
    // two edges give none.
    for (std::size_t door = 1; door < car.doors.size(); ++door) {
        DrawDoor(canvas, car, car.doors[door - 1], car.doors[door], door == 1, door + 1 == car.doors.size());
    }
    DrawShutLines(canvas, car);
    DrawDetails(canvas, car, Finish::Layer::Body);
    // Arch rims and outline come last, to lie on top of seams and details.
    for (const int axle : {0, 1}) canvas.Stroke(car.Arch(axle), Grey(0, 0.45), 1.4);
    canvas.Stroke(car.outline, Grey(0, 0.3), 1);
    return canvas;
}

}  // namespace zv::bake::cars
