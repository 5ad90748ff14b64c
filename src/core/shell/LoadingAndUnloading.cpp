/*
 * Drives the curtain through two animator triggers and turns the ends of its animations into
 * events. `Unload` raises `loadingScreen` and starts the closing; the animation then calls back,
 * and the handlers waiting on `UnloadingFinished` run, `Load` among them if `reopen` was given.
 * `Load` lowers the flag and starts the opening, whose end runs `LoadingFinished` in the same way.
 * A handler must therefore be added before the animation ends, and added again for each use.
 */
#include "core/shell/LoadingAndUnloading.h"

#include "core/shell/Persistent.h"
#include "core/state/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"

namespace zv {
namespace {

// Must match the state's name in the animator, or `AnimatorDisable` would go on asking without
// end.
constexpr char kIdleState[] = "New State";
constexpr float kIdleCheckSeconds = 1;

// What a handler subscribes meanwhile is forgotten too.
void RunAndForget(Event<>& event) {
    event();
    event.Clear();
}

}  // namespace

void LoadingAndUnloading::Bind(Binder& bind) {
    bind.Field("animator", animator);
    bind.Action("Unload", this, &LoadingAndUnloading::Unload);
    bind.Action("UnloadingAnimationFinsished", this, &LoadingAndUnloading::UnloadingAnimationFinsished);
    bind.Action("LoadingAnimationFinished", this, &LoadingAndUnloading::LoadingAnimationFinished);
    bind.Action("AnimatorDisable", this, &LoadingAndUnloading::AnimatorDisable);
    bind.Action("SetPlayerAvathar", this, &LoadingAndUnloading::SetPlayerAvathar);
}

void LoadingAndUnloading::Awake() {
    animator->SetEnabled(true);
    KeepFirst(instance, this);
}

void LoadingAndUnloading::Unload(bool reopen) {
    GameData::gameData->loadingScreen = true;
    animator->ResetTrigger("load");  // One left over would open the curtain again as soon as it had closed.
    animator->SetTrigger("unload");
    // Holds for this closing only, since the event is cleared once it has run.
    if (reopen) UnloadingFinished.Add(this, &LoadingAndUnloading::Load);
}

void LoadingAndUnloading::Load() {
    animator->SetTrigger("load");
    // The flag falls when the opening starts, not when it ends.
    GameData::gameData->loadingScreen = false;
}

void LoadingAndUnloading::UnloadingAnimationFinsished() {
    RunAndForget(UnloadingFinished);
}

void LoadingAndUnloading::LoadingAnimationFinished() {
    RunAndForget(LoadingFinished);
}

// Polls until the animator is idle: if that happens 2.5 seconds after the first call, the checks
// at 0, 1 and 2 seconds fail and the one at 3 switches it off.
void LoadingAndUnloading::AnimatorDisable() {
    if (animator->IsInState(kIdleState)) {
        animator->SetEnabled(false);
    } else {
        Invoke("AnimatorDisable", kIdleCheckSeconds, [this] { AnimatorDisable(); });
    }
}

}  // namespace zv
