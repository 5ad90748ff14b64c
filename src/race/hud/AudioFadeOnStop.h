// A group of widgets that shows for a while whenever it is enabled, and then fades out.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

class CanvasGroup;

class AudioFadeOnStop : public Component {
public:
    void Bind(Binder& bind) override;

    bool isFading = false;

private:
    void Awake() override;
    void OnEnable() override;
    Task FadeLater();

    Ref<CanvasGroup> canvasGroup;                    // On the same node.
    float delayBeforeFade = 4, fadeDuration = 0.5f;  // Real seconds.
    bool disableAfterFade = true;
    TaskHandle fading;
};

}  // namespace zv
