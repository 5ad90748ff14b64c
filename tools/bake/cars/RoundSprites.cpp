/*
 * Reads the whole file before it draws, so a sprite may use a block that is defined further down.
 * The first pass sorts the statements under the sprite or block they follow and notes a frame for
 * each sprite. Then a painter of its own runs each sprite's statements: shapes collect on a layer,
 * and a finishing statement lays that layer on the picture and starts an empty one.
 */
#include "bake/cars/RoundSprites.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "bake/cars/Relief.h"

namespace zv::bake::cars {
namespace {

using Blocks = std::map<std::string, std::vector<Statement>>;

constexpr int kMargin = 2;  // Pixels.
constexpr int kDeepestUse = 8;

// Draws one sprite. Shapes gather on a working layer, which `emboss`, `blur` and `flat` lay on the picture.
class RoundPainter {
public:
    RoundPainter(const Blocks& blocks, const Frame& frame) : blocks(blocks), picture(frame), layer(frame) {}

    Canvas Draw(const std::vector<Statement>& statements) && {
        for (const Statement& statement : statements) Run(statement, 0);
        // Shapes after the last finishing statement are still on the layer and are laid down flat.
        LayDown(layer);
        return std::move(picture);
    }

private:
    void Run(const Statement& statement, int depth) {
        const std::string& keyword = statement.keyword;
        if (keyword == "use") {
            // A sprite's own statements run at depth 0, so nine nested uses pass and the tenth
            // fails, which ends a block that uses itself. A block without statements has no entry
            // and counts as unknown.
            if (!blocks.contains(statement.Name()) || depth > kDeepestUse) statement.Fail("unknown or circular block");
            for (const Statement& inner : blocks.at(statement.Name())) Run(inner, depth + 1);
        } else if (keyword == "repeat") {
            // The count holds for all shapes that follow, even after the block that set it has
            // ended.
            copies = static_cast<int>(statement.Number());
        } else if (keyword == "emboss") {
            Emboss(statement.Number(0), statement.Number(1));
        } else if (keyword == "blur") {
            // Just the opacity survives the blur: whatever colours the shapes had, the result is
            // black.
            const Relief soft = Relief::Of(layer).Blurred(statement.Number());
            LayDown(soft.Render([&](int column, int row) { return Grey(0, soft.At(column, row)); }));
        } else if (keyword == "flat") {
            LayDown(layer);
        } else {
            DrawCopies(statement);
        }
    }

    void DrawCopies(const Statement& statement) {
        const Curve curve = statement.keyword == "line" ? statement.Line() : statement.Shape();
        const bool paired = statement.Has("paired");
        // Each turn of a circle about the origin is the same circle, so one copy will do.
        const bool centred = statement.radius && statement.corners.front().at == Point(0, 0);
        for (int copy = 0; copy < (centred ? 1 : copies); ++copy) {
            // Copies go clockwise from the drawing's own position. With four copies, the second
            // turns by 90 degrees: right is (0, -1) and up is (1, 0), so (0, 50) lands on (50, 0).
            const double angle = glm::radians(360.0 * copy / copies);
            const Point right(std::cos(angle), -std::sin(angle)), up(std::sin(angle), std::cos(angle));
            DrawShape(statement, curve.Mapped([&](Point at) { return at.x * right + at.y * up; }));
            // The twin is mirrored before the turn, across the copy's own axis: in the first copy,
            // (10, 50) also appears at (-10, 50).
            if (paired) DrawShape(statement, curve.Mapped([&](Point at) { return at.y * up - at.x * right; }));
        }
    }

    void DrawShape(const Statement& statement, const Curve& curve) {
        const Colour colour = statement.colour.value_or(Grey(1));
        if (statement.keyword == "fill") {
            layer.Fill(curve, colour);
        } else if (statement.keyword == "line") {
            layer.Stroke(curve, colour, statement.Number());
        } else if (statement.keyword == "cut") {
            layer.Erase(curve);
        } else {
            // `Run` sends every keyword it does not handle through `DrawCopies`, so an unknown one
            // ends here, unless its points make no shape and it has already failed there.
            statement.Fail("is not a known statement");
        }
    }

