// A car's gear list. Entry 0 is neutral; the last entry's speed is the car's base top speed.
#pragma once

#include <cstdint>
#include <vector>

namespace zv {

struct Gears {
    struct Gear {
        std::uint8_t gear = 0;
        float torque = 0;             // Drive force in this gear.
        float speed = 0;              // Km/h at the rev limit.
        bool perfectshifted = false;  // This race has already graded a shift into this gear.
        float gearTweak = 0;          // The player's ratio tweak.

        bool operator==(const Gear&) const = default;
    };

    // Stretches every speed so that the last gear reaches `topSpeed` km/h.
    void ScaleTo(float topSpeed) {
        const float last = gears.back().speed;
        for (Gear& gear : gears) gear.speed = gear.speed / last * topSpeed;
    }

    bool operator==(const Gears&) const = default;

    std::vector<Gear> gears;
};

}  // namespace zv
