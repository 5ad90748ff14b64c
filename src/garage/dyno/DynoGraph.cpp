/*
 * Does the sums and the drawing for a dyno graph, without touching a scene. Curve values are
 * scaled to rated figures by `Rated`, turned into pixels by `PointOf` and drawn by `Stroke` as
 * runs of thick dots. `Plot` remembers which rows changed, so a caller can take that range and
 * copy out just those rows. `ReadCurves` goes the other way and recovers curves from a picture.
 */
#include "garage/dyno/DynoGraph.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/Extension.h"
#include "engine/animation/Curve.h"

namespace zv::DynoGraph {
namespace {

constexpr int kSamples = 100;

}  // namespace

// Samples the curve at 101 points from 0 to 1. `bottom` is the lowest value found, not the value
// at the start.
Extremes FindTopAndStart(const Curve& curve) {
    Extremes found{curve.Evaluate(0), curve.Evaluate(0)};
    for (int step = 1; step <= kSamples; ++step) {
        const float value = curve.Evaluate(float(step) / kSamples);
        found.top = std::max(found.top, value);
        found.bottom = std::min(found.bottom, value);
    }
    return found;
}

float Fraction(float rpm, float maxRpm) {
    return maxRpm == 0 ? 0 : Clamp01(rpm / maxRpm);
}

float Rated(float curveValue, Extremes curve, Extremes rated) {
    const float span = curve.top - curve.bottom;
    // A flat curve has no span to divide by and yields the rated bottom. Otherwise, for a curve
    // from 0 to 1 rated 100 to 300, a value of 0.5 gives 200.
    const float share = span == 0 ? 0 : Clamp01((curveValue - curve.bottom) / span);
    return rated.bottom + share * (rated.top - rated.bottom);
}

bool ShouldPlot(float rpm, float lastPlottedRpm, float maxRpm) {
    return rpm > kLowestPlottedRpm && rpm - lastPlottedRpm > kSmallestStepRpm && rpm < maxRpm - kHeadroomRpm;
}

std::string PeakText(float value, float rpm) {
    return fmt::format("{} @ {} RPM", TruncToInt(value), TruncToInt(rpm));
}

RollerPair PlaceRollers(Vec2 tyreCentre, float tyreRadius, float rollerRadius) {
    const float d = rollerRadius;
    // Each roller touches the tyre, so the centres are the sum of the radii apart, and the rollers
    // touch each other under the tyre's centre. With a tyre radius of 2 and a roller radius of 3,
    // they sit 3 to either side and sqrt(25 - 9) = 4 below.
    const float below = std::sqrt((tyreRadius + d) * (tyreRadius + d) - d * d);
    return {{tyreCentre.x - d, tyreCentre.y - below}, {tyreCentre.x + d, tyreCentre.y - below}};
}

PictureCurves ReadCurves(const Bitmap& picture, float samplesPerUnit) {
    PictureCurves found;
    if (picture.width <= 0 || samplesPerUnit <= 0) return found;
    const auto channel = [](std::uint8_t value) { return float(value) / 255; };
    const int steps = FloorToInt(samplesPerUnit);
    for (int step = 0; step <= steps; ++step) {
        const float t = float(step) / samplesPerUnit;
        // At t = 1 the product equals the width, one past the last column, hence the limit.
        const int column = std::min(FloorToInt(Clamp01(t) * float(picture.width)), picture.width - 1);
        bool power = false, torque = false;
        // Takes the first blue and the first red pixel of the column, from row 1 on. A colour that
        // is missing adds no point, so the two lists can differ in length.
        for (int row = 1; row < picture.height && !(power && torque); ++row) {
            const Color32 pixel = picture.At(column, row);
            const float r = channel(pixel.r), g = channel(pixel.g), b = channel(pixel.b);
            if (!torque && r < 0.4f && g < 0.4f && b > 0.7f) {
                found.torque.emplace_back(t, float(row));
                torque = true;
            } else if (!power && r > 0.7f && g < 0.4f && b < 0.4f) {
                found.power.emplace_back(t, float(row));
                power = true;
            }
        }
    }
    return found;
}

Plot::Plot(int columns, int rows) : width(columns), height(rows), pixels(std::size_t(columns) * rows) {
    Clear();
}

void Plot::Clear() {
    // The whole picture counts as changed, so the next `TakeChangedRows` covers the wiped rows
    // too.
    std::ranges::fill(pixels, Color32{});
    changedFirst = 0;
    changedEnd = height;
}

glm::ivec2 Plot::PointOf(float fraction, float curveValue) const {
    // A fraction of 1 gives `width` itself, one past the last column; `Set` drops that column, and
    // the dot's left neighbour still shows.
    const int column = FloorToInt(Clamp01(fraction) * float(width));
    const int row = FloorToInt(Clamp01(curveValue / kFullScale) * float(height)) + kLift;
    return {column, row};
}

void Plot::Dot(glm::ivec2 centre, Color32 colour) {
    for (int dx = -1; dx <= 1; ++dx) {
        int column = centre.x + dx;
        if (column < 0 || column > width) column = centre.x;
        for (int dy = -1; dy <= 1; ++dy) {
            int row = centre.y + dy;
            if (row < 0 || row > height) row = centre.y;
            // Rows are drawn one lower than counted, and row 0 stays: a centre at row 10 fills
            // rows 8 to 10.
            Set(column, row == 0 ? 0 : row - 1, colour);
        }
    }
}

void Plot::Set(int column, int row, Color32 colour) {
    if (column < 0 || column >= width || row < 0 || row >= height) return;
    pixels[std::size_t(row) * width + column] = colour;
    changedFirst = std::min(changedFirst, row);
    changedEnd = std::max(changedEnd, row + 1);
}

void Plot::Stroke(glm::ivec2 from, glm::ivec2 to, Color32 colour) {
    const glm::ivec2 span = to - from;
    // One step per pixel of the longer axis leaves no holes: a span of (6, 2) takes 6 steps. The
    // starting point is not drawn again.
    const int steps = std::max(std::abs(span.x), std::abs(span.y));
    for (int step = 1; step <= steps; ++step) {
        const float t = float(step) / float(steps);
        Dot({from.x + RoundToInt(float(span.x) * t), from.y + RoundToInt(float(span.y) * t)}, colour);
    }
    if (steps == 0) Dot(to, colour);
}

std::pair<int, int> Plot::TakeChangedRows() {
    // With nothing drawn since the last call, both ends become INT_MIN and the result is the empty
    // range 0, 0. Dots on rows 40 to 42 give 40, 43.
    const std::pair changed{std::min(changedFirst, changedEnd), changedEnd};
    changedFirst = INT_MAX;
    changedEnd = INT_MIN;
    return changed.first < changed.second ? changed : std::pair{0, 0};
}

Bitmap Plot::Rows(int first, int end) const {
    // The end is exclusive, and the range must lie within the picture; an empty one gives a band
    // without rows.
    Bitmap band(width, end - first);
    std::copy(pixels.begin() + std::ptrdiff_t(first) * width, pixels.begin() + std::ptrdiff_t(end) * width,
              band.pixels.begin());
    return band;
}

}  // namespace zv::DynoGraph
