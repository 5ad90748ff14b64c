/*
 * Enabling the node makes the group opaque and restarts a task that waits, lowers the alpha in
 * real time and may then switch the node off.
 */
#include "race/hud/AudioFadeOnStop.h"

#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace zv {

void AudioFadeOnStop::Bind(Binder& bind) {
    bind.Field("delayBeforeFade", delayBeforeFade);
    bind.Field("fadeDuration", fadeDuration);
    bind.Field("disableAfterFade", disableAfterFade);
}

void AudioFadeOnStop::Awake() {
    canvasGroup = GetNode().Get<CanvasGroup>();
}

void AudioFadeOnStop::OnEnable() {
    canvasGroup->SetAlpha(1);
    isFading = false;
    RestartTask(fading, FadeLater());
}

Task AudioFadeOnStop::FadeLater() {
    co_await RealSeconds(delayBeforeFade);
    isFading = true;
    const float from = canvasGroup->Alpha();
    for (float elapsed = 0; elapsed < fadeDuration; elapsed += Time::RealDelta()) {
        // With a fade of 0.5 seconds and a start of 1, the alpha is 0.8 after 0.1 seconds.
        canvasGroup->SetAlpha(Lerp(from, 0, elapsed / fadeDuration));
        co_await NextFrame();
    }
    // The loop stops short of a full share, and a zero duration skips it, so the last step to zero
    // is made here.
    canvasGroup->SetAlpha(0);
    isFading = false;
    if (disableAfterFade) GetNode().SetActive(false);
}

}  // namespace zv
