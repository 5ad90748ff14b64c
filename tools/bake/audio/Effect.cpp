/*
 * Synthesises one mono sound from the statements of its recipe. The first statement sets length,
 * level and reverb and sizes the buffer; each later one becomes a Layer that is rendered at once
 * and added to it. The layers draw from one shared noise generator, so inserting or reordering
 * them changes the noise in those that follow. Reverb, offset removal, the loop's closing or the
 * final fade, and mastering then run over the whole sound, in that order.
 */
#include "bake/audio/Effect.h"

#include "bake/Files.h"
#include "bake/audio/Statement.h"

namespace zv::bake {
namespace {

constexpr double kLoopOverlapSeconds = 0.04;
constexpr double kReleaseSeconds = 0.012;
constexpr float kWobbleHertz = 30;
constexpr float kWobbleGain = 35;  // Brings noise smoothed at that frequency back to about 1.

// A frequency that glides through the values of "200>800>300", evenly in pitch.
class Sweep {
public:
    // Splits at ">" and yields at least one value, which At relies on. For the last part the count
    // passed to substr is too large, and substr cuts it down.
    explicit Sweep(std::string_view text) {
        for (size_t start = 0, end = 0; end != std::string_view::npos; start = end + 1) {
            end = text.find('>', start);
            hertz.push_back(ParseNumber(text.substr(start, end - start)));
            // At divides by these values and raises their ratios to a power, so 0 or less has no
            // meaning there.
            if (hertz.back() <= 0) throw std::runtime_error("a frequency must be above 0");
        }
    }

    // With 200>800>300, progress 0.25 gives position 0.5 and index 0, so 200 * 4^0.5 = 400. From
    // progress 1 on, the last value holds.
    float At(float progress) const {
        const float position = progress * static_cast<float>(hertz.size() - 1);
        const auto index = static_cast<size_t>(position);
        if (index + 1 >= hertz.size()) return hertz.back();
        return hertz[index] * std::pow(hertz[index + 1] / hertz[index], position - static_cast<float>(index));
    }

private:
    std::vector<float> hertz;
};

struct Partial {
    float ratio, gain;
};

// The overtones of a waveform; noise has none.
std::vector<Partial> PartialsOf(const std::string& wave) {
    if (wave == "noise") return {};
    if (wave == "sine") return {{1, 1}};
    if (wave == "bell") return {{1, 1}, {2, 0.35f}, {3.01f, 0.18f}, {4.2f, 0.08f}};
    if (wave == "metal") return {{1, 0.5f}, {1.47f, 0.4f}, {2.09f, 0.4f}, {2.76f, 0.3f}, {3.93f, 0.3f}, {5.4f, 0.2f}};
    if (wave != "saw" && wave != "square") throw std::runtime_error(fmt::format("unknown wave \"{}\"", wave));
    constexpr int kHarmonics = 24;
    std::vector<Partial> partials;
    // A saw takes the harmonics 1 to 24, a square just the odd ones: 1, 3, 5 and so on, with gains
    // 0.6, 0.2, 0.12.
    for (int n = 1; n <= kHarmonics; n += wave == "saw" ? 1 : 2) {
        partials.push_back({static_cast<float>(n), 0.6f / static_cast<float>(n)});
    }
    return partials;
}

struct Filter {
    // Picks which of the resonator's outputs is passed on.
    float Resonator::Output::*output;
    Sweep sweep;
};

// One line of the recipe: a wave or noise, filtered and shaped, once or repeated.
struct Layer {
    // Members are initialised in the order of their declaration, so `start` must stay declared
    // before `seconds`, whose default needs it: a layer at 0.5 in a sound of 2 seconds lasts 1.5.
    // An infinite decay makes the exponent in Envelope 0, which means no decay.
    Layer(Statement& line, float soundSeconds)
        : partials(PartialsOf(line.Word(0))),
          pitch(line.Take("hz").value_or("440")),
          start(line.Take("at", 0)),
          seconds(line.Take("for", soundSeconds - start)),
          attack(line.Take("attack", 0.002f)),
          decay(line.Take("decay", INFINITY)),
          gain(line.Take("gain", 1)),
          quality(line.Take("q", 0.8f)),
          drive(line.Take("drive", 0)),
          wobble(line.Take("wobble", 0)),
          flutter(line.Take("flutter", 0)),
          repeats(static_cast<int>(line.Take("repeat", 1))),
          every(line.Take("every", 0.1f)),
          fade(line.Take("fade", 1)),
          scatter(line.Take("scatter", 0)) {
        using Output = Resonator::Output;
        // The filters are stored, and later chained, in this order, whatever their order in the
        // line.
        for (const auto& [name, output] :
             {std::pair{"low", &Output::low}, {"band", &Output::band}, {"high", &Output::high}}) {
            if (const auto sweep = line.Take(name)) filters.push_back({output, Sweep(*sweep)});
        }
        if (start < 0 || seconds <= 0) throw std::runtime_error("the layer lies outside the sound");
    }

