/*
 * Advances one reading up or down each frame while the clock runs, and writes it to six separate
 * digit labels. The mode decides the direction and what a reset returns to, so a countdown needs
 * both ClockMode and SetElapseTime before StartTimer.
 */
#include "race/start/Counter.h"

#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"

namespace zv {

void Counter::Bind(Binder& bind) {
    bind.Field("digits", digits);
    bind.Field("triggerEventTime", triggerEventTime);
}

void Counter::Awake() {
    instance = this;
}

void Counter::ResetTimer() {
    time = currentMode == mode::timer ? elapseIn : 0;
    UpdateTimerGraphics();
}

void Counter::SetElapseTime(float seconds) {
    time = elapseIn = seconds;
    UpdateTimerGraphics();
}

void Counter::ClockMode(mode newMode) {
    currentMode = newMode;
    ResetTimer();
}

void Counter::Update() {
    if (timerOn) {
        const bool countsDown = currentMode == mode::timer;
        // The floor makes a countdown land on exactly 0, which the equality test below relies on.
        time = std::max(0.0f, time + (countsDown ? -Time::Delta() : Time::Delta()));
        if (countsDown && time == 0) Timefinished.RaiseOnce();
        UpdateTimerGraphics();
    }
    // Tested even while the clock is stopped. A countdown set to 180 or more meets the default
    // threshold at once.
    if (triggerEventTime <= time) TriggerAtPerticularTime.RaiseOnce();
}

void Counter::UpdateTimerGraphics() {
    const int seconds = TruncToInt(time);
    // A reading of 65.5 leaves half a second, or 30 sixtieths, and is shown as 01 05 30. Minutes
    // wrap to 0 after 59.
    const int sixtieths = TruncToInt((time - float(seconds)) * 60);
    const std::string reading = fmt::format("{:02}{:02}{:02}", seconds / 60 % 60, seconds % 60, sixtieths);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        digits[i]->SetText({reading[i]});
        digits[i]->SetAlign(reading[i] == '1' ? TextAlign::Right : TextAlign::Center);
    }
}

}  // namespace zv
