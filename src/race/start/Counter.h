// The race clock: a stopwatch or a countdown, shown as minutes, seconds and sixtieths.
#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace zv {

class Label;

class Counter : public Component {
public:
    enum class mode { stopwatch, timer };

    static inline Ref<Counter> instance;  // The one that woke last.

    void Bind(Binder& bind) override;

    void StartTimer() { timerOn = true; }
    void StopTimer() { timerOn = false; }
    void ResetTimer();  // To 0, or a countdown to its start.
    void SetElapseTime(float seconds);
    void ClockMode(mode newMode);  // Also resets.
    void ClearTimeFinished() { Timefinished.Clear(); }

    mode currentMode = mode::stopwatch;
    float time = 0;      // The reading, in seconds.
    float elapseIn = 0;  // Where a countdown starts.
    bool timerOn = false;

    // Each runs once and then forgets its handlers.
    Event<> Timefinished;             // A running countdown stands at 0.
    Event<> TriggerAtPerticularTime;  // The reading is at least `triggerEventTime`.
    float triggerEventTime = 180;

private:
    void Awake() override;
    void Update() override;
    void UpdateTimerGraphics();

    std::array<Ref<Label>, 6> digits;  // From the tens of minutes down.
};

}  // namespace zv
