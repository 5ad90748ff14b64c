// The sound of a car's engine, synthesised while its node is active. Its owner sets the inputs every frame.
#pragma once

#include <memory>

#include "engine/audio/EngineSynth.h"
#include "engine/scene/Component.h"

namespace zv {

class Voice;

class EngineSound : public Component {
public:
    static constexpr float kFullRoadSpeed = 250;

    void Bind(Binder& bind) override;

    float masterVolume = 1;
    float windVolume = 0;
    bool interior = false;
    bool revLimiter = false;  // Whether the ignition stutters at the maximum engine speed.
    float maxRpm = 7000;
    float pitchMultiplier = 1;
    float aggressiveness = 1;  // How much it snarls under load.
    float rpm = 1000;
    float roadSpeed = 0;  // 0 to `kFullRoadSpeed`; the wind rises with it.

private:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void Steer(float load);

    EngineCharacter character;
    float level = 1;  // Balances this kind of engine against the other sounds.
    float lastRpm = 0;
    float trend = 0;  // Rpm a second, smoothed.
    std::shared_ptr<EngineSynth> synth;
    std::weak_ptr<Voice> voice;
};

}  // namespace zv
