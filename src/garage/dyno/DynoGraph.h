// The dyno's arithmetic: the readings scaled to the car's rated figures, where a dot goes in the graph, and where the
// rollers go under a tyre. Plain functions and a pixel grid, so that they can be tested without a scene.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/base/Math.h"

namespace zv {

class Curve;

namespace DynoGraph {

inline constexpr float kFullScale = 1324;  // Units of the curves that fill the graph's height.
inline constexpr int kLift = 20;           // Pixels below the zero line.
inline constexpr float kLowestPlottedRpm = 1000, kHeadroomRpm = 500, kSmallestStepRpm = 10;
inline constexpr float kEndOfRun = 0.995f;  // Share of the top engine speed.

struct Extremes {
    float top = 0, bottom = 0;
};
// Sampled at every hundredth of the engine speed range.
Extremes FindTopAndStart(const Curve& curve);

float Fraction(float rpm, float maxRpm);  // 0..1; 0 without a top speed.
// The curve gives the shape, the rated range the scale; a flat curve reads its rated bottom.
float Rated(float curveValue, Extremes curve, Extremes rated);
// Whether the engine has moved far enough into the plotted range since the last dot.
bool ShouldPlot(float rpm, float lastPlottedRpm, float maxRpm);
std::string PeakText(float value, float rpm);  // "412 @ 6850 RPM"

// The centres of the two rollers under a tyre, each touching it.
struct RollerPair {
    Vec2 back, front;
};
RollerPair PlaceRollers(Vec2 tyreCentre, float tyreRadius, float rollerRadius);

// The power (red) and torque (blue) lines read off a picture of a graph: a key at the first row of each colour from the
// bottom, in `samplesPerUnit` + 1 columns across. Row numbers are the keys' values.
struct PictureCurves {
    std::vector<std::pair<float, float>> power, torque;  // Time and value.
};
PictureCurves ReadCurves(const Bitmap& picture, float samplesPerUnit);

// The graph's pixels, row after row from the bottom.
class Plot {
public:
    Plot(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<Color32>& Pixels() const { return pixels; }
    Bitmap Rows(int first, int end) const;  // Those rows, for a band upload.

    void Clear();
    // The point of a curve value at that engine speed fraction.
    glm::ivec2 PointOf(float fraction, float curveValue) const;
    // A 3 x 3 dot. Row q is stored as row q - 1; columns and rows beyond the grid fall back to the centre's, and a
    // pixel that is still outside is skipped.
    void Dot(glm::ivec2 centre, Color32 colour);
    // Dots all the way from one point to the next, so that a curve stays unbroken however far the engine moved.
    void Stroke(glm::ivec2 from, glm::ivec2 to, Color32 colour);
    // The rows changed since the last call: first and end, or an empty range.
    std::pair<int, int> TakeChangedRows();

private:
    void Set(int column, int row, Color32 colour);

    int width, height;
    std::vector<Color32> pixels;
    int changedFirst, changedEnd;
};

}  // namespace DynoGraph
}  // namespace zv
