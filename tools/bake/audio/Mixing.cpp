/*
 * Processes whole signals in memory for both kinds of audio, and writes the result. Comb and
 * Diffuse are the delay loops behind the reverb and the echo, and CutBelow serves the reverb, the
 * offset removal and the loudness measurement. Master scales by the measured Loudness and then
 * bends the peaks, so it belongs after every other change of level. The channels of a Recording
 * must be equally long, because Loudness and WriteSound take the length from the first.
 */
#include "bake/audio/Mixing.h"

#include <sndfile.h>

#include <memory>
#include <numeric>

#include "bake/Files.h"

namespace zv::bake {
namespace {

constexpr double kLoudnessBlockSeconds = 0.1;
constexpr float kPausePower = 0.02f;  // Of the loudest block.
constexpr float kLowestHertz = 24;
constexpr float kKnee = 0.5f;
constexpr float kCeiling = 0.82f;  // Leaves room for the overshoot of lossy encoding.
constexpr double kVorbisQuality = 0.5;
constexpr size_t kWriteBlock = 4096;

constexpr size_t kCombDelays[] = {1327, 1493, 1601, 1777, 1913, 2069};  // Primes, so their echoes never line up.
constexpr size_t kDiffuserDelays[] = {557, 337, 113};
constexpr size_t kChannelSpread = 37;
constexpr float kHallFeedback = 0.83f;
constexpr float kHallGain = 0.22f;
constexpr float kEchoFeedback = 0.38f;

// A delay that feeds back through a low-pass filter.
Signal Comb(const Signal& dry, size_t delay, float feedback, float dampingHertz) {
    Signal wet(dry.size());
    OnePole damping;
    const float rate = OnePole::RateFor(dampingHertz);
    constexpr float kFloor = 1e-12f;  // Keeps long tails out of the slow denormal numbers.
    // The first `delay` samples stay 0, so the dry sound itself is not in the result. Before
    // damping, a click returns at 1, 2 and 3 delays with gains 1, 0.38, 0.14 for a feedback of
    // 0.38.
    for (size_t i = delay; i < dry.size(); ++i) {
        wet[i] = damping.Next(dry[i - delay] + feedback * wet[i - delay] + kFloor, rate);
    }
    return wet;
}

// An all-pass filter: it smears echoes in time but leaves the balance of frequencies alone. The
// copy is needed because `signal` is overwritten while older input is still being read.
void Diffuse(Signal& signal, size_t delay) {
    const Signal input = signal;
    for (size_t i = 0; i < signal.size(); ++i) {
        signal[i] = -0.5f * input[i] + (i < delay ? 0 : input[i - delay] + 0.5f * signal[i - delay]);
    }
}

void CutBelow(Signal& signal, float hertz) {
    Resonator filter;
    filter.Tune(hertz, 0.6f);
    // The tiny offset keeps the filter's state out of denormal numbers, and the high output
    // removes it again.
    for (float& sample : signal) sample = filter.Next(sample + 1e-12f).high;
}

// Up to the knee a sample passes unchanged; above it the curve starts with the same slope and
// approaches the ceiling. An input of 0.82 is 0.32 over, which gives 0.5 + 0.32 * tanh(1) = 0.74.
float SoftClip(float sample) {
    const float over = std::abs(sample) - kKnee;
    constexpr float kRoom = kCeiling - kKnee;
    return over <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(over / kRoom), sample);
}

}  // namespace

// Rounds to the nearest frame. The time must not be negative, as the result is unsigned.
size_t Frames(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

// -20 decibels give 0.1, and -6 about 0.5.
float Gain(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float Loudness(const Recording& recording) {
    const size_t block = Frames(kLoudnessBlockSeconds);
    // The extra block takes the remainder, so i / block stays in range.
    std::vector<float> powers(recording.front().size() / block + 1);
    // A copy, so that the filter doesn't touch the recording.
    for (Signal signal : recording) {
        CutBelow(signal, 60);
        for (size_t i = 0; i < signal.size(); ++i) powers[i / block] += signal[i] * signal[i];
    }
    const float loudest = std::ranges::max(powers);
    // Also keeps Master and the music mix from dividing by zero.
    if (loudest < 1e-9f) throw std::runtime_error("is silent");
    // A power of 0.02 is about 17 decibels below the loudest block. That block itself stays, so
    // the average has something to divide by.
    std::erase_if(powers, [&](float power) { return power < loudest * kPausePower; });
    const float total = std::accumulate(powers.begin(), powers.end(), 0.0f);
    return std::sqrt(total / static_cast<float>(powers.size() * block * recording.size()));
}

void Add(Signal& to, const Signal& from, float gain) {
    for (size_t i = 0; i < std::min(to.size(), from.size()); ++i) to[i] += gain * from[i];
}

void RemoveOffset(Signal& signal) {
    CutBelow(signal, kLowestHertz);
}

// Sums six combs side by side, then sends the sum through three diffusers in a row. Channel 1 has
// each delay 37 frames longer, such as 1364 for 1327.
Signal Reverberate(const Signal& dry, size_t channel) {
    Signal wet(dry.size());
    for (const size_t delay : kCombDelays) {
        Add(wet, Comb(dry, delay + channel * kChannelSpread, kHallFeedback, 5000), kHallGain);
    }
    for (const size_t delay : kDiffuserDelays) Diffuse(wet, delay + channel * kChannelSpread);
    CutBelow(wet, 220);
    return wet;
}

Signal Echo(const Signal& dry, size_t delay) {
    return Comb(dry, delay, kEchoFeedback, 3000);
}

// A tail longer than the loop goes round several times through the modulo. `frames` must be above
// 0.
void Wrap(Signal& signal, size_t frames) {
    for (size_t i = frames; i < signal.size(); ++i) signal[i % frames] += signal[i];
    signal.resize(frames);
}

void FadeOut(Signal& signal, size_t frames) {
    for (size_t i = 0; i < std::min(frames, signal.size()); ++i) {
        // `i` counts back from the last sample, which becomes 0. If `frames` exceeds the signal's
        // length, the fade begins below full level.
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(frames);
    }
}

void Master(Recording& recording, float decibels) {
    const float gain = Gain(decibels) / Loudness(recording);
    for (Signal& signal : recording) {
        for (float& sample : signal) sample = SoftClip(sample * gain);
    }
}

void WriteSound(const fs::path& file, const Recording& recording) {
    const bool vorbis = file.extension() == ".ogg";
    SF_INFO info{.samplerate = kSampleRate,
                 .channels = static_cast<int>(recording.size()),
                 .format = vorbis ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> out(sf_open(file.c_str(), SFM_WRITE, &info), sf_close);
    // Given a null handle, sf_strerror reports why the opening failed, so this serves both errors.
    const auto failure = [&] { return std::runtime_error(file.string() + ": " + sf_strerror(out.get())); };
    if (!out) throw failure();
    double quality = kVorbisQuality;
    // The quality must be set before the first samples are written.
    if (vorbis) sf_command(out.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    const size_t frames = recording.front().size();
    for (size_t start = 0; start < frames; start += kWriteBlock) {
        Signal block;
        for (size_t i = start; i < std::min(frames, start + kWriteBlock); ++i) {
            // libsndfile expects the channels interleaved: left, right, left, right.
            for (const Signal& signal : recording) block.push_back(signal[i]);
        }
        if (sf_write_float(out.get(), block.data(), std::ssize(block)) != std::ssize(block)) throw failure();
    }
}

}  // namespace zv::bake
