/*
 * Runs an endless task that flashes two lamps in turn, each flash shrinking and fading from its
 * maximum to its minimum. Awake must record the base scales before OnEnable uses them, because
 * Fade overwrites the scales of the nodes.
 */
#include "cars/SirenLightAnimator.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"

namespace zv {

void SirenLightAnimator::Bind(Binder& bind) {
    bind.Field("redLight", redLight);
    bind.Field("blueLight", blueLight);
    bind.Field("minScale", minScale);
    bind.Field("maxScale", maxScale);
    bind.Field("minAlpha", minAlpha);
    bind.Field("maxAlpha", maxAlpha);
    bind.Field("flashDuration", flashDuration);
    bind.Field("pauseDuration", pauseDuration);
}

void SirenLightAnimator::Awake() {
    redBaseScale = redLight->GetNode().LocalScale();
    blueBaseScale = blueLight->GetNode().LocalScale();
}

void SirenLightAnimator::OnEnable() {
    // A flash cut short may have left blue lit, and the new task starts with red.
    Fade(*blueLight, blueBaseScale, 1);
    RestartTask(flashing, FlashRoutine());
}

Task SirenLightAnimator::FlashRoutine() {
    for (bool red = true;; red = !red) {
        const Ref<SpriteRenderer> lamp = red ? redLight : blueLight;
        const Vec3 baseScale = red ? redBaseScale : blueBaseScale;
        co_await Flash(lamp, baseScale);
        co_await Flash(lamp, baseScale);
        // With the default times a lamp's turn lasts about 0.4 seconds: two flashes of 0.15 and
        // this pause.
        co_await Seconds(pauseDuration);
    }
}

Task SirenLightAnimator::Flash(Ref<SpriteRenderer> lamp, Vec3 baseScale) {
    for (float timer = 0; timer < flashDuration;) {
        timer += Time::Delta();
        Fade(*lamp, baseScale, timer / flashDuration);
        co_await NextFrame();
    }
    // Frames seldom end exactly on the duration, so the lamp is set to its resting look here. A
    // duration of zero comes straight to this line.
    Fade(*lamp, baseScale, 1);
}

void SirenLightAnimator::Fade(SpriteRenderer& lamp, Vec3 baseScale, float progress) const {
    lamp.color.a = Lerp(maxAlpha, minAlpha, progress);
    lamp.GetNode().SetLocalScale(baseScale * Lerp(maxScale, minScale, progress));
}

}  // namespace zv
