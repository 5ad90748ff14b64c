// The driving controls, the pause, and the ways out of the scene.
#include "cars/CarController.h"
#include "core/AudioManager.h"
#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/SceneLoader.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "frontend/tutorial/Tutorial.h"
#include "race/GamePlayManager.h"
#include "race/RaceKind.h"
#include "race/hud/HudUpdater.h"
#include "race/start/RacingFee.h"

namespace zv {

void GamePlayManager::BindScreen(Binder& bind) {
    bind.Field("canvas", canvas);
    bind.Field("gamePlayButtonsAnimator", gamePlayButtonsAnimator);
    bind.Field("progressBar", progressBar);
    bind.Field("lifePrefab", lifePrefab);
    bind.Field("playerAchievementPrefab", playerAchievementPrefab);
    bind.Field("pauseScreen", pauseScreen);
    bind.Field("restartRaceObj", restartRaceObj);
    bind.Field("layoutTextEvent", layoutTextEvent);
    bind.Field("layoutOne", layoutOne);
    bind.Field("layoutTwo", layoutTwo);
    bind.Action("PauseGame", this, &GamePlayManager::PauseGame);
    bind.Action("PlayGame", this, &GamePlayManager::PlayGame);
    bind.Action("ReplayGame", this, &GamePlayManager::ReplayGame);
    bind.Action("LoadScene", this, &GamePlayManager::LoadScene);
    bind.Action("SwitchShiftLayout", this, &GamePlayManager::SwitchShiftLayout);
    bind.Action("ButtonClickSound", this, &GamePlayManager::ButtonClickSound);
}

void GamePlayManager::EnableOnScreenButtons() {
    gamePlayButtonsAnimator->SetBool("buttonsChange", true);
}

void GamePlayManager::DisableOnScreenButtons() {
    gamePlayButtonsAnimator->SetBool("buttonsChange", false);
}

void GamePlayManager::SwitchShiftLayout() {
    GameData& game = *GameData::gameData;
    game.switchLayout = !game.switchLayout;
    // Reads the flag just flipped, so it must follow the change.
    ShowShiftLayout();
    game.SaveData();
    hudUpdater->SwitchLayout();
    for (const char* name : {"shiftUp", "shiftDown"}) {  // Or a lesson's next step would bring the old pair back.
        SceneButton* control = Tutorial::instance->FindButton(name);
        // Read after hudUpdater has switched the layout, so the tutorial remembers which of the
        // buttons is showing now.
        if (control && control->buttonObj) control->initialEnabled = control->buttonObj->ActiveSelf();
    }
}

void GamePlayManager::ShowShiftLayout() {
    layoutTextEvent->SetKey(GameData::gameData->switchLayout ? layoutTwo : layoutOne);
}

void GamePlayManager::ButtonClickSound() {
    PlayClip("ButtonCllick2");
}

void GamePlayManager::OnApplicationFocus(bool focused) {
    // The new focus state becomes the pause argument. In an online race that runs on, losing focus
    // therefore disconnects and regaining it opens the pause screen; offline both open the pause
    // screen.
    PauseGame(focused);
}

void GamePlayManager::PauseGame(bool pause) {
    const GameData& game = *GameData::gameData;
    if (!playerCar || game.loadingScreen || raceEnded) return;
    if (imageTutorial->GetBool("Open")) return;  // The hint has stopped the race already.
    const bool firstLesson = !game.gameInitialSettings.dragRaceTutorialPlayed;
    // The fee dialog stays up under a ranked race's lobby until the fee is paid, so a lost focus costs nothing till
    // then.
    if (!firstLesson && racingFee->IsVisible()) return;
    // An online race cannot be held up for one player: its pause screen opens over moving cars,
    // with no restart offered. The first lesson stops even when isMultiplayer is set.
    const bool runsOn = game.isMultiplayer && !firstLesson;
    if (runsOn && !pause) {
        Disconnect();
        return;
    }

    restartRaceObj->SetActive(!runsOn);
    // The two children stand for the same place: the first shows in an ordinary race, the second
    // in the first lesson.
    restartRaceObj->Child(0).SetActive(!firstLesson);
    restartRaceObj->Child(1).SetActive(firstLesson);
    pauseScreen->SetActive(true);
    SetBlur(true);
    if (!firstLesson) DisableOnScreenButtons();

    if (!runsOn) {
        // PlayGame or OpenScene must set the scale back to 1, or game time stays stopped.
        Time::SetScale(0);
        SilenceCars(true);
    }
}

void GamePlayManager::PlayGame() {
    Time::SetScale(1);
    SetBlur(false);
    pauseScreen->SetActive(false);
    EnableOnScreenButtons();
    // The online pause left the cars sounding, so there is nothing to restore.
    if (!RaceKind::IsOnline()) SilenceCars(false);
}

bool GamePlayManager::IsPaused() const {
    return pauseScreen->ActiveSelf();
}

void GamePlayManager::CloseCurtainFor(std::string scene) {
    // Kept in a member because OpenScene runs later, from an event that brings no name.
    sceneName = std::move(scene);
    if (tutorialOn) StopLesson();
    // A penalty at the start would open the curtain again.
    CancelInvoke();
    // Clears this object's earlier listeners, so that one closing curtain does not open a scene
    // twice.
    LoadingAndUnloading::instance->UnloadingFinished.RemoveAll(this);
    LoadingAndUnloading::instance->Unload();
}

void GamePlayManager::LoadScene(std::string scene) {
    if (IsLeaving()) return;
    CloseCurtainFor(std::move(scene));
    // Must follow CloseCurtainFor, which would otherwise remove this listener too.
    LoadingAndUnloading::instance->UnloadingFinished.Add(this, &GamePlayManager::OpenScene);
}

// The way out once the race is over: besides closing the curtain it detaches the player's
// controller from its events. A null car is allowed.
void GamePlayManager::LeaveFor(std::string scene) {
    LoadScene(std::move(scene));
    if (playerCar) playerCar->controller->UnSuscribeAll();
}

// The loader waits on game time, which a pause has stopped.
void GamePlayManager::OpenScene() {
    Time::SetScale(1);
    SceneLoader::Instance->LoadScene(sceneName);
}

void GamePlayManager::ReplayGame() {
    if (IsLeaving()) return;
    // Marked as played so that SetUpDrag does not start the lesson over in the restarted race.
    GameData::gameData->gameInitialSettings.dragRaceTutorialPlayed = true;
    CloseCurtainFor(SceneNames::kRace);
    // Opens the scene at once instead of waiting for the curtain to finish; it also restores the
    // time scale after a pause.
    OpenScene();
}

void GamePlayManager::UnloadTransition() {
    LoadingAndUnloading::instance->Unload(true);
}

}  // namespace zv
