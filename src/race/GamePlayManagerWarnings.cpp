// The engine's temperature gauge, tips and slow motion.
#include "core/model/Car.h"
#include "core/shell/GamePlayLog.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race/GamePlayManager.h"

namespace zv {
namespace {

// Shares of the highest temperature.
constexpr float kWarm = 0.6f, kHot = 0.85f, kVeryHot = 0.9f, kBoiling = 0.95f;
constexpr float kToastSeconds = 2, kWarningScale = 0.3f, kWarningSeconds = 3;

// Tested from the hottest down, so each test needs just its lower limit. Exactly 0.95 is still
// plain red. Above it the colour goes from red to white and back every 0.4 seconds.
Color TemperatureColor(float share, float now) {
    constexpr Color kCool{0, 186 / 255.0f, 1}, kOrange{1, 165 / 255.0f, 0};
    constexpr float kFlashRate = 5;
    if (share > kBoiling) return Lerp(Color::red, Color::white, PingPong(now * kFlashRate, 1));
    if (share >= kHot) return Color::red;
    return share >= kWarm ? kOrange : kCool;
}

// The limits belong to the worse colour: exactly 70 is yellow and exactly 30 is red.
Color HealthColor(float health) {
    constexpr float kSound = 70, kWorn = 30;
    if (health > kSound) return Color::black;
    return health > kWorn ? Color::yellow : Color::red;
}

}  // namespace

void GamePlayManager::BindWarnings(Binder& bind) {
    bind.Field("engineTempBarObj", engineTempBarObj);
    bind.Field("engineTempImage", engineTempImage);
    bind.Optional("engineTempPulseParent", engineTempPulseParent);
    bind.Field("engineHealth", engineHealth);
    bind.Field("tipsObject", tipsObject);
    bind.Field("tipsText", tipsText);
}

// Must run before UpdateEngineTemperatureUI, which scales the pulse from the size remembered here.
// The bar stays hidden until GreenLight turns it on.
void GamePlayManager::PrepareEngineGauge() {
    engineTempBarObj->SetActive(false);
    if (!engineTempPulseParent) engineTempPulseParent = engineTempImage->GetNode().Parent();
    engineTempOriginalScale = engineTempPulseParent->LocalScale();
}

void GamePlayManager::UpdateEngineTemperatureUI(float temperaturePercent) {
    const float share = Clamp01(temperaturePercent);
    engineTempImage->SetFillAmount(share);
    engineTempImage->SetColor(TemperatureColor(share, Time::Now()));
    // The exchange stands last so that the flag is set only when the warning is really given.
    // After that, later updates stay quiet while the flag is set.
    if (share >= kHot && !raceEnded && !std::exchange(overHeatNotification, true)) {
        GamePlayLog::instance->LogError("warning", Locale::Text("overheat.warning"), kToastSeconds);
        ShowTip(Locale::Text("overheat.tip"));
        TriggerSlowMotion(kWarningScale, kWarningSeconds);
    }

    const float health = playerCar->car->engineHealth;
    // The text is cut to a whole number but the colour is not: 70.5 reads 70 in black, while
    // exactly 70 is yellow.
    engineHealth->SetText(std::to_string(TruncToInt(health)));
    engineHealth->SetColor(HealthColor(health));

    float pulse = 0;
    if (share > kVeryHot) {
        pulse = highPulseAmount * std::sin(highPulseSpeed * Time::Now());
    } else if (share > kWarm) {
        pulse = normalPulseAmount * std::sin(normalPulseSpeed * Time::Now());
    }
    // Scales from the remembered size, not the current one, so the pulses cannot add up, and a
    // pulse of 0 restores the gauge.
    engineTempPulseParent->SetLocalScale(engineTempOriginalScale * (1 + pulse));
}

void GamePlayManager::ShowTip(const std::string& text) {
    // Switching off first makes the object activate afresh even if an earlier tip is still
    // showing.
    tipsObject->SetActive(false);
    tipsObject->SetActive(true);
    tipsText->SetText(text);
}

void GamePlayManager::TriggerSlowMotion(float slowScale, float duration) {
    // A scale of 0 means the game is paused, and slow motion would set it running again.
    if (raceEnded || IsLeaving() || Time::Scale() == 0) return;
    RestartTask(slowMotionCoroutine, SlowMotionRoutine(slowScale, duration));
}

Task GamePlayManager::SlowMotionRoutine(float slowScale, float duration) {
    // Ends a slow motion still in force before the speeds are saved; otherwise 0.3 would be
    // remembered as the normal speed and kept afterwards.
    EndSlowMotion();
    slowMotion = SlowMotion{slowScale, Time::Scale(), Time::FixedStep()};
    Time::SetScale(slowScale);
    Time::SetFixedStep(slowScale * Time::FixedStep());  // As many steps a real second as before, so it stays smooth.
    // Waits in real time: at a scale of 0.3, three seconds of game time would last ten.
    co_await RealSeconds(duration);
    EndSlowMotion();
}

void GamePlayManager::EndSlowMotion() {
    if (!slowMotion) return;
    // A pause or the result may have set a speed of its own since.
    if (Time::Scale() == slowMotion->scale) Time::SetScale(slowMotion->scaleBefore);
    // The physics step goes back even when the scale was left alone. Resetting the record then
    // makes a second call do nothing.
    Time::SetFixedStep(slowMotion->fixedStepBefore);
    slowMotion.reset();
}

}  // namespace zv
