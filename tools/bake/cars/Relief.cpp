/*
 * Turns a drawing's opacity into a height map that can be lit. Repeated running means soften its
 * hard edges into slopes, weighted sums stack maps, and differences between neighbouring pixels
 * tell which way the surface faces.
 */
#include "bake/cars/Relief.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace zv::bake::cars {
namespace {

constexpr int kBlurPasses = 3;  // Three running means are close to a bell curve.

// Replaces each value of one row or column by the mean of those within `reach`.
void RunningMean(float* first, int stride, int reach, std::vector<float>& line) {
    const int count = static_cast<int>(line.size());
    // The means overwrite the values in place, so they are taken from this copy.
    for (int index = 0; index < count; ++index) line[index] = first[index * stride];
    const auto at = [&](int index) { return line[std::clamp(index, 0, count - 1)]; };
    const double share = 1.0 / (2 * reach + 1);
    double sum = 0;
    for (int index = -reach; index <= reach; ++index) sum += at(index);
    for (int index = 0; index < count; ++index) {
        first[index * stride] = static_cast<float>(sum * share);
        // The window slides by one, so a wide reach costs no more per value than a narrow one.
        // With reach 1, the values 0, 0, 3 give the sums 0, 3, 6 and the means 0, 1, 2, as the end
        // value repeats past the edge.
        sum += at(index + reach + 1) - at(index - reach);
    }
}

}  // namespace

Relief::Relief(const Frame& frame) : frame(frame), heights(static_cast<std::size_t>(frame.width) * frame.height) {}

Relief Relief::Of(const Canvas& picture) {
    Relief relief(picture.frame);
    for (int row = 0; row < relief.frame.height; ++row) {
        for (int column = 0; column < relief.frame.width; ++column) {
            relief.At(column, row) = static_cast<float>(picture.AlphaAt(column, row));
        }
    }
    return relief;
}

Relief Relief::Of(const Frame& frame, const Curve& shape) {
    Canvas mask(frame);
    mask.Fill(shape, Grey(1));
    return Of(mask);
}

Relief Relief::Blurred(double radius) const {
    Relief blurred = *this;
    const int reach = std::max(1, static_cast<int>(std::lround(radius * frame.scale)));
    std::vector<float> across(frame.width), down(frame.height);
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        for (int row = 0; row < frame.height; ++row) RunningMean(&blurred.At(0, row), 1, reach, across);
        for (int column = 0; column < frame.width; ++column) {
            RunningMean(&blurred.At(column, 0), frame.width, reach, down);
        }
    }
    return blurred;
}

void Relief::Add(const Relief& other, double factor) {
    // Values are paired by index, so `other` must have the same width and height.
    for (std::size_t index = 0; index < heights.size(); ++index) {
        heights[index] += static_cast<float>(other.heights[index] * factor);
    }
}

glm::dvec3 Relief::NormalAt(int column, int row) const {
    const double leftward = At(std::max(column - 1, 0), row) - At(std::min(column + 1, frame.width - 1), row);
    const double downward = At(column, std::min(row + 1, frame.height - 1)) - At(column, std::max(row - 1, 0));
    // The samples lie two pixels apart, which is 2 / scale in drawing units. At scale 2, a drop of
    // 1 to the right gives (1, 0, 1), a tilt of 45 degrees.
    return glm::normalize(glm::dvec3(leftward, downward, 2 / frame.scale));
}

}  // namespace zv::bake::cars