    // Lights the layer as metal with edges rounded over `bevel`, darker toward the hub by `dish`, over its own shadow.
    void Emboss(double bevel, double dish) {
        const Relief mask = Relief::Of(layer);
        Relief relief(mask.frame);
        // The height grows with the bevel, so wide and narrow edges are about equally steep and
        // catch the light alike.
        relief.Add(mask.Blurred(bevel), 3.5 * bevel);
        const Relief shadow = mask.Blurred(2.5);
        const Image colours = layer.ToImage();
        const auto reach = [&](int column, int row) {
            return glm::length(mask.frame.At(column, row)) / kRoundSpriteRadius;
        };
        // The shadow goes down first, under the metal, and stops at 97 units from the centre so
        // that it does not darken the outer rim.
        picture.Paint(shadow.Render([&](int column, int row) {
            return Grey(0, reach(column, row) < 0.97 ? 0.9 * shadow.At(column, row) : 0);
        }));
        LayDown(relief.Render([&](int column, int row) {
            const glm::dvec3 normal = relief.NormalAt(column, row);
            const Point at = mask.frame.At(column, row);
            // Two brighter sectors face each other across the hub, at about 117 and -63 degrees.
            const double sheen = 0.06 * std::cos(2 * std::atan2(at.y, at.x) + 2.2);
            // A flat face gets 0.92 plus the sheen. Edges that face up or left gain light, and any
            // tilt away from the viewer costs some.
            const double light = 0.92 + sheen + 0.36 * normal.y - 0.16 * normal.x - 0.5 * (1 - normal.z);
            // With a dish of 0.4, the light is 0.6 of its full strength within 15 units of the
            // centre, 0.8 at 50 and whole from 85 outward.
            const double depth = 1 - dish * (1 - glm::smoothstep(0.15, 0.85, reach(column, row)));
            const Pixel pixel = colours.At(column, row);
            return Colour(pixel.r, pixel.g, pixel.b, pixel.a) / 255.0 * Grey(light * depth);
        }));
    }

    void LayDown(const Canvas& finished) {
        // `finished` may be the layer itself, so it must be painted before the layer is replaced.
        picture.Paint(finished);
        layer = Canvas(picture.frame);
    }

    const Blocks& blocks;
    Canvas picture;
    Canvas layer;
    int copies = 1;
};

}  // namespace

std::map<std::string, Canvas> DrawRoundSprites(const std::filesystem::path& file) {
    Blocks blocks;
    std::map<std::string, Frame> frames;
    std::string current;
    int pixels = 2 * static_cast<int>(kRoundSpriteRadius);
    for (const Statement& statement : Statement::ReadAll(file)) {
        if (statement.keyword == "size") {
            pixels = static_cast<int>(statement.Number());
        } else if (statement.keyword == "sprite" || statement.keyword == "block") {
            current = statement.Name();
            const Frame frame{
                {-kRoundSpriteRadius, kRoundSpriteRadius}, pixels / (2 * kRoundSpriteRadius), pixels, pixels};
            // The frame is fixed here, so a `size` line affects the sprites after it, not the
            // current one. Blocks get no frame and so yield no picture of their own.
            if (statement.keyword == "sprite") frames[current] = frame.Padded(kMargin, kMargin);
        } else if (current.empty()) {
            statement.Fail("comes before the first sprite");
        } else {
            blocks[current].push_back(statement);
        }
    }
    std::map<std::string, Canvas> sprites;
    for (const auto& [name, frame] : frames) sprites.emplace(name, RoundPainter(blocks, frame).Draw(blocks[name]));
    return sprites;
}

}  // namespace zv::bake::cars
