/*
 * Binds two actions by name, for animation events to call. Awake looks for the animator on this
 * same node, so one must be there before either action runs.
 */
#include "race/effects/AnimatorDisable.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"

namespace zv {

void AnimatorDisable::Bind(Binder& bind) {
    bind.Action("AnimatorDisableFunction", this, &AnimatorDisable::AnimatorDisableFunction);
    bind.Action("DeactivateObject", this, &AnimatorDisable::DeactivateObject);
}

void AnimatorDisable::Awake() {
    animatorComponent = GetNode().Get<Animator>();
}

void AnimatorDisable::AnimatorDisableFunction() {
    animatorComponent->SetEnabled(false);
}

void AnimatorDisable::DeactivateObject() {
    animatorComponent->GetNode().SetActive(false);
}

}  // namespace zv
