#pragma once

#include <array>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/Filters.h"
#include "engine/audio/SampleStream.h"

namespace zv {

// What makes one kind of engine sound unlike another.
struct EngineCharacter {
    // One letter a cylinder, in firing order: the exhaust pipe it feeds, L or R. Empty for an electric motor.
    std::string firingOrder = "LLLL";
    float leftPipe = 1.6f;  // Metres. Unequal pipes make the burble of a V engine.
    float rightPipe = 2.1f;
    float bodyHertz = 140;  // The resonances of the silencer, the intake and the tail pipe.
    float growlHertz = 520;
    float raspHertz = 1900;
    float rasp = 0.5f;       // Gas noise in each pulse, 0 to 1.
    float roughness = 0.2f;  // How unlike the cylinders are, 0 to 1.
};

// What the engine is doing now.
struct EngineState {
    float rpm = 1000;
    float maxRpm = 7000;
    float load = 0;  // 0 coasting to 1 pulling hard.
    float pitch = 1;
    float aggressiveness = 1;
    float wind = 0;  // Loudness, 0 to 1.
    bool revLimiter = false;
    bool interior = false;
};

// Makes the sound of an engine: each firing is a pressure pulse that rings through a pipe and the silencer.
class EngineSynth : public SampleStream {
public:
    explicit EngineSynth(const EngineCharacter& character);

    void Set(const EngineState& state);  // Safe while another thread reads.

    int Channels() const override { return 1; }
    int Rate() const override { return kSampleRate; }
    size_t Read(std::span<float> samples) override;

private:
    struct Cylinder {
        size_t pipe;
        float strength;
    };

    // A tube with an open end, which sends each pulse back inverted and duller.
    struct Pipe {
        float Next(float pulseRate, float turbulence);

        std::vector<float> air;
        size_t position = 0;
        std::array<float, 2> impulse{};  // For this sample and the next: firings fall between samples.
        OnePole rise, fall, loss;
    };

    // Worked out from the state once for each short block.
    struct Controls {
        float rpm = 0;
        float load = 0;
        float revs = 0;  // Share of the maximum engine speed.
        float pulseRate = 0;
        float drive = 1;
        float level = 0;
        bool sparkCut = false;
    };

    void Steer(const EngineState& state, float seconds);
    void Fire(float lateness);
    float Combustion();
    float Motor();

    EngineCharacter character;
    std::mutex mutex;
    EngineState shared;

    Controls now;
    std::vector<Cylinder> cylinders;
    size_t nextCylinder = 0;
    float firingPhase = 0;
    float limiterPhase = 0;
    float rotorPhase = 0;
    std::array<Pipe, 2> pipes;
    WhiteNoise noise;
    Resonator rumbleCut, body, growl, tail, cabin, air;
    OnePole power{1}, level;
};

}  // namespace zv
