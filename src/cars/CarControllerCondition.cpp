// The engine's condition: heat, damage, stutter and smoke.
#include "cars/CarController.h"
#include "cars/DrivingRules.h"
#include "cars/RaceLink.h"
#include "core/model/Car.h"
#include "core/shell/GamePlayLog.h"
#include "engine/base/Random.h"
#include "engine/locale/Locale.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"

namespace zv {
namespace {

constexpr float kWornHealth = 70;  // Below it the engine stutters; opponents and police never fall below it.
constexpr float kSmokingHealth = 20, kBillowingHealth = 10;
constexpr float kSmokeSeconds = 3.8f, kBillowSeconds = 4.8f;
constexpr float kPoliceSmokeDrift = -50;  // Units a second, near top speed.
constexpr Vec2 kPoliceSmokeSpeeds{0.05f, 0.8f};  // The shares of top speed over which that drift builds up.
constexpr float kBackfireRevs = 0.98f;    // Of the limit.
constexpr float kOverheatEscalation = 1.2f;
constexpr float kWarningSeconds = 2, kWarningTimeScale = 0.3f, kSlowMotionSeconds = 3;

// From a sound engine to a wrecked one.
constexpr Vec2 kStutterChance{0.05f, 0.7f}, kStutterDip{0.1f, 0.3f};
constexpr Vec2 kStutterEvery{10, 1.2f}, kStutterSeconds{0.2f, 0.5f};

}  // namespace

void CarController::UpdateEngineCondition() {
    const bool isRacer = isActivePlayer || isenemy;
    if (!(isRacer || isPolice) || !RaceLink::IsRacing()) return;
    if (isRacer) {
        HandleEngineStutter();
        HandleEngineSmoke();
    }
    UpdateEngineTemperatureDamage();
}

void CarController::HandleEngineStutter() {
    if (car->engineHealth >= kWornHealth || isEngineStuttering || Time::Now() <= nextStutterTime) return;
    const float damage = Clamp01(1 - car->engineHealth / 100);
    if (Random::Value() < Lerp(kStutterChance.x, kStutterChance.y, damage * damage)) StartTask(EngineStutter());
    nextStutterTime = Time::Now() + Lerp(kStutterEvery.x, kStutterEvery.y, damage * std::sqrt(damage));
}

// Tasks run after the frame's engine step, so the dip wins for as long as it lasts. A change of gear ends it: the old
// revs in a taller gear would be a burst of speed.
Task CarController::EngineStutter() {
    isEngineStuttering = true;
    const float damage = 1 - car->engineHealth / 100;
    const float seconds = Lerp(kStutterSeconds.x, kStutterSeconds.y, damage);
    const float start = engineRPM, bottom = start * (1 - Lerp(kStutterDip.x, kStutterDip.y, damage));
    const int gear = currentGear;
    for (float elapsed = 0; elapsed < seconds && currentGear == gear;) {
        elapsed += Time::Delta();
        engineRPM = Lerp(start, bottom, std::sin(elapsed / seconds * kPi));
        co_await NextFrame();
    }
    isEngineStuttering = false;
}

void CarController::HandleEngineSmoke() {
    if (!smokeDust) return;
    smokeDust->emitting = car->engineHealth < kSmokingHealth;
    if (!smokeDust->emitting) return smokeDust->Stop();
    smokeDust->startLifetime = car->engineHealth < kBillowingHealth ? kBillowSeconds : kSmokeSeconds;
    smokeDust->Play();
}

void CarController::UpdatePoliceSmokeBySpeed() {
    if (!isPolice || !smokeDust) return;
    const Vec2 driftKmph = kPoliceSmokeSpeeds * car->topspeed;
    smokeDust->velocity.x = kPoliceSmokeDrift * InverseLerp(driftKmph.x, driftKmph.y, carSpeedInKmph);
}

void CarController::UpdateEngineTemperatureDamage() {
    const float dt = Time::Delta();
    const DrivingRules::EngineHeat heat = DrivingRules::HeatFactors(*car, carSpeedInKmph);
    const float revs = engineRPM / MaxRpm();
    if (revs > kBackfireRevs) Flamethrower();

    const float change = revs > heatRPMThreshold && accelerator
                             ? heat.heating * InverseLerp(heatRPMThreshold, 1, revs) * engineHeatRate
                             : -heat.cooling * engineCoolingRate;
    engineTemperature = Clamp(engineTemperature + change * dt, 0, heat.ceiling * maxEngineTemperature);
    engineOverheated = engineTemperature >= maxEngineTemperature;
    if (isActivePlayer) RaceLink::ShowEngineTemperature(engineTemperature / maxEngineTemperature);

    engineOverheatTimer = engineOverheated ? engineOverheatTimer + dt : 0;
    if (!engineOverheated) return;
    const float loss = heat.damage * engineConditionLossAmount * std::pow(engineOverheatTimer + 1, kOverheatEscalation);
    car->engineHealth = Clamp(car->engineHealth - loss * dt, isenemy || isPolice ? kWornHealth : 0, 100);
    if (isActivePlayer && car->engineHealth < kWornHealth) WarnOfEngineDamage();
}

void CarController::WarnOfEngineDamage() {
    if (std::exchange(engineDamageNotification, true)) return;
    GamePlayLog::instance->LogError("warning", Locale::Text("engine-damaged"), kWarningSeconds);
    RaceLink::ShowTip(Locale::Text("engine-damaged-tip"));
    RaceLink::SlowMotion(kWarningTimeScale, kSlowMotionSeconds);
}

}  // namespace zv
