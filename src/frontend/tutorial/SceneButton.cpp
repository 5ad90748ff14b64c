/*
 * Gives a tutorial step control over one scene control and the glow beside it. TutorialState sets
 * enableGlow first, then calls ButtonIntractable and SetActive, and both pass their state on to
 * the glow through FollowWithGlow.
 */
#include "frontend/tutorial/SceneButton.h"

#include "core/EventsButton.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "frontend/tutorial/Tutorial.h"

namespace zv {
namespace {

// A control's glow is the sibling just before it, named "SelectedGlow" or "SelectedGlow 2".
Ref<Animator> GlowOf(const Node& control) {
    const int index = control.SiblingIndex();
    if (index == 0) return {};
    const Node& before = control.Above()->Child(index - 1);
    // Only the part before the first space counts, so "SelectedGlow 2" matches; a name without a
    // space is compared whole.
    const bool isGlow = before.name.substr(0, before.name.find(' ')) == "SelectedGlow";
    return isGlow ? before.Get<Animator>() : nullptr;
}

}  // namespace

SceneButton::SceneButton(std::string name, Node& control, Action clickAction, Action frameAction)
    : buttonName(std::move(name)),
      buttonObj(&control),
      btn(control.GetInChildren<EventsButton>()),
      glowAnim(GlowOf(control)),
      FrameUpdateAct(std::move(frameAction)),
      initialEnabled(control.ActiveSelf()) {
    // The handler keeps this object's address, so the object must not move. Tutorial holds its
    // controls in a deque, which leaves them in place as it grows.
    if (btn && clickAction) btn->Clicked.Add(this, [this, clickAction] { clickAction(*this); });
    ButtonIntractable(false);
}

void SceneButton::SetActive(bool on) {
    buttonObj->SetActive(on);
    FollowWithGlow(on);
}

// An input action is worked only through its button, so this turns its key off too.
void SceneButton::ButtonIntractable(bool on) {
    if (!btn) return Log::Error("[Tutorial] Button reference is NULL");
    btn->SetInteractable(on);
    FollowWithGlow(on && buttonObj->ActiveSelf());
}

void SceneButton::FollowWithGlow(bool on) {
    // A control that is not highlighted keeps its glow as it is here; TutorialState::Apply
    // switches that one off itself.
    if (!enableGlow) return;
    on ? EnableGlow() : DisableGlow();
}

void SceneButton::EnableGlow() {
    if (!glowAnim) return;
    glowAnim->GetNode().SetActive(true);
    glowAnim->SetBool("glow", true);
}

void SceneButton::DisableGlow() {
    if (!glowAnim) return;
    glowAnim->SetBool("glow", false);
    glowAnim->GetNode().SetActive(false);
}

void SceneButton::FrameUpdate(float /*time*/) {
    if (FrameUpdateAct) FrameUpdateAct(*this);
}

void SceneButton::SelfDestroy() {
    // The clock event must drop this object before its control goes, or the next tick would run
    // the frame action on a destroyed node.
    Tutorial::instance->FrameUpdate.RemoveAll(this);
    if (buttonObj) buttonObj->Destroy();
    if (glowAnim) glowAnim->GetNode().Destroy();
}

}  // namespace zv
