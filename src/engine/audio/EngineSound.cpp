#include "engine/audio/EngineSound.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"

namespace zv {

namespace {

constexpr float kTrendGlide = 25;       // Per second.
constexpr float kCoastingTrend = -250;  // Rpm a second.
constexpr float kPullingTrend = 120;
constexpr float kIdleRevs = 0.2f;  // Shares of the maximum engine speed.
constexpr float kWorkingRevs = 0.9f;

// The throttle is judged from the needle: rising revs pull, falling ones coast, steady ones work the harder the higher.
float LoadOf(float trend, float revs) {
    const float steady = InverseLerp(kIdleRevs, kWorkingRevs, revs);
    return trend < 0 ? Lerp(steady, 0, trend / kCoastingTrend) : Lerp(steady, 1, trend / kPullingTrend);
}

}  // namespace

void EngineSound::Bind(Binder& bind) {
    bind.Field("firingOrder", character.firingOrder);
    bind.Field("leftPipe", character.leftPipe);
    bind.Field("rightPipe", character.rightPipe);
    bind.Field("bodyHertz", character.bodyHertz);
    bind.Field("growlHertz", character.growlHertz);
    bind.Field("raspHertz", character.raspHertz);
    bind.Field("rasp", character.rasp);
    bind.Field("roughness", character.roughness);
    bind.Field("level", level);
}

void EngineSound::OnEnable() {
    synth = std::make_shared<EngineSynth>(character);
    lastRpm = rpm;
    trend = 0;
}

// The voice starts here and not on waking, so that it is never heard before its owner has set the inputs.
void EngineSound::LateUpdate() {
    if (const float dt = Time::Delta(); dt > 0) trend = Lerp(trend, (rpm - lastRpm) / dt, kTrendGlide * dt);
    lastRpm = rpm;
    Steer(LoadOf(trend, rpm / std::max(maxRpm, 1.0f)));
    if (!voice.expired()) return;
    voice = AudioSystem::Current().Play(synth, [this] { return SoundMix{.gain = Clamp01(masterVolume) * level}; });
}

void EngineSound::OnDisable() {
    if (const auto sounding = std::exchange(voice, {}).lock()) sounding->Stop();
}

void EngineSound::Steer(float load) {
    synth->Set({.rpm = rpm,
                .maxRpm = maxRpm,
                .load = load,
                .pitch = pitchMultiplier,
                .aggressiveness = aggressiveness,
                .wind = windVolume * Clamp01(roadSpeed / kFullRoadSpeed),
                .revLimiter = revLimiter,
                .interior = interior});
}

}  // namespace zv
