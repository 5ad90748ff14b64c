#include "engine/audio/EngineSynth.h"

namespace zv {

namespace {

constexpr size_t kControlBlock = 64;      // Samples.
constexpr float kRpmGlide = 40;           // Per second; hides the steps between frames.
constexpr float kLoadGlide = 16;          // Per second.
constexpr float kLowestRpm = 600;         // Below this the pulses fall apart into clicks.
constexpr float kRpmPerCycleHertz = 120;  // A four-stroke cylinder fires every second turn.

constexpr float kSpeedOfSound = 480;  // Metres per second, in hot exhaust.
constexpr float kPipeReflection = -0.55f;
constexpr float kPipeLoss = 0.3f;

constexpr float kLimiterFrom = 0.985f;  // Share of the maximum engine speed.
constexpr float kLimiterHertz = 13;
constexpr float kLimiterCutShare = 0.42f;
constexpr float kLimiterDip = 0.955f;
constexpr float kCutStrength = 0.3f;

constexpr float kCrackleChance = 0.012f;  // Of each firing, while coasting from high revs.
constexpr float kCrackleStrength = 4;

constexpr float kPowerRate = 0.0004f;  // The level is evened out over some 60 ms.
constexpr float kLevelRate = 0.006f;
constexpr float kSaturationInput = 0.45f;
constexpr float kOutputGain = 0.6f;

// The whine of an electric drive: rotor, reduction gears and stator slots, in cycles for each turn of the rotor.
struct MotorOrder {
    float order, gain;
};
constexpr MotorOrder kMotorOrders[] = {{1, 0.3f}, {2, 0.35f}, {4, 0.5f}, {6, 0.22f}, {9, 0.16f}, {16, 0.07f}};

}  // namespace

EngineSynth::EngineSynth(const EngineCharacter& character) : character(character) {
    for (const char bank : character.firingOrder) {
        cylinders.push_back({bank == 'R' ? 1U : 0U, 1 + character.roughness * noise.Next()});
    }
    const std::array lengths = {character.leftPipe, character.rightPipe};
    for (size_t i = 0; i < pipes.size(); ++i) {
        pipes[i].air.resize(static_cast<size_t>(std::max(1.0f, 2 * lengths[i] / kSpeedOfSound * kSampleRate)));
    }
    rumbleCut.Tune(38, 0.7f);
    body.Tune(character.bodyHertz, 1.6f);
    tail.Tune(character.raspHertz, 1.4f);
}

void EngineSynth::Set(const EngineState& state) {
    const std::scoped_lock lock(mutex);
    shared = state;
}

size_t EngineSynth::Read(std::span<float> samples) {
    std::unique_lock lock(mutex);
    const EngineState state = shared;
    lock.unlock();
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % kControlBlock == 0) {
            Steer(state, static_cast<float>(std::min(kControlBlock, samples.size() - i)) * kSampleSeconds);
        }
        const float engine = cabin.Next(cylinders.empty() ? Motor() : Combustion()).low;
        const float wind = air.Next(noise.Next()).low * state.wind;
        samples[i] = kOutputGain * (engine * level.Next(now.level, kLevelRate) + wind);
    }
    return samples.size();
}

