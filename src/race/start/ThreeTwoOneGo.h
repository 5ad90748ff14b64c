// The count of three that starts a touge or a delivery.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

class Animator;

class ThreeTwoOneGo : public Component {
public:
    void Bind(Binder& bind) override;

    void PlayAnimaton();
    Event<> afterThreeTwoOneGoAct;

    // Called by the animation.
    void AfterAnim() { afterThreeTwoOneGoAct(); }
    void DisableAnimator();

private:
    Ref<Animator> animator;
};

}  // namespace zv
