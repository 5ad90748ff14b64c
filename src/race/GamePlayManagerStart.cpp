// The start of a drag race: burnout, staging, lights and false starts.
#include <algorithm>

#include "cars/CarController.h"
#include "cars/CarManagement.h"
#include "core/AudioManager.h"
#include "core/shell/GamePlayLog.h"
#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/SceneLoader.h"
#include "engine/animation/Animator.h"
#include "engine/locale/Locale.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "race/GamePlayManager.h"
#include "race/RaceKind.h"
#include "race/RaceRules.h"
#include "race/camera/CameraMovement.h"
#include "race/start/Counter.h"
#include "race/start/RacingFee.h"
#include "race/start/ThreeTwoOneGo.h"

namespace zv {
namespace {

// kSecondsToStage is also the retry interval: a countdown that finds the car still being put back
// is postponed by another five seconds.
constexpr float kSecondsFromMeterToBurnOut = 1.5f, kSecondsToStage = 5, kSecondsPerLight = 1, kNoticeSeconds = 2;
constexpr float kStagingSlack = 1;  // World units that a car may roll before the green light.
constexpr float kBurnOutSize = 2, kBurnOutZoomRate = 0.5f;  // The nearest close-up, as half the view's height.
constexpr float kCanvasWidth = 1280, kCanvasHeight = 720;     // The least canvas; a wider screen widens it.
constexpr float kHeatPanelWidth = 270;                         // Canvas units at the left edge, taken by the tyre heat.
constexpr float kCarMargin = 0.3f;                             // World units on either side of the car.
constexpr int kBeginnerLevel = 3, kMostLaunchHints = 3;

// The burnout's close-up: as near as it can be while the whole car stands clear of the tyre-heat panel, at any aspect.
struct BurnOutFrame {
    float size;     // Half the view's height.
    float centreX;  // Of the view.
};

// The panel hides a fixed share of the view's width, so the size is solved for the share that
// remains. At 16:9 the panel takes 270 / 1280 = 0.21 of the view. A car 6 units wide needs 6.6 /
// (2 * 1.78 * 0.79), about 2.35, while a car 4 units wide would need 1.64 and gets the minimum of
// 2.
BurnOutFrame FrameBurnOut(Rect car, float aspect) {
    // The canvas grows with the screen but the panel does not: at an aspect of 2 the canvas is
    // 1440 units wide and the panel's share falls to 0.19.
    const float panelShare = kHeatPanelWidth / std::max(kCanvasWidth, kCanvasHeight * aspect);
    const float size = std::max(kBurnOutSize, (car.width + 2 * kCarMargin) / (2 * aspect * (1 - panelShare)));
    const float viewWidth = 2 * size * aspect;
    // Moving the view's centre left by half the panel's width puts the car in the middle of the
    // uncovered part.
    return {size, car.Center().x - panelShare / 2 * viewWidth};
}

}  // namespace

void GamePlayManager::BindStart(Binder& bind) {
    bind.Field("racingFee", racingFee);
    bind.Field("perfPointsText", perfPointsText);
    bind.Field("threeTwoOneGo", threeTwoOneGo);
    bind.Field("falseStartAnimator", falseStartAnimator);
    bind.Field("imageTutorial", imageTutorial);
    bind.Field("clockPrefab", clockPrefab);
    bind.Field("burnOutMeter", burnOutMeter);
    bind.Action("PayDragRaceFee", this, &GamePlayManager::PayDragRaceFee);
    bind.Action("CancelDragRaceFee", this, &GamePlayManager::CancelDragRaceFee);
    bind.Action("CloseLaunchControlTutorial", this, &GamePlayManager::CloseLaunchControlTutorial);
}

// The balance is tested before anything changes, so a player who cannot pay keeps both the coins
// and the state of the race. Having exactly the fee is enough, since 0 coins may be left.
void GamePlayManager::PayDragRaceFee() {
    GameData& game = *GameData::gameData;
    const int left = game.progress.Coins() - RaceRules::EntryFee(winningcoin);
    if (left < 0) {
        GamePlayLog::instance->LogError("what", Locale::Text("race.not-enough-coins"));
        return;
    }
    Time::SetScale(1);
    // Both copies of the balance take the same value here, before SaveData further down stores the
    // game.
    game.progress.SetCoins(game.cointemp = left);
    if (clock) clock->StartTimer();
    SilenceCars(false);
    game.SaveData();
    if (RaceKind::IsTouge()) threeTwoOneGo->PlayAnimaton();
}

void GamePlayManager::CancelDragRaceFee() {
    if (tutorialOn) ExitTutorial();
    LeaveFor(GameData::gameData->backToWelcomeScene ? SceneNames::kWelcome : SceneNames::kMenu);
}

void GamePlayManager::AfterFeePayShowTyreHeatBar() {
    burnOutMeterIngame->SetBool("appear", true);
    Invoke("DragRaceStartBurnOutTimer", kSecondsFromMeterToBurnOut, [this] { DragRaceStartBurnOutTimer(); });
}

void GamePlayManager::DragRaceStartBurnOutTimer() {
    clock->StartTimer();
    SilenceCars(false);
    EnableOnScreenButtons();

    const Car& car = *playerCar->car;
    // Follows a driven wheel. The rear one wins if both flags are set, and with neither flag the
    // camera keeps the target it had.
    if (car.backWheelDrive || car.frontWheelDrive) {
        cameraMovement->player = &playerCar->carPlaceIngame->Require(car.backWheelDrive ? "BackRim" : "FrontRim");
    }
    const BurnOutFrame frame = FrameBurnOut(playerCar->carPlaceIngame->Require("BodyLayer").Get<SpriteRenderer>()->Bounds(), Camera::Main()->Aspect());
    // The offset is measured from the node being followed, so it must be worked out after the
    // target has been chosen above. Target plus offset then gives the centre that FrameBurnOut
    // asked for.
    cameraMovement->offset = {frame.centreX - cameraMovement->player->Position().x, 0};
    ShowPlayerController();
    FixCameraSize(frame.size, kBurnOutZoomRate);
    requarements->stage = RaceStages::BurnOut;
}

// Rewinds the lights to the first step and schedules the countdown. StartingSequanceDelay calls it
// again while the car is being put back, so it has to be repeatable.
void GamePlayManager::InvokeStartingSequance() {
    currentText = raceGo.front();
    clock->StopTimer();
    clock->ClockMode(Counter::mode::stopwatch);
    Invoke("StartingSequanceDelay", kSecondsToStage, [this] { StartingSequanceDelay(); });
}

void GamePlayManager::HandOverToLaunch() {
    requarements->stage = RaceStages::LaunchControl;
    burnOutMeterIngame->SetBool("appear", false);
    cameraResizeable = true;
    // No faster than the zoom draws back, or the car would sink behind the dashboard.
    cameraMovement->CutTo(playerCar->carPlaceIngame, CameraMovement::kRoadOffset, camerazoomingSpeed);
}

// A car that is still being returned to the line must not meet the lights, so the whole wait
// starts over until PutPlayerBack has cleared waitforStage.
void GamePlayManager::StartingSequanceDelay() {
    if (waitforStage) {
        InvokeStartingSequance();
        return;
    }
    // From here on CheckStaging treats a car that rolls too far as a false start; before this it
    // is merely sent back.
    startingSequanceStarted = true;
    stage = RaceStages::LaunchControl;
    stageTemp = RaceStages::Lobby;
    FunctionUpdate.Add(this, &GamePlayManager::StartingSequance);
    if (GameData::gameData->progress.xp < kBeginnerLevel) CheckLaunchControl();
}

// Called on each update, but moves one step at a time through raceGo. currentText holds the step
// being shown, so each call decides by it what comes next: the last step ends the sequence, "1"
// leads to green, and the others lead to their successor.
void GamePlayManager::StartingSequance() {
    falseStartAnimator->GetNode().SetActive(true);
    // The next step is timed from now and not from the previous deadline, so a long frame delays
    // the lights and does not make several change in a burst.
    if (Time::Now() <= invokingTime) return;
    invokingTime = Time::Now() + kSecondsPerLight;

    // The green step has had its second on show. Unsubscribing here ends the sequence, also when
    // an opponent's false start brought the green light early.
    if (currentText == raceGo.back()) {
        FunctionUpdate.Remove(this, &GamePlayManager::StartingSequance);
        currentText.clear();
    } else if (currentText == "1") {
        GreenLight();
    } else {
        // The last step was dealt with above, so a successor exists as long as currentText is one
        // of raceGo's steps. ShowLight overwrites currentText, so the test for "1" below sees the
        // new step.
        ShowLight(*std::next(std::ranges::find(raceGo, currentText)));
        PlayClip("yellowLignt");
        if (currentText == "1" && RaceKind::IsOnline()) DrawOpponentFalseStart();
    }
}

void GamePlayManager::ShowLight(std::string_view step) {
    currentText = step;
    RaceLight(currentText);
}

// The draw starts at 1, so a chance of 0 can never come true. With a chance of 20, draws of 1 to
// 20 count as a false start, and the light turns green at once without waiting for the next step.
void GamePlayManager::DrawOpponentFalseStart() {
    opponentFalseStarted =
        Random::Between(1, 99) <= RaceRules::OpponentFalseStartChance(GameData::gameData->GetRankValue());
    if (opponentFalseStarted) GreenLight();
}

// Reached either from the "1" step or from an opponent's false start. Setting the stage to Race
// also switches CheckStaging off, so the player may now leave the line.
void GamePlayManager::GreenLight() {
    stage = RaceStages::Race;
    ShowLight(raceGo.back());
    clock->StartTimer();
    falseStartAnimator->SetTrigger("go");
    PlayClip("greenLignt");
    AfterStartingSequance.RaiseOnce();
    greeenLightOn = true;
    engineTempBarObj->SetActive(true);
}

// With the line at x = 0 the car may stand at 1.0, but anything beyond that is an offence. The
// flag for the offence is set before its handler runs, and the first test then ignores further
// calls, so one roll is punished once.
void GamePlayManager::CheckStaging() {
    if (stage == RaceStages::Race || raceEnded || waitforStage || falseStartTriggred) return;
    if (playerCar->X() <= playerCar->tac.trackPosition.x + kStagingSlack) return;
    if (startingSequanceStarted) {
        if (tutorialOn) GameData::gameData->gameInitialSettings.dragRaceTutorialPlayed = true;
        falseStartTriggred = true;
        FalseStart();
    } else {
        waitforStage = true;
        WaitForStage();
    }
}

// Shows a notice of the start overlay, and deals with the offence behind the curtain.
void GamePlayManager::Penalise(const std::string& notice, void (GamePlayManager::*behindCurtain)()) {
    falseStartAnimator->GetNode().SetActive(true);
    falseStartAnimator->SetBool(notice, true);
    // The notice is captured by value because the callers pass a temporary string, which is gone
    // by the time the curtain has closed.
    LoadingAndUnloading::instance->UnloadingFinished.Add(this, [this, notice, behindCurtain] {
        falseStartAnimator->SetBool(notice, false);
        (this->*behindCurtain)();
    });
    Invoke("UnloadTransition", kNoticeSeconds, [this] { UnloadTransition(); });
}

void GamePlayManager::WaitForStage() {
    Penalise("waitStage", &GamePlayManager::PutPlayerBack);
}

// The speed and revs are cleared together with the position, or the car would roll straight over
// the line again. waitforStage is cleared after the move, since CheckStaging would otherwise see
// the old position and object anew.
void GamePlayManager::PutPlayerBack() {
    const GameData& game = *GameData::gameData;
    playerCar->carPlaceIngame->SetPosition(playerCar->tac.trackPosition);
    CarController& controller = *playerCar->controller;
    controller.engineRPM = controller.engineRPMTemp = controller.vehicleSpeed = 0;
    // Automatic cars, and players who have not finished the tutorial, start in first gear; the
    // others start in gear 0 and must shift themselves.
    const bool inGear = game.manualAuto == ManualAuto::Auto || !game.gameInitialSettings.dragRaceTutorialPlayed;
    controller.currentGear = inGear ? 1 : 0;
    controller.currentGearTemp = 0;
    waitforStage = false;
    if (game.progress.xp <= kBeginnerLevel) CheckLaunchControl();
}

void GamePlayManager::FalseStart() {
    // Stops the lights first, so that green cannot come up while the notice is showing.
    FunctionUpdate.Remove(this, &GamePlayManager::StartingSequance);
    Penalise("falseStart", &GamePlayManager::Disqualify);
}

void GamePlayManager::Disqualify() {
    playerCar->controller->handBrake = true;
    Winner("", false);
    Winner(playerCar->name, true);
}

// A hint is counted and saved before it is shown. Counts of 0, 1 and 2 let it through, so it comes
// up at most three times. Opening it freezes the game's time until CloseLaunchControlTutorial
// hands over to PlayGame.
void GamePlayManager::CheckLaunchControl() {
    GameData& game = *GameData::gameData;
    if (playerCar->controller->launchControl || game.isMultiplayer || game.launchNotShown >= kMostLaunchHints) return;
    ++game.launchNotShown;
    game.SaveData();
    imageTutorial->GetNode().SetActive(true);
    if (imageTutorial->GetBool("Open")) return;
    Time::SetScale(0);
    imageTutorial->SetBool("Open", true);
}

void GamePlayManager::CloseLaunchControlTutorial() {
    imageTutorial->SetBool("Open", false);
    PlayGame();
}

}  // namespace zv
