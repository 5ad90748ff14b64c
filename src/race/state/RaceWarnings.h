// The engine's temperature gauge, and the tip and slow motion that go with a warning.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace zv {

class Image;
class Label;

struct RaceWarnings {
    struct SlowMotion {
        float scale = 1;
        float scaleBefore = 1, fixedStepBefore = 0;
    };

    Ref<Node> engineTempBarObj;
    Ref<Image> engineTempImage;
    Ref<Label> engineHealth;
    bool overHeatNotification = false;  // The player is warned once a race.

    // A hot gauge pulses.
    Ref<Node> engineTempPulseParent;
    Vec3 engineTempOriginalScale{1};
    float normalPulseSpeed = 3, normalPulseAmount = 0.06f;
    float highPulseSpeed = 6, highPulseAmount = 0.12f;

    Ref<Node> tipsObject;  // Fades by itself whenever it is activated.
    Ref<Label> tipsText;

    std::optional<SlowMotion> slowMotion;
    TaskHandle slowMotionCoroutine;
};

}  // namespace zv
