// Small helpers shared by the whole game.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "core/model/Collection.h"

namespace zv::Extension {

// World units per metre.
inline constexpr float Rel = 2.199736f;

// A random number between the two that gathers in the middle; `WeightedNumber` is its value for a draw in 0..1.
double GetWeightedRandomNumber(double min, double max);
double WeightedNumber(double min, double max, float draw);

// The position of the first element equal to `item`; -1 when there is none.
template <class List, class Item>
int findIndex(const List& list, const Item& item) {
    const auto found = std::find(std::begin(list), std::end(list), item);
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

// The position of the first record of that model; -1 when there is none.
int findIndexOfType(std::span<const Collection::CarData> records, Collection::CarType model);

// Elements to their positions in `all` (-1 for a stranger), and back (positions outside `all` are skipped).
template <class T>
std::vector<int> getIndOfParts(const std::vector<T>& all, const std::vector<T>& some) {
    std::vector<int> positions;
    positions.reserve(some.size());
    for (const T& item : some) positions.push_back(findIndex(all, item));
    return positions;
}
template <class T>
std::vector<T> getPartsOfInd(const std::vector<T>& all, const std::vector<int>& positions) {
    std::vector<T> some;
    for (const int position : positions) {
        if (position >= 0 && position < std::ssize(all)) some.push_back(all[position]);
    }
    return some;
}

// The extreme value and its first position; zeros when there are no values.
std::array<float, 2> smallest(std::span<const float> values);
std::array<float, 2> biggest(std::span<const float> values);

}  // namespace zv::Extension
