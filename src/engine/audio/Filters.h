#pragma once

// The small building blocks of synthesised sound.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace zv {

constexpr int kSampleRate = 44100;
constexpr float kSampleSeconds = 1.0f / kSampleRate;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// White noise from -1 to 1, the same for the same seed. Apart from the game's randomness, which sound must not move.
class WhiteNoise {
public:
    explicit WhiteNoise(uint32_t seed = 1) : state(seed * 2654435761U | 1U) {}

    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(static_cast<int32_t>(state)) * 0x1p-31f;
    }

private:
    uint32_t state;
};

// A gentle low-pass filter, also used to glide a value.
struct OnePole {
    static float RateFor(float hertz) { return 1 - std::exp(-kTurn * hertz * kSampleSeconds); }
    float Next(float input, float rate) { return value += rate * (input - value); }

    float value = 0;
};

// A resonant two-pole filter that stays stable while its frequency is swept.
class Resonator {
public:
    struct Output {
        float low, band, high;
    };

    void Tune(float hertz, float quality) {
        slope = std::tan(kTurn / 2 * std::clamp(hertz * kSampleSeconds, 0.0f, 0.45f));
        damping = 1 / quality;
        scale = 1 / (1 + slope * (slope + damping));
    }

    Output Next(float input) {
        const float high = (input - (slope + damping) * bandState - lowState) * scale;
        const float band = slope * high + bandState;
        const float low = slope * band + lowState;
        bandState = band + slope * high;
        lowState = low + slope * band;
        return {low, band * damping, high};
    }

private:
    float slope = 0, damping = 1, scale = 1;
    float bandState = 0, lowState = 0;
};

}  // namespace zv
