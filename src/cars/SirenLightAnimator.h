// Flashes a police car's lamps: twice red, twice blue, and again.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

class SpriteRenderer;

class SirenLightAnimator : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void Awake() override;
    void OnEnable() override;
    Task FlashRoutine();
    Task Flash(Ref<SpriteRenderer> lamp, Vec3 baseScale);
    void Fade(SpriteRenderer& lamp, Vec3 baseScale, float progress) const;

    Ref<SpriteRenderer> redLight, blueLight;
    Vec3 redBaseScale{1}, blueBaseScale{1};
    float minScale = 1, maxScale = 1.1f;
    float minAlpha = 0, maxAlpha = 1;
    float flashDuration = 0.15f, pauseDuration = 0.1f;  // Seconds.
    TaskHandle flashing;
};

}  // namespace zv
