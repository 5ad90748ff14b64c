// The step machine; the scripts that it plays are in the files beside this one.
#include "frontend/tutorial/Tutorial.h"

#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/Persistent.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace zv {

void Tutorial::Bind(Binder& bind) {
    bind.Field("animator", animator);
    bind.Field("instruction", instruction);
    bind.Field("TextBox", TextBox);
    bind.Field("Holder", Holder);
    bind.Field("nextbutton", nextbutton);
    bind.Field("newbiePopUp", newbiePopUp);
    bind.Field("whileBurnoutPopUp", whileBurnoutPopUp);
    bind.Field("afterBurnoutPopUp", afterBurnoutPopUp);
    bind.Field("dealershipPopUp", dealershipPopUp);
    bind.Action("Next", this, &Tutorial::Next);
}

void Tutorial::Awake() {
    animator->SetEnabled(false);
    tme = 0;
    if (!KeepFirst(instance, this)) return;
    isOpen = false;
    Scenes::Loaded().Add(this, &Tutorial::ClosePannel);  // A line ends with the scene of its speaker.
}

// A line waits while the game is paused: what follows it sets the speed, and would let the race run on. It also
// waits behind the pop-up that would hide it.
void Tutorial::Update() {
    tme += Time::RealDelta();
    StandBesideSpeakers();
    if (Time::Scale() > 0 && !dealershipPopUp->ActiveSelf()) FrameUpdate(tme);
}

void Tutorial::SetSceneButtons(const NamedControls& controls, const ControlActions& clickActions,
                               const ControlActions& frameActions) {
    sceneButtons.clear();
    for (const auto& [name, control] : controls) {
        sceneButtons.emplace_back(name, *control, ActionFor(clickActions, name), ActionFor(frameActions, name));
    }
}

SceneButton* Tutorial::FindButton(const std::string& name) {
    const auto found = std::ranges::find(sceneButtons, name, &SceneButton::buttonName);
    return found != sceneButtons.end() ? &*found : nullptr;
}

void Tutorial::DestroyAllObjects() {
    for (SceneButton& control : sceneButtons) control.SelfDestroy();
    sceneButtons.clear();
}

void Tutorial::SetSteps(std::vector<TutorialStep> steps) {
    GetNode().SetActive(true);  // The menu hides the coach after the main lessons, but fines and deliveries come later.
    tutorialStates.clear();
    currentState = 0;
    for (TutorialStep& step : steps) tutorialStates.emplace_back(std::move(step));
}

void Tutorial::PlayWhenCurtainOpens() {
    LoadingAndUnloading::instance->LoadingFinished.Add(this, &Tutorial::PlayFirstStep);
}

void Tutorial::Next(int next) {
    const int target = next == kFollowingStep ? currentState + 1 : next;
    if (target >= 0 && target < std::ssize(tutorialStates)) {
        currentState = target;
        tutorialStates[target].Play();
    } else if (next == kFollowingStep) {
        ClosePannel();
    }
}

void Tutorial::OpenPannel() {
    isOpen = true;
    animator->SetEnabled(true);
    animator->SetBool("PannelOpen", true);
}

void Tutorial::ClosePannel() {
    isOpen = false;
    animator->SetBool("PannelOpen", false);
    animator->SetBool("openText", false);  // The next opening must not flash this line.
    ShowPortrait(TutorialStep::kNobody);
}

void Tutorial::ShowPortrait(int index) {
    Node* portraits = Scenes::FindWithTag("TutObject");
    speakers = nullptr;
    if (!portraits) return;
    for (int i = 0; i < portraits->ChildCount(); ++i) portraits->Child(i).SetActive(i == index);
    if (index == TutorialStep::kNobody) return;
    speakers = portraits;
    StandBesideSpeakers();
}

// Each scene puts its speakers clear of its own displays, and the box goes with them, anchors and all.
void Tutorial::StandBesideSpeakers() {
    if (!speakers) return;
    Node& box = *TextBox->Parent();
    const RectTransform* place = speakers->Peek<RectTransform>();
    if (RectTransform* own = box.Peek<RectTransform>(); place && own) {
        own->SetAnchors(place->AnchorMin(), place->AnchorMax());
        own->SetPivot(place->Pivot());
    }
    box.SetLocalPosition(speakers->LocalPosition());
}

}  // namespace zv
