/*
 * Turns a statement's keyword into a material and draws the statement's curve in it. The lookup
 * yields a table entry holding the layer, the kind of curve, a usual colour and a drawing
 * function; drawing then builds the curve, maps it onto the car if asked, and hands it to that
 * function. The materials are built up from back to front: an outline first, a fill that hides its
 * inner half, then details clipped to the shape. Changing that order changes which parts stay
 * visible.
 */
#include "bake/cars/Finishes.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <map>

#include "bake/cars/Paintwork.h"

namespace zv::bake::cars {
namespace {

// The mesh, slat and weave pitches are measured straight up, not across the lines; the rivet pitch
// runs along the line.
constexpr double kMeshPitch = 2.4;
constexpr double kSlatPitch = 3.6;
constexpr double kWeavePitch = 1.7;
constexpr double kRivetPitch = 11;

// Parallel lines across the whole of a shape's extent, which the caller has clipped to.
void Hatch(Canvas& canvas, const Curve& shape, double pitch, double slope, Colour colour, double width) {
    const Bounds bounds = shape.Extent();
    const double rise = slope * bounds.Size().x;
    // A sloping line leaves one corner bare unless the series starts early or ends late. With a
    // rise of 6 the first line starts 6 below the shape; with a rise of -6 the last ones start up
    // to 6 above it.
    for (double y = bounds.low.y - std::max(0.0, rise); y < bounds.high.y - std::min(0.0, rise); y += pitch) {
        canvas.Stroke({{{bounds.low.x, y}, {bounds.high.x, y + rise}}, false}, colour, width);
    }
}

void DrawOpening(Canvas& canvas, const Curve& shape) {
    // The fill below covers whatever these strokes put inside the shape, so only a rim remains:
    // light showing below the opening, dark above it.
    canvas.Stroke(shape.Moved({0, -0.5}), Grey(1, 0.55), 1);
    canvas.Stroke(shape.Moved({0, 0.3}), Grey(0, 0.3), 1.4);
    canvas.Fill(shape, Ink::Downward(shape, {{0, Grey(0.01)}, {1, Grey(0.09)}}));
}

void DrawVent(Canvas& canvas, const Curve& shape, Colour colour) {
    DrawOpening(canvas, shape);
    const auto clip = canvas.Inside(shape);
    // The two slopes cross into diamonds 2.4 high and 4 wide, since 2.4 / 0.6 = 4.
    for (const double slope : {-0.6, 0.6}) Hatch(canvas, shape, kMeshPitch, slope, colour, 0.45);
    // Moved down by 1 and 3 wide, the stroke reaches 2.5 into the opening at a level top edge but
    // only 0.5 at the bottom, so it reads as a shadow cast from above.
    canvas.Stroke(shape.Moved({0, -1}), Grey(0, 0.75), 3);
}

void DrawSlats(Canvas& canvas, const Curve& shape, Colour colour) {
    DrawOpening(canvas, shape);
    const auto clip = canvas.Inside(shape);
    Hatch(canvas, shape, kSlatPitch, 0.04, colour, 1.1);
    canvas.Stroke(shape, Grey(0, 0.7), 1.6);
}

void DrawTrim(Canvas& canvas, const Curve& shape, Colour colour) {
    canvas.Fill(shape, Ink::Downward(shape, {{0, colour + Grey(0.07, 0)}, {0.5, colour}, {1, colour * Grey(0.55)}}));
    const auto clip = canvas.Inside(shape);
    // Together the two clips leave a strip 0.8 deep under the upper edge, which the paint turns
    // into a highlight.
    const auto topEdge = canvas.Outside(shape.Moved({0, -0.8}));
    canvas.Paint(Grey(1, 0.24));
}

void DrawCarbon(Canvas& canvas, const Curve& shape, Colour colour) {
    DrawTrim(canvas, shape, colour);
    const auto clip = canvas.Inside(shape);
    Hatch(canvas, shape, kWeavePitch, 1, Grey(1, 0.09), 0.6);
}

void DrawRod(Canvas& canvas, const Curve& line, Colour colour) {
    canvas.Stroke(line, colour, 1.1);
}

void DrawRivets(Canvas& canvas, const Curve& line, Colour colour) {
    // Starting at half a pitch puts the first rivet about 5.5 from the end of the line, not on it.
    double sinceLast = kRivetPitch / 2;
    for (std::size_t index = 1; index < line.points.size(); ++index) {
        sinceLast += glm::distance(line.points[index - 1], line.points[index]);
        if (sinceLast < kRivetPitch) continue;
        // Rivets sit on existing points, so each comes a little late; carrying the excess over
        // keeps that from adding up. With points 3 apart they land at 6, 18, 30 and 39.
        sinceLast -= kRivetPitch;
        canvas.Fill(Curve::Circle(line.points[index], 1.1), colour);
        canvas.Fill(Curve::Circle(line.points[index] + Point(0, 0.1), 0.45), Grey(1));
    }
}

void DrawProjector(Canvas& canvas, Point centre, double radius, Colour colour) {
    // The halo fades to the same colour at no opacity, so its rim does not darken what lies
    // beneath.
    canvas.Fill(Curve::Circle(centre, 2.4 * radius),
                Ink::Radial(centre, 0, 2.4 * radius, {{0, colour * Grey(1, 0.8)}, {1, colour * Grey(1, 0)}}));
    canvas.Fill(Curve::Circle(centre, radius), Ink::Radial(centre, 0, radius, {{0.5, Grey(1)}, {1, colour}}));
}

// A dark housing with projectors and a light strip along its lower edge.
void DrawHeadlamp(Canvas& canvas, const Curve& shape, Colour colour) {
    canvas.Stroke(shape, Grey(0.03), 1.3);
    canvas.Fill(shape, Ink::Downward(shape, {{0, Rgb(0x6f849f)}, {0.45, Rgb(0x1b2434)}, {1, Rgb(0x3a4a63)}}));
    const auto clip = canvas.Inside(shape);
    const Bounds bounds = shape.Extent();
    for (const double along : {0.3, 0.55}) {
        const double x = bounds.low.x + along * bounds.Size().x;
        const Span span = shape.SpanAtX(x).value_or(Span{});
        // Where the housing spans heights 60 to 70, the projector sits at 65.8 with a radius of
        // 2.4. Its halo reaches 5.76 and relies on the clip to stay inside.
        DrawProjector(canvas, {x, std::lerp(span.low, span.high, 0.58)}, 0.24 * (span.high - span.low), colour);
    }
    // This clip comes after the projectors because it would cut them down to the strip as well.
    const auto lowerEdge = canvas.Outside(shape.Moved({-0.4, 1.7}));
    canvas.Paint(glm::mix(colour, Grey(1), 0.65));
}

// A plain lens, lit from within.
void DrawLens(Canvas& canvas, const Curve& shape, Colour colour) {
    canvas.Stroke(shape, Grey(0.04), 1.1);
    canvas.Fill(shape,
                Ink::Downward(shape, {{0, colour}, {0.35, glm::mix(colour, Grey(1), 0.6)}, {1, colour * Grey(0.7)}}));
    const auto clip = canvas.Inside(shape);
    Hatch(canvas, shape, 2, 0, Grey(0, 0.12), 0.5);
}

void DrawTaillamp(Canvas& canvas, const Curve& shape, Colour colour) {
    canvas.Stroke(shape, Rgb(0x160306), 1.3);
    canvas.Fill(shape, Ink::Downward(shape, {{0, colour * Grey(0.75)}, {1, colour * Grey(0.4)}}));
    const auto clip = canvas.Inside(shape);
    const Curve tube = shape.Scaled({0.74, 0.46});
    // A wide, faint stroke under a thin, bright one makes the tube seem to glow.
    canvas.Stroke(tube, colour * Grey(1, 0.6), 3.2);
    canvas.Stroke(tube, glm::mix(colour, Rgb(0xffd9c8), 0.45), 0.9);
}

void DrawPane(Canvas& canvas, const Curve& shape, Colour colour) {
    canvas.Stroke(shape, Grey(0.03), 1.4);
    canvas.Fill(shape, Ink::Downward(shape, {{0, colour}, {0.6, colour * Grey(0.35)}, {1, colour * Grey(0.2)}}));
}

// Glass with nothing behind it.
void DrawScreen(Canvas& canvas, const Curve& shape, Colour colour) {
    canvas.Fill(shape, Ink::Downward(shape, {{0, colour * Grey(1, 0.65)}, {1, colour * Grey(0.5, 0.5)}}));
    canvas.Stroke(shape, Grey(0.05, 0.8), 0.6);
}

}  // namespace

void DrawSeam(Canvas& canvas, const Curve& line, Colour colour) {
    canvas.Stroke(line.Moved({0.5, -0.5}), Grey(1, 0.3), 0.5);
    canvas.Stroke(line, colour, 0.6);
}

void DrawPanel(Canvas& canvas, const Curve& shape, Colour colour) {
    canvas.Stroke(shape, Grey(0, 0.35), 0.8);
    // The moulding brings its own soft-edged mask, so no clip is needed here.
    canvas.Paint(LightMoulding(shape, canvas.frame).Tinted(colour));
}

void DrawChrome(Canvas& canvas, const Curve& shape, Colour colour) {
    canvas.Stroke(shape, Grey(0, 0.6), 0.7);
    // The dark band just below the middle imitates a horizon mirrored in the metal.
    canvas.Fill(shape, Ink::Downward(shape, {{0, colour * Rgb(0xb9c6d8)},
                                             {0.3, colour},
                                             {0.55, colour * Rgb(0x3c414c)},
                                             {1, colour * Rgb(0xb4b8c0)}}));
}

const Finish& Finish::Of(const Statement& statement) {
    // The table is built once and lives until the program ends, so the returned reference stays
    // valid. The line flag must suit the drawing function beside it, as the shared signature
    // cannot tell a line from a shape. Pillars, creases and scoops are drawn elsewhere and have no
    // entry, so looking one up fails.
    static const std::map<std::string, Finish> kFinishes = {
        {"vent", {Layer::Body, false, Grey(0.22), DrawVent}},
        {"slats", {Layer::Body, false, Grey(0.36), DrawSlats}},
        {"panel", {Layer::Body, false, Grey(1), DrawPanel}},
        {"plastic", {Layer::Body, false, Grey(0.1), DrawTrim}},
        {"seam", {Layer::Body, true, Grey(0, 0.55), DrawSeam}},
        {"rivets", {Layer::Body, true, Grey(0.12), DrawRivets}},
        {"trim", {Layer::Glass, false, Rgb(0x17181d), DrawTrim}},
        {"carbon", {Layer::Glass, false, Rgb(0x1b1c21), DrawCarbon}},
        {"pane", {Layer::Glass, false, Rgb(0x5b7699), DrawPane}},
        {"headlamp", {Layer::Glass, false, Rgb(0xbfe0ff), DrawHeadlamp}},
        {"taillamp", {Layer::Glass, false, Rgb(0xff1f38), DrawTaillamp}},
        {"lens", {Layer::Glass, false, Rgb(0xff9d1c), DrawLens}},
        {"screen", {Layer::Fixture, false, Rgb(0xb8d8f8), DrawScreen}},
        {"chrome", {Layer::Fixture, false, Grey(1), DrawChrome}},
        {"fixture", {Layer::Fixture, false, Rgb(0x26282e), DrawPanel}},
        {"beacon", {Layer::Fixture, false, Rgb(0xff2038), DrawLens}},
        {"rod", {Layer::Fixture, true, Grey(0.1), DrawRod}},
    };
    const auto found = kFinishes.find(statement.keyword);
    // Fail must not return, because the next line would read past the end of the table.
    if (found == kFinishes.end()) statement.Fail("is not a known statement");
    return found->second;
}

void Finish::Draw(Canvas& canvas, const Statement& statement, const std::function<Point(Point)>& place) const {
    const Curve curve = isLine ? statement.Line() : statement.Shape();
    // Mapping comes after the curve is cut into short pieces, so straight edges can bend with the
    // map. An empty place is skipped, since calling it would throw.
    draw(canvas, place ? curve.Mapped(place) : curve, statement.colour.value_or(usualColour));
}

}  // namespace zv::bake::cars
