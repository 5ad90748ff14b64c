// What the player's car tells its dashboard, every frame.
#pragma once

#include <string>

namespace zv {

struct HudReadings {
    float engineRpm = 0, maxEngineRPM = 0;
    float speedValue = 0;     // Km/h.
    std::string currentGear;  // "N", "-" during a shift, or the gear's number.
    float perfectshift = 0;   // 0..1: how near the best moment to shift was in the previous frame.

    bool accelerator = false;
    bool launchControl = false;  // The car's launch flag of this frame.
    bool islaunching = false;    // The player holds launch control.
    bool gearChanged = false;    // Since the previous frame.
    bool lastgear = false;
    bool cannotPull = false;  // The engine idles in a gear too high for the speed: shift down.
    bool nos = false;        // The nitrous button is held.
    bool nosFilled = false;  // Nitrous is firing.

    bool rpmLimitHit = false, engineIndicatorLight = false, frontIncicatorLight = false;  // Reserved.
};

}  // namespace zv
