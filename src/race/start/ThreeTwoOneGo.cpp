/*
 * Runs the count as an animation that reports back: PlayAnimaton starts it, and the clip itself
 * calls AfterAnim, which raises the event for waiting code, and DisableAnimator.
 */
#include "race/start/ThreeTwoOneGo.h"

#include "core/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"

namespace zv {

void ThreeTwoOneGo::Bind(Binder& bind) {
    bind.Field("animator", animator);
    bind.Action("AfterAnim", this, &ThreeTwoOneGo::AfterAnim);
    bind.Action("DisableAnimator", this, &ThreeTwoOneGo::DisableAnimator);
    bind.Action<std::string>("PlayClip", PlayClip);
}

void ThreeTwoOneGo::PlayAnimaton() {
    // DisableAnimator leaves it off, so each replay must switch it on first.
    animator->SetEnabled(true);
    animator->SetTrigger("play");
}

void ThreeTwoOneGo::DisableAnimator() {
    animator->SetEnabled(false);
}

}  // namespace zv
