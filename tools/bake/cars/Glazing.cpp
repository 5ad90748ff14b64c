#include "bake/cars/Glazing.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace zv::bake::cars {
namespace {

constexpr double kScreenAtFoot = 8.5, kScreenAtTop = 3.2;  // How much of a curved screen shows from the side.
constexpr int kScreenSteps = 24;
constexpr double kSeatAheadOfSeam = 22;
constexpr double kHeadRadius = 11.5;
constexpr double kHeadAboveBelt = 24;    // At most: under a low roof the driver sits lower.
constexpr double kHeadAheadOfSeat = 16;  // In a closed car; a roadster's profile draws its seat further back.
const Colour kRubber = Rgb(0x07080b);

// Where the seat behind a door's rear seam shows above the bottom of the window.
Point SeatAt(const CarProfile& car, double seam) {
    const double x = seam - kSeatAheadOfSeam;
    return {x, car.window.SpanAtX(x).value_or(Span{car.window.Extent().low.y}).low};
}

// The sliver of a screen that wraps round toward the viewer, between its foot and its top.
void DrawScreen(Canvas& canvas, const CarProfile& car, double foot, double top) {
    const auto edge = [&](double along) {
        const double x = std::lerp(foot, top, along);
        return Point(x, car.outline.TopAt(x));
    };
    const Point slope = glm::normalize(edge(1) - edge(0));
    const Point inward = Point(slope.y, -slope.x) * (top > foot ? 1.0 : -1.0);
    Curve screen;
    for (int step = 0; step <= kScreenSteps; ++step) screen.points.push_back(edge(1.0 * step / kScreenSteps) - inward);
    for (int step = kScreenSteps; step > 0; --step) {
        const double along = 1.0 * step / kScreenSteps;
        const Point inner = edge(along) + inward * std::lerp(kScreenAtFoot, kScreenAtTop, along);
        screen.points.emplace_back(inner.x, std::max(inner.y, edge(0).y - 3 * std::min(1.0, 4 * along)));
    }
    canvas.Stroke(screen, kRubber, 1.3);
    canvas.Fill(screen, Ink::Downward(screen, {{0, Rgb(0x8fb0d4)}, {0.45, Rgb(0x33496a)}, {1, Rgb(0x101828)}}));
}

// The windows of the far side let a little light through, and the seats and the wheel stand against it.
void DrawCabin(Canvas& canvas, const CarProfile& car) {
    canvas.Fill(car.window.Scaled({0.86, 0.9}).Moved({2, -4}), Rgb(0x6f8db0, 0.24));
    const Colour shade = Rgb(0x05070c, 0.8);
    for (std::size_t door = 1; door < car.doors.size(); ++door) {
        const Point seat = SeatAt(car, car.doors[door]);
        const auto part = [&](const std::vector<Corner>& corners) {
            canvas.Fill(Curve::Through(corners, true).Moved(seat), shade);
        };
        part({{{-16, -6}}, {{-10, 7}, 6}, {{4, 8}, 6}, {{5, -6}}});
        part({{{-6, 9}, 4}, {{-4, 23}, 5}, {{6, 22}, 5}, {{4, 8}, 4}});
    }
    const Point wheel = car.window.points.front() + Point(38, 0);
    canvas.Stroke({{wheel - Point(-3, 4), wheel + Point(-3, 8)}, false}, shade, 3);
}

void DrawReflections(Canvas& canvas, const Curve& window) {
    const Bounds glass = window.Extent();
    canvas.Paint(Ink::Downward(window, {{0, Rgb(0xa8ccf5, 0.36)}, {0.5, Rgb(0x7fa6d8, 0.08)}, {1, Rgb(0x7fa6d8, 0)}}));
    const double lean = 0.7 * glass.Size().y;
    for (const auto& [along, width] : {std::pair{0.26, 20.0}, {0.26 + 25 / glass.Size().x, 5.0}}) {
        const double x = glass.low.x + along * glass.Size().x;
        const Curve streak{
            {{x, glass.low.y}, {x + lean, glass.high.y}, {x + lean + width, glass.high.y}, {x + width, glass.low.y}}};
        canvas.Fill(streak, Ink::Downward(streak, {{0, Grey(1, 0.17)}, {1, Grey(1, 0.03)}}));
    }
}

// A pillar is given by its x at the bottom and at the top of the glass, and its width.
void DrawPillar(Canvas& canvas, const Bounds& glass, const Statement& pillar) {
    const double bottom = pillar.Number(0), top = pillar.Number(1), half = pillar.Number(2) / 2;
    const Curve shape{{{bottom - half, glass.low.y},
                       {top - half, glass.high.y},
                       {top + half, glass.high.y},
                       {bottom + half, glass.low.y}}};
    canvas.Fill(shape, Ink::Downward(shape, {{0, Rgb(0x22262f)}, {1, kRubber}}));
}

void DrawInFrontOfCabin(Canvas& canvas, const CarProfile& car) {
    DrawReflections(canvas, car.window);
    for (const Statement& pillar : car.Details("pillar")) DrawPillar(canvas, car.window.Extent(), pillar);
}

// A piece of the driver, given from the middle of the head.
struct FigurePiece {
    Curve shape;
    Colour colour;
};

// Racers wear a helmet; traffic and the police are bare-headed.
std::vector<FigurePiece> Figure(bool helmeted) {
    const auto shape = [](const std::vector<Corner>& corners) { return Curve::Through(corners, true); };
    const Colour clothes = Rgb(0x39435a), skin = Rgb(0xc99a78);
    std::vector<FigurePiece> pieces = {
        {Curve::Box({-3, -15}, {6, -4}), helmeted ? kRubber : skin},
        {shape({{{-14, -44}}, {{-8, -13}, 7}, {{11, -11}, 8}, {{12, -44}}}), clothes},
        {shape({{{4, -14}, 4}, {{-18, -21}, 6}, {{-38, -14}, 2}, {{-40, -20}, 2}, {{-18, -30}, 6}, {{6, -24}, 4}}),
         Rgb(0x4d5a78)},
        {Curve::Circle({-40, -16}, 3.8), helmeted ? Rgb(0xd8dde6) : skin},
    };
    if (helmeted) {
        pieces.insert(pieces.end(),
                      {{shape({{{-15, -12}, 4}, {{-13, 12}, 12}, {{13, 12}, 12}, {{11, -8}, 4}}), Rgb(0xf4f6fa)},
                       {shape({{{-2, -3}}, {{12, 0}}, {{11.5, -4}}, {{-4, -7}}}), Rgb(0xe8352c)},
                       {shape({{{-14.6, -4}, 1}, {{-12.6, 5}, 1}, {{1, 4}, 3}, {{-1, -2}, 3}}), Rgb(0x16233a)}});
    } else {
        pieces.insert(pieces.end(),
                      {{shape({{{-9, -11}, 5}, {{-10, 10}, 8}, {{9, 10}, 8}, {{7, -7}, 8}}), skin},
                       {shape({{{-11, 4}}, {{-8, 12}, 6}, {{11, 11}, 9}, {{8, -6}, 3}, {{1, -1}, 2}, {{0, 5}, 2}}),
                        Rgb(0x2a1f1a)}});
    }
    return pieces;
}

}  // namespace

