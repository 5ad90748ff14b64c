// Lets an animation switch off its own animator, or the whole node, from an event.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

class Animator;

class AnimatorDisable : public Component {
public:
    void Bind(Binder& bind) override;
    void AnimatorDisableFunction();
    void DeactivateObject();

private:
    void Awake() override;

    Ref<Animator> animatorComponent;
};

}  // namespace zv