void EngineSynth::Steer(const EngineState& state, float seconds) {
    now.revs = std::clamp(state.rpm / std::max(state.maxRpm, kLowestRpm), 0.0f, 1.0f);
    const bool limiting = state.revLimiter && now.revs >= kLimiterFrom && !cylinders.empty();
    limiterPhase = limiting ? std::fmod(limiterPhase + kLimiterHertz * seconds, 1.0f) : 0;
    now.sparkCut = limiting && limiterPhase < kLimiterCutShare;

    const float rpm = std::max(state.rpm * state.pitch, kLowestRpm) * (now.sparkCut ? kLimiterDip : 1);
    now.rpm += (rpm - now.rpm) * kRpmGlide * seconds;
    now.load += (state.load - now.load) * kLoadGlide * seconds;

    // Pulses get sharper with speed and load, which is what turns a murmur into a snarl.
    const float firingHertz = now.rpm / kRpmPerCycleHertz * static_cast<float>(cylinders.size());
    now.pulseRate = OnePole::RateFor(110 + firingHertz * (0.55f + 0.9f * now.load));
    now.drive = 1 + 1.1f * now.load * std::clamp(state.aggressiveness, 0.0f, 3.0f);
    now.level = (0.45f + 0.3f * now.revs + 0.25f * now.load) * (now.sparkCut ? 0.55f : 1);
    if (cylinders.empty()) now.level *= 0.2f + 0.7f * now.revs;

    growl.Tune(character.growlHertz * (0.8f + 0.6f * now.revs), 2.2f);
    cabin.Tune((1500 + 2200 * now.revs + 2400 * now.load) * (state.interior ? 0.8f : 1.3f), 0.6f);
    air.Tune(300 + 900 * state.wind, 0.6f);
}

void EngineSynth::Fire(float lateness) {
    const Cylinder& cylinder = cylinders[nextCylinder];
    nextCylinder = (nextCylinder + 1) % cylinders.size();

    // Combustion is least even at idle.
    float strength = cylinder.strength * (1 + noise.Next() * (0.07f + 0.16f * (1 - now.revs)));
    if (now.sparkCut) strength *= kCutStrength;
    const bool coasting = now.load < 0.15f && now.revs > 0.45f;
    if (coasting && std::abs(noise.Next()) < kCrackleChance) strength *= kCrackleStrength;

    auto& impulse = pipes[cylinder.pipe].impulse;
    impulse[0] += strength * lateness;
    impulse[1] += strength * (1 - lateness);
}

float EngineSynth::Pipe::Next(float pulseRate, float turbulence) {
    const float pulse = fall.Next(rise.Next(impulse[0] / pulseRate, pulseRate), pulseRate);
    impulse = {impulse[1], 0};
    constexpr float kFloor = 1e-9f;  // Keeps an unused pipe from decaying into slow denormal numbers.
    const float pressure = pulse * (1 + turbulence) + kFloor + kPipeReflection * loss.Next(air[position], kPipeLoss);
    air[position] = pressure;
    if (++position == air.size()) position = 0;
    return pressure;
}

float EngineSynth::Combustion() {
    const float step = now.rpm / kRpmPerCycleHertz * static_cast<float>(cylinders.size()) * kSampleSeconds;
    firingPhase += step;
    if (firingPhase >= 1) {
        firingPhase -= 1;
        Fire(std::min(firingPhase / step, 1.0f));
    }
    const float turbulence = noise.Next() * character.rasp * (0.25f + 0.35f * now.load);
    // One bank is nearer the ear, so its uneven beat is heard under the even one of both together.
    const float gas = pipes[0].Next(now.pulseRate, turbulence) + 0.6f * pipes[1].Next(now.pulseRate, turbulence);
    const float exhaust = rumbleCut.Next(gas).high;
    const float voiced = 0.4f * exhaust + 1.3f * body.Next(exhaust).band +
                         (0.9f + 1.3f * now.load) * growl.Next(exhaust).band +
                         (0.5f + 1.3f * now.load) * tail.Next(exhaust).band;
    // Pipes and harmonics drift in and out of tune with the revs; evening the power keeps the colour, not the swell.
    const float even = voiced / std::sqrt(power.Next(voiced * voiced, kPowerRate) + 1e-6f);
    return std::tanh(even * kSaturationInput * now.drive);
}

float EngineSynth::Motor() {
    rotorPhase += now.rpm / 60 * kSampleSeconds;
    if (rotorPhase >= 1) rotorPhase -= 1;
    float whine = 0;
    for (const auto& [order, gain] : kMotorOrders) whine += gain * std::sin(kTurn * rotorPhase * order);
    const float hiss = noise.Next() * character.rasp;
    return 0.7f * whine + 3 * body.Next(hiss).band + growl.Next(hiss).band;
}

}  // namespace zv
