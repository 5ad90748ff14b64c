/*
 * Turns a uniform draw into a middle-weighted number, and searches spans by linear scan. The
 * extremes come back as two floats, the value and then its position.
 */
#include "core/Extension.h"

#include <cmath>

#include "engine/base/Random.h"

namespace zv::Extension {
namespace {

std::array<float, 2> ValueAndPosition(std::span<const float> values, std::span<const float>::iterator found) {
    if (found == values.end()) return {};
    return {*found, static_cast<float>(found - values.begin())};
}

}  // namespace

double GetWeightedRandomNumber(double min, double max) {
    return WeightedNumber(min, max, Random::Value());
}

double WeightedNumber(double min, double max, float draw) {
    const double width = max - min;
    // Between 0 and 10, a draw of 0 gives a reach of 7.07 and so 2.93; 0.25 gives a reach of 5 and
    // so 5; 0.5 has no reach and takes the second branch, so it returns 0.
    const double reach = std::sqrt(width * (width * std::abs(2.0 * draw - 1)) * 0.5);
    return draw < 0.5f ? max - reach : min + reach;
}

int findIndexOfType(std::span<const Collection::CarData> records, Collection::CarType model) {
    const auto found = std::ranges::find(records, model, &Collection::CarData::Type);
    return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

std::array<float, 2> smallest(std::span<const float> values) {
    return ValueAndPosition(values, std::ranges::min_element(values));
}

std::array<float, 2> biggest(std::span<const float> values) {
    return ValueAndPosition(values, std::ranges::max_element(values));
}

}  // namespace zv::Extension
