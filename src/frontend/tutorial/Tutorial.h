// The coach: a panel that outlives scenes and plays lists of steps, each deciding which of the scene's controls work
// and glow, what is said, and how fast the game runs. docs/tutorial.md shows how a scene uses it.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/NamedControls.h"
#include "frontend/tutorial/SceneButton.h"
#include "frontend/tutorial/TutorialState.h"

namespace zv {

class Label;

class Tutorial : public Component {
public:
    using SceneButton = zv::SceneButton;
    using TutorialState = zv::TutorialState;
    using ControlActions = std::map<std::string, SceneButton::Action>;

    static constexpr int kFollowingStep = -1;

    static inline Ref<Tutorial> instance;
    static inline bool isOpen = false;
    static inline float tme = 0;  // Real seconds since a tutorial object last woke.

    void Bind(Binder& bind) override;

    // The scene's controls. They stay disabled until a step enables them.
    void SetSceneButtons(const NamedControls& controls, const ControlActions& clickActions = {},
                         const ControlActions& frameActions = {});
    SceneButton* FindButton(const std::string& name);  // Null when the scene has none of that name.
    void DestroyAllObjects();

    // Playing.
    void PlayFirstStep() { Next(0); }
    void PlayWhenCurtainOpens();
    void Next(int next = kFollowingStep);  // Going on from the last step closes the panel.
    void OpenPannel();
    void ClosePannel();

    // The scripts. Each replaces the list of steps; none plays it.
    void SetSteps(std::vector<TutorialStep> steps);
    void WelcomeScreenStates();
    void DealershipStates();
    void MainMenuStates();
    void GarageStates() { MainMenuStates(); }
    void PoliceFineStates();
    Task PoliceEndRoutine();
    void DragRaceStates();
    void GearShiftRaceStates();
    void TougeRaceStates();
    void CarDeliveryStates();
    void HideRacePoints();  // Of a lesson left halfway: they must not stand over the next race.

    std::deque<SceneButton> sceneButtons;
    std::vector<TutorialState> tutorialStates;
    int currentState = 0;
    Event<float> FrameUpdate;  // Carries `tme`.
    bool acceleratorPressed = false, brakePressed = false;

private:
    friend class zv::TutorialState;

    void Awake() override;
    void Update() override;
    void ShowPortrait(int index);
    void StandBesideSpeakers();

    // What ends the lessons of the race scene.
    void EndDragLesson();
    void EndTougeLesson();
    void EndDeliveryLesson();

    Ref<Animator> animator;
    Ref<Label> instruction;
    Ref<Node> TextBox, Holder, nextbutton;
    Ref<Node> speakers;  // Those of the line on show, whom the box follows should the scene move them.
    Ref<Node> newbiePopUp, whileBurnoutPopUp, afterBurnoutPopUp, dealershipPopUp;
};

}  // namespace zv
