/*
 * Plays one step and types its line. Play sets the speed, the text box and the controls, after
 * which the tutorial's clock event drives FrameUpdate: TypeOn adds letters until the line is
 * complete, then arms the after-action for a later tick. One field, currenttimelimit, times both
 * the letters and that last wait.
 */
#include "frontend/tutorial/TutorialState.h"

#include <algorithm>

#include "core/EventsButton.h"
#include "engine/animation/Animator.h"
#include "engine/base/Text.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "frontend/tutorial/Tutorial.h"

namespace zv {
namespace {

constexpr char kCursor[] = "_";
constexpr int kPlainFrame = 1, kPoliceFrame = 2;  // Children of the text box.

}  // namespace

void TutorialState::Play() {
    Tutorial& tutorial = *Tutorial::instance;
    if (!Tutorial::isOpen) tutorial.OpenPannel();
    Time::SetScale(timescale);
    tutorial.TextBox->Child(kPlainFrame).SetActive(portraitIndex != kPolice);
    tutorial.TextBox->Child(kPoliceFrame).SetActive(portraitIndex == kPolice);

    tutorial.FrameUpdate.Clear();  // An earlier step must not type over this one, nor move the list on.
    // This and Apply both subscribe to the clock event, so they must follow the clear above.
    ShowLine();
    for (SceneButton& control : tutorial.sceneButtons) {
        if (control.buttonObj) Apply(control);
    }
    tutorial.nextbutton->SetActive(false);
}

void TutorialState::ShowLine() {
    Tutorial& tutorial = *Tutorial::instance;
    const bool hasLine = !message.empty();
    tutorial.ShowPortrait(hasLine ? portraitIndex : kNobody);
    tutorial.animator->SetBool("openText", hasLine);
    if (playMessage) {
        messageTemp.clear();
        tutorial.instruction->SetText(kCursor);
        tutorial.FrameUpdate.Add(this, &TutorialState::FrameUpdate);
    } else if (hasLine) {
        tutorial.instruction->SetText(message + kCursor);
    }
}

void TutorialState::Apply(SceneButton& control) const {
    const auto isIn = [&](const Names& names) { return std::ranges::count(names, control.buttonName) > 0; };
    control.enableGlow = isIn(hilightedButton);
    // Done directly because FollowWithGlow ignores a control whose enableGlow is false, which
    // would leave the last step's glow burning.
    if (!control.enableGlow) control.DisableGlow();
    if (control.btn) {
        control.btn->OnPointerDownAct = ActionFor(onPointerDownEvent, control.buttonName);
        control.btn->OnPointerUpAct = ActionFor(onPointerUpEvent, control.buttonName);
    }
    control.ButtonIntractable(isIn(buttonIntractable));
    // Hiding wins over showing. SetActive comes last and so settles the glow: a highlighted
    // control that is shown glows even when it is disabled.
    control.SetActive(!isIn(setInactiveButtons) && (isIn(setactiveButtons) || control.initialEnabled));
    if (isIn(objectsToBeUpdated)) Tutorial::instance->FrameUpdate.Add(&control, &SceneButton::FrameUpdate);
}

void TutorialState::FrameUpdate(float time) {
    if (!Tutorial::isOpen || time <= currenttimelimit) return;
    if (playMessage) return TypeOn(time);
    // The flag is cleared before the action runs, so later ticks cannot run it again.
    if (!std::exchange(startInvoker, false)) return;
    const Action after = AfterAction;  // It may replace the list, and so destroy this step.
    if (after) after();
}

void TutorialState::TypeOn(float time) {
    // Works on whole code points, so a letter of several bytes is never cut in half.
    const std::u32string letters = DecodeUtf8(message);
    if (stringPos < letters.size()) {
        messageTemp += letters[stringPos++];
        Tutorial::instance->instruction->SetText(EncodeUtf8(messageTemp) + kCursor);
        // At most one letter is typed per tick: after one at 10.00 the next comes on the first
        // tick past 10.04, or past 10.01 if that one was a space.
        currenttimelimit = time + (messageTemp.back() == U' ' ? betweenwords : betweenletters);
    } else if (autoCloseMessageBox) {
        // With playMessage off, FrameUpdate turns from typing to the after-action: a line
        // completed at 12 with a floating time of 1 runs it on the first tick past 13.
        playMessage = false;
        startInvoker = true;
        currenttimelimit = time + messageFloatingTime;
    }
}

}  // namespace zv
