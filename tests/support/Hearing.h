// Lets a fixture listen to what the engine plays.
#pragma once

#include <algorithm>
#include <complex>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Filters.h"

namespace zv {

struct Heard {
    static float Level(const std::vector<float>& signal) {
        double power = 0;
        for (const float sample : signal) power += sample * sample;
        return float(std::sqrt(power / double(signal.size())));
    }
    float Level() const { return std::hypot(Level(left), Level(right)); }

    float Peak() const {
        float peak = 0;
        for (size_t i = 0; i < left.size(); ++i) peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
        return peak;
    }

    // The amplitude of one frequency, against the level of the whole.
    float Tone(double hertz) const {
        std::complex<double> sum;
        for (size_t i = 0; i < left.size(); ++i) {
            sum += double(left[i]) * std::polar(1.0, kTurn * hertz * double(i) / kSampleRate);
        }
        return float(std::abs(sum) / double(left.size())) / Level(left);
    }

    std::vector<float> left, right;
};

template <class Fixture>
class Hearing : public Fixture {
protected:
    using Sound = RuntimeOptions::Sound;

    // Starts a new engine with that kind of output, which later restarts keep.
    void Use(Sound sound) {
        RuntimeOptions options = this->runtime->Options();
        options.sound = sound;
        this->runtime.reset();
        this->runtime = std::make_unique<Runtime>(options);
    }

    // Runs frames and, with a loopback device, mixes their sound.
    Heard Listen(float seconds) {
        Heard heard;
        std::vector<float> block(2 * kSampleRate / 60);
        for (int frame = 0; frame < RoundToInt(seconds / Fixture::kFrame); ++frame) {
            this->Frames();
            if (this->runtime->Options().sound == Sound::Loopback) AudioSystem::Current().Render(block);
            for (size_t i = 0; i < block.size(); ++i) (i % 2 ? heard.right : heard.left).push_back(block[i]);
        }
        return heard;
    }
};

}  // namespace zv