void DrawDriver(Canvas& canvas, const CarProfile& car) {
    const Point seat = SeatAt(car, car.doors.at(1));
    Point head = seat + Point(car.open ? 0 : -kHeadAheadOfSeat, kHeadAboveBelt);
    if (!car.open) head.y = std::min(head.y, car.window.TopAt(head.x) - kHeadRadius - 2);
    const Colour light = car.open ? Grey(1) : Rgb(0x8492a8);  // Tinted glass dims the cabin.

    const auto inView = car.open ? canvas.Outside(car.outline) : canvas.Inside(car.window.Scaled({0.99, 0.94}));
    for (const FigurePiece& piece : Figure(!car.distant)) {
        const Curve shape = piece.shape.Moved(head);
        const Colour lit = piece.colour * light;
        canvas.Fill(shape, Ink::Downward(shape, {{0.2, lit}, {1, lit * Grey(0.55)}}));
        if (car.open) continue;
        const auto onPiece = canvas.Inside(shape);
        DrawInFrontOfCabin(canvas, car);
    }
}

void DrawGlazing(Canvas& canvas, const CarProfile& car) {
    DrawScreen(canvas, car, car.windscreen.low, car.windscreen.high);
    if (car.backlight) DrawScreen(canvas, car, car.backlight->high, car.backlight->low);

    canvas.Stroke(car.window.Moved({0, -0.4}), Grey(car.chromeFrame ? 0.1 : 1, 0.3), car.chromeFrame ? 4.2 : 3);
    if (car.chromeFrame) canvas.Stroke(car.window, Rgb(0xdde3ec), 3.4);
    canvas.Fill(car.window, Ink::Downward(car.window, {{0, Rgb(0x16202f)}, {1, Rgb(0x090d16)}}));
    {
        const auto clip = canvas.Inside(car.window);
        DrawCabin(canvas, car);
        DrawInFrontOfCabin(canvas, car);
    }
    canvas.Stroke(car.window, kRubber, car.chromeFrame ? 1.2 : 2.4);
}

}  // namespace zv::bake::cars
