/*
 * Draws the seeded numbers from one shared generator, so each draw shifts all later ones;
 * `NewGuid` leaves that sequence alone.
 */
#include "engine/base/Random.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <random>
#include <stdexcept>

namespace zv::Random {
namespace {

// The generator's output is fixed by the standard; its distributions are not, so they are written out here.
std::mt19937_64 generator;

}  // namespace

void Seed(std::uint64_t seed) {
    generator.seed(seed);
}

float Value() {
    // A float holds 24-bit integers exactly; more bits could round up to 1.
    constexpr int kFloatBits = 24;
    return float(generator() >> (64 - kFloatBits)) / float(1 << kFloatBits);
}

float Range(float low, float high) {
    return low + (high - low) * Value();
}

int Between(int low, int high) {
    if (high <= low) return low;
    // Counted in 64 bits, since the full int range has 2^32 values, too many for an int.
    const auto count = std::uint64_t(std::int64_t(high) - low + 1);
    return int(low + std::int64_t(generator() % count));
}

int Below(int count) {
    return count > 0 ? Between(0, count - 1) : 0;
}

std::string NewGuid() {
    if (sodium_init() < 0) throw std::runtime_error("the system has no source of random numbers");
    std::array<unsigned char, 16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // Version 4.
    bytes[8] = (bytes[8] & 0x3F) | 0x80;

    std::string guid = fmt::format("{:02x}", fmt::join(bytes, ""));
    // Positions ascend because each one counts the dashes already inserted.
    for (const std::size_t dash : {8, 13, 18, 23}) guid.insert(dash, 1, '-');
    return guid;
}

}  // namespace zv::Random
