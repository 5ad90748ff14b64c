// One step of a tutorial: what its script says, and how far its line has been typed.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace zv {

class SceneButton;

// The action under a control's name; empty when there is none.
template <class Action>
Action ActionFor(const std::map<std::string, Action>& actions, const std::string& name) {
    const auto found = actions.find(name);
    return found != actions.end() ? found->second : nullptr;
}

struct TutorialStep {
    using Names = std::vector<std::string>;
    using Action = std::function<void()>;
    static constexpr int kNobody = -1, kCoach = 0, kPolice = 2;  // Portraits.

    std::string message{};             // Empty for a step without a line.
    bool playMessage = false;          // Type it, rather than show it at once.
    bool autoCloseMessageBox = false;  // Run `AfterAction` this many real seconds after the last letter:
    float messageFloatingTime = 0;
    Action AfterAction{};
    float timescale = 1;

    // The controls that it enables, highlights, shows and hides, and those whose frame action runs.
    Names buttonIntractable{}, hilightedButton{}, setactiveButtons{}, setInactiveButtons{}, objectsToBeUpdated{};
    std::map<std::string, Action> onPointerDownEvent{}, onPointerUpEvent{};
    int portraitIndex = kCoach;
};

class TutorialState : public Object, public TutorialStep {
public:
    explicit TutorialState(TutorialStep step) : TutorialStep(std::move(step)) {}

    void Play();
    void FrameUpdate(float time);  // Types; `time` is the tutorial's clock.

    static constexpr float betweenwords = 0.01f, betweenletters = 0.04f;  // Seconds.

private:
    void ShowLine();
    void Apply(SceneButton& control) const;
    void TypeOn(float time);

    std::u32string messageTemp;  // Typed so far.
    std::size_t stringPos = 0;
    float currenttimelimit = 0;  // When the next letter, or the after-action, is due.
    bool startInvoker = false;   // The after-action is pending.
};

}  // namespace zv
