// The state behind `Time` and `WallClock`. For the engine only.
#pragma once

#include "engine/Runtime.h"

namespace zv {

struct Clock : System {
    void BeginFrame(float realSeconds);
    // Uses up one fixed step of the game time that has passed, if there is that much.
    bool TakeFixedStep();
    float StepFraction() const;  // How far this frame lies between the last fixed step and the next, 0..1.

    // Totals are doubles, so that a long session does not lose its milliseconds.
    double now = 0, realNow = 0, sceneLoadedAt = 0, unstepped = 0;
    double wallOffset = 0;  // Seconds added to the wall clock.
    float delta = 0, realDelta = 0, scale = 1, fixedStep = 0.02f;
    int frame = 0;
    bool inFixedStep = false;
};

}  // namespace zv
