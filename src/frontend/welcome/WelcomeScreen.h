// The controller of the first scene: it continues the saved game, or leads a new player to the first race and car.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/NamedControls.h"
#include "core/save/SaveRecord.h"
#include "engine/ui/Caption.h"

namespace zv {

class Animator;
class AvatharButtons;
class CanvasGroup;
class Label;
class TextInput;

class WelcomeScreen : public Component {
public:
    enum class welcomeState { starting, nameEntering, selectingAvathar, welcoming, instruction, login };

    void Bind(Binder& bind) override;

    // The Next control, and the start prompt.
    void Next();
    void StopLoading();
    void OpenNextBtn();
    void CloseNextBtn();

    // Logging in.
    void GustLogin();
    void GoogleLogin();
    void IOSLogin() { GoogleLogin(); }
    void AfterLoginSucessFull();

    // Name and avatar.
    void NameEntered();
    void FillAvatharPhotos();

    // The offer of a first race, and the way on to the dealership.
    void SetDragRaceTut();
    void SetDealershipTut();
    void PlayTutorial();
    void BackFromDragRaceTut();

    // Leaving.
    void UnloadWelcomeScene();
    void LoadScene(std::string scene);

    void FadeTo(float targetAlpha, float seconds);  // The logo.
    static void GameSetFps();
    void ButtonClickSound();

    welcomeState state = welcomeState::starting;
    bool loadingSuccess = false;  // A game that is past its first steps is being continued.
    Ref<AvatharButtons> selectedAvathar;

private:
    void Start() override;

    // WelcomeScreen.cpp: the pages.
    void NextAfter(float seconds);
    void OpenNextBtnAfter(float seconds);
    void HideNextBtn();
    void Greet(const std::string& textKey);
    void WelcomeBack();
    void LeaveGreeting();
    void ConfirmAvathar();
    void LeaveInstructions();
    void LoadScene();
    Task Fade(float targetAlpha, float seconds);

    // WelcomeScreenSaves.cpp: the save and the account.
    void PressStart();
    Task SignInAndContinue();
    Task SyncNewLogin();
    void ContinueGame();
    void FollowWaitingLink();
    void ResetToNewGame();
    void OpenLoginStep();
    void AskForName();
    void ListenForLogin();
    bool IsLoggingIn() const;

    std::optional<GameDataForSaving> localData;
    TaskHandle accountWork, currentFade;

    Ref<Animator> welcomeScreenAnimator;
    Ref<CanvasGroup> startText, gameLogo;
    Ref<Node> nextButton, playTutPopUp, languageManager, googleLoginButton, iosLoginButton;
    Ref<TextInput> nickname;
    Ref<Label> welcome1, welcome2, tipsComponent;
    std::vector<Caption> instructionTips;
    Ref<Node> avatharTransformContiner;
    PrefabPtr avatharButton;
    NamedControls buttons;
};

}  // namespace zv