    std::vector<Partial> partials;
    Sweep pitch;
    float start, seconds, attack, decay, gain, quality, drive, wobble, flutter;
    int repeats;
    float every, fade, scatter;
    std::vector<Filter> filters;
};

// `cycles` is the phase since the start, not wrapped to 0..1, because wrapping would make partials
// with ratios such as 1.47 jump. Partials close to half the sample rate are left out, as those
// above it would fold back as false tones.
float Tone(const std::vector<Partial>& partials, double cycles, float hertz) {
    double sum = 0;
    for (const auto& [ratio, gain] : partials) {
        if (hertz * ratio < kSampleRate / 2.2f) sum += gain * std::sin(kTurn * cycles * ratio);
    }
    return static_cast<float>(sum);
}

// The decay runs from time 0, not from the end of the attack, and has fallen to about 0.37 after
// `decay` seconds. An attack of 0 is raised to one sample to avoid dividing by zero. Flutter
// swings the level between 0.1 and 1.
float Envelope(const Layer& layer, float time) {
    const float flutter = layer.flutter > 0 ? 0.55f + 0.45f * std::cos(kTurn * layer.flutter * time) : 1;
    return std::min(1.0f, time / std::max(layer.attack, kSampleSeconds)) * std::exp(-time / layer.decay) * flutter;
}

Signal RenderOnce(const Layer& layer, float transpose, WhiteNoise& noise) {
    Signal signal(Frames(layer.seconds));
    std::vector<Resonator> resonators(layer.filters.size());
    OnePole drift;
    double cycles = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        const float time = static_cast<float>(i) * kSampleSeconds;
        const float progress = time / layer.seconds;
        // Noise is drawn even if `wobble` is 0, so that setting doesn't shift the sequence for
        // what comes after.
        const float wander = kWobbleGain * drift.Next(noise.Next(), OnePole::RateFor(kWobbleHertz));
        const float shift = transpose * (1 + layer.wobble * wander);
        const float hertz = layer.pitch.At(progress) * shift;
        // Adding up the phase step by step keeps the wave continuous while the frequency glides;
        // frequency times time would not.
        cycles += hertz * kSampleSeconds;
        float sample = layer.partials.empty() ? noise.Next() : Tone(layer.partials, cycles, hertz);
        for (size_t f = 0; f < resonators.size(); ++f) {
            // The filters move with the transposition and wobble too, so the timbre follows the
            // pitch.
            resonators[f].Tune(layer.filters[f].sweep.At(progress) * shift, layer.quality);
            sample = resonators[f].Next(sample).*layer.filters[f].output;
        }
        // Shaping comes before the drive, so loud moments distort more than the dying tail.
        sample *= Envelope(layer, time);
        signal[i] = layer.drive > 0 ? std::tanh(sample * layer.drive) : sample;
    }
    // Without this short fade, a layer still sounding at its end would click.
    FadeOut(signal, Frames(kReleaseSeconds));
    return signal;
}

// Repeats start `every` seconds apart, each quieter by `fade`: 0.5 gives gains of 1, 0.5, 0.25.
// Scatter delays a repeat by a random part of that distance and shifts its pitch; at scatter 1, a
// draw of 1 raises it half an octave, a factor of 1.41. What runs past the sound's end is dropped.
void AddLayer(Signal& sound, const Layer& layer, WhiteNoise& noise) {
    float gain = layer.gain;
    for (int repeat = 0; repeat < layer.repeats; ++repeat, gain *= layer.fade) {
        const float slot = static_cast<float>(repeat) + layer.scatter * std::abs(noise.Next());
        const size_t start = Frames(layer.start + slot * layer.every);
        const Signal once = RenderOnce(layer, std::exp2(layer.scatter * noise.Next() / 2), noise);
        for (size_t i = 0; i < once.size() && start + i < sound.size(); ++i) sound[start + i] += gain * once[i];
    }
}

// Fades what follows the loop's end into its start.
void CloseLoop(Signal& sound, size_t frames) {
    const size_t overlap = Frames(kLoopOverlapSeconds);
    for (size_t i = 0; i < overlap; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(overlap);
        // At i = 0 this is exactly sound[frames], the sample that follows the loop's last one, so
        // the jump back is smooth. The original start has taken over by the end of the overlap.
        sound[i] = share * sound[i] + (1 - share) * sound[frames + i];
    }
    sound.resize(frames);
}

}  // namespace

Recording RenderEffect(const fs::path& file) {
    Signal sound;
    WhiteNoise noise;
    bool loops = false;
    float seconds = 0, level = 0, reverb = 0;
    ReadStatements(file, [&](Statement& line) {
        // The buffer is empty until the first statement sizes it, which is how that statement is
        // told from the layers.
        if (!sound.empty()) return AddLayer(sound, Layer(line, static_cast<float>(sound.size()) / kSampleRate), noise);
        loops = line.Word(0) == "loop";
        if (!loops && line.Word(0) != "once") throw std::runtime_error("expected \"once\" or \"loop\" first");
        seconds = ParseNumber(line.Word(1));
        // Also guarantees that the loop is at least as long as the overlap CloseLoop blends into
        // it.
        if (seconds < kLoopOverlapSeconds) throw std::runtime_error("the sound is too short");
        level = line.Take("level", -16);
        reverb = line.Take("reverb", 0);
        // CloseLoop reads the first extra overlap. The second takes the release fade of layers
        // that last to the end, which would otherwise fall into the blend.
        sound.resize(Frames(seconds + (loops ? 2 * kLoopOverlapSeconds : 0)));
    });
    if (sound.empty()) throw std::runtime_error("is empty");

    Add(sound, Reverberate(sound, 0), reverb);
    RemoveOffset(sound);
    // Comes after the reverb and the filter because both start from rest at frame 0; the blend
    // brings in their settled state from past the end. A single sound fades over its last eighth,
    // so 2 seconds end with a fade of 0.25.
    loops ? CloseLoop(sound, Frames(seconds)) : FadeOut(sound, sound.size() / 8);
    Recording recording{sound};
    Master(recording, level);
    return recording;
}

}  // namespace zv::bake
