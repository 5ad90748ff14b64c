// The game's random numbers: one seeded sequence, for the main thread, the same on every machine.
#pragma once

#include <cstdint>
#include <string>

namespace zv::Random {

void Seed(std::uint64_t seed);

float Value();                       // 0 up to, not including, 1.
float Range(float low, float high);  // Uniform between the two.
int Between(int low, int high);      // Both included; `low` when the range is empty.
int Below(int count);                // 0 to count - 1; 0 when the count is not positive.

// One entry of a list; throws when it is empty.
template <class List>
decltype(auto) Pick(List& list) {
    return list.at(Below(int(list.size())));
}

// A 36-character lower-case identifier from the system's secure source: not part of the seeded sequence.
std::string NewGuid();

}  // namespace zv::Random
