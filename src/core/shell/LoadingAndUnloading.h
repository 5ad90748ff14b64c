// The loading curtain, which closes over one scene or page and opens over the next. It takes all touches meanwhile.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

class Animator;

class LoadingAndUnloading : public Component {
public:
    static inline Ref<LoadingAndUnloading> instance;

    void Bind(Binder& bind) override;

    // Closes it. With `reopen` it opens by itself afterwards, to hide a change within the scene.
    void Unload(bool reopen = false);
    void Load();  // Opens it.

    // Each runs once, when the curtain has closed or opened, and then forgets its handlers.
    Event<> UnloadingFinished, LoadingFinished;

    // Called by the animation.
    void UnloadingAnimationFinsished();
    void LoadingAnimationFinished();
    void AnimatorDisable();
    void SetPlayerAvathar() {}

private:
    void Awake() override;

    Ref<Animator> animator;
};

}  // namespace zv
