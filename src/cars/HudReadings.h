// What the dashboard shows of a car in one frame.
#pragma once

#include <string>

namespace zv {

struct HudReadings {
    float engineRpm = 0, maxEngineRPM = 0;
    float speedValue = 0;     // Km/h.
    std::string currentGear;  // "N", "-" during a shift, or the gear's number.
    bool gearChanged = false, lastgear = false;
    float perfectshift = 0;  // The grade that a shift would have earned in the previous frame, 0..1.

    bool accelerator = false;
    bool islaunching = false;    // Launch control is held,
    bool launchControl = false;  // or was let go in this frame.
    bool nos = false;            // The nitrous button is held,
    bool nosFilled = false;      // and the nitrous burns.

    bool rpmLimitHit = false, engineIndicatorLight = false, frontIncicatorLight = false;  // Not driven.
};

}  // namespace zv
