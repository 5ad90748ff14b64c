// The scripts of the race scene, and the actions that end them.
#include "core/state/GameData.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "frontend/tutorial/Tutorial.h"
#include "race/GamePlayManager.h"
#include "services/backend/Analytics.h"

namespace zv {
namespace {

// Positions in the list that DragRaceStates builds, counted from 0: 5 holds the launch line and 6
// gives the controls back. A step added before them shifts both.
constexpr int kLaunchStep = 5, kLaunchedStep = 6;  // Of the drag lesson.
// The last entry of the HintWhileDriving list: 0 is free driving, 1 the hint and 2 free driving
// again.
constexpr int kLaneChangedStep = 2;

TutorialStep::Names Pedals() {
    return {"acelerator", "brake"};
}

// Lets the player drive until something in the race moves the lesson on.
TutorialStep FreeDriving() {
    return {
        .buttonIntractable = {"acelerator", "brake", "PauseButton", "shiftUp", "shiftDown", "feeAgree", "feeCancel"}};
}

// No step here has an after-action, so the race must call Next to bring up the hint and again to
// end it. The slowdown lasts as long as the hint, because the third step plays at the default time
// scale of 1.
std::vector<TutorialStep> HintWhileDriving(const char* textKey, float timescale) {
    TutorialStep hint = FreeDriving();
    hint.message = Locale::Text(textKey);
    hint.playMessage = true;
    hint.timescale = timescale;
    return {FreeDriving(), hint, FreeDriving()};
}

// Takes a pointer to the lesson's flag, so one function serves all the lessons, and saves at once.
void RecordAsPlayed(bool GameInitialSettings::*lesson) {
    GameData::gameData->gameInitialSettings.*lesson = true;
    GameData::gameData->SaveData();
}

}  // namespace

void Tutorial::DragRaceStates() {
    Analytics::LogEvent("Tut_DragStart");
    newbiePopUp->SetActive(true);
    // Cleared so that presses from an earlier run do not count. In the pedal step the first press
    // only sets its flag, and the second finds both set and moves on.
    acceleratorPressed = brakePressed = false;
    // Jumps straight to the launch line from whatever step is playing, so burnout steps that the
    // player has not finished are skipped.
    GamePlayManager::instance->AfterStartingSequance.Add(this, [this] { Next(kLaunchStep); });

    const auto explainBurnout = [this] {
        whileBurnoutPopUp->SetActive(true);
        Next();
    };
    // The points stand over the controls until both pedals are down, and so out of the way of what follows.
    const auto pressAccelerator = [this] {
        acceleratorPressed = true;
        if (!brakePressed) return;
        whileBurnoutPopUp->SetActive(false);
        Next();
    };
    const auto pressBrake = [this] {
        brakePressed = true;
        if (!acceleratorPressed) return;
        whileBurnoutPopUp->SetActive(false);
        afterBurnoutPopUp->SetActive(true);
        Next();
    };
    const std::string warmTyres = Locale::Text("tutorial.warm-tyres");
    // The tyre line is typed once, in step 1, and steps 2 and 3 repeat it without playMessage so
    // that it stands there whole. Step 1 moves on by its after-action, step 3 by the pedals, and
    // step 5 when the brake is let go.
    SetSteps({
        {.buttonIntractable = {"feeAgree"}, .hilightedButton = {"feeAgree"}},
        {.message = warmTyres,
         .playMessage = true,
         .autoCloseMessageBox = true,
         .messageFloatingTime = 1,
         .AfterAction = explainBurnout,
         .timescale = 0.02f},
        {.message = warmTyres, .timescale = 0.2f, .buttonIntractable = {"shiftUp"}, .hilightedButton = {"shiftUp"}},
        {.message = warmTyres,
         .timescale = 0.2f,
         .buttonIntractable = {"acelerator", "brake", "shiftUp"},
         .hilightedButton = Pedals(),
         .onPointerDownEvent = {{"acelerator", pressAccelerator}, {"brake", pressBrake}}},
        {.buttonIntractable = Pedals(), .hilightedButton = Pedals()},
        {.message = Locale::Text("tutorial.launch"),
         .playMessage = true,
         .autoCloseMessageBox = true,
         .messageFloatingTime = 1,
         .timescale = 0.01f,
         .buttonIntractable = Pedals(),
         .onPointerUpEvent = {{"brake", [this] { EndDragLesson(); }}}},
        {.buttonIntractable = {"acelerator", "brake", "PauseButton", "shiftUp", "shiftDown"}},
    });
}

void Tutorial::HideRacePoints() {
    for (const Ref<Node>& points : {newbiePopUp, whileBurnoutPopUp, afterBurnoutPopUp}) points->SetActive(false);
}

void Tutorial::EndDragLesson() {
    // Must come before the list is replaced: 6 is valid only in the drag list, and in the
    // three-step list that follows Next(6) would do nothing. It also ends the 0.01 slowdown.
    Next(kLaunchedStep);
    RecordAsPlayed(&GameInitialSettings::dragRaceTutorialPlayed);
    Analytics::LogEvent("Tut_DragEnd");
    GearShiftRaceStates();
    PlayFirstStep();
}

void Tutorial::GearShiftRaceStates() {
    GameData::gameData->isGearShiftTut = true;
    SetSteps(HintWhileDriving("tutorial.shift", 0.05f));
}

void Tutorial::TougeRaceStates() {
    GamePlayManager::instance->LineChangeTrigger.Add(this, &Tutorial::EndTougeLesson);
    SetSteps(HintWhileDriving("tutorial.swipe", 0.2f));
}

void Tutorial::EndTougeLesson() {
    // Works from the first step or from the hint, and puts the game back from 0.2 to full speed.
    Next(kLaneChangedStep);
    RecordAsPlayed(&GameInitialSettings::tougeRaceTutorialPlayed);
}

// Each warning ends the lesson itself and does not go on to the next, so one play shows one line:
// step 0 is the parcel and step 1 the car delivery.
void Tutorial::CarDeliveryStates() {
    const auto warning = [this](const char* textKey) {
        return TutorialStep{.message = Locale::Text(textKey),
                            .playMessage = true,
                            .autoCloseMessageBox = true,
                            .messageFloatingTime = 2,
                            .AfterAction = [this] { EndDeliveryLesson(); },
                            .timescale = 0.1f};
    };
    SetSteps({warning("tutorial.parcel"), warning("tutorial.car-delivery")});
}

void Tutorial::EndDeliveryLesson() {
    // No later step follows to undo the warning, so the speed, which it set to 0.1, and the
    // controls, which it disabled by naming none, are restored by hand.
    Time::SetScale(1);
    ClosePannel();
    for (SceneButton& control : sceneButtons) {
        if (control.buttonObj) control.ButtonIntractable(true);
    }
    RecordAsPlayed(&GameInitialSettings::timeattackTutorialPlayed);
}

}  // namespace zv
