// The pages of the welcome scene, from the title to the way out.
#include "frontend/welcome/WelcomeScreen.h"

#include "cars/CarFactory.h"
#include "core/AudioManager.h"
#include "core/shell/GamePlayLog.h"
#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/SceneLoader.h"
#include "core/state/GameData.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "frontend/tutorial/Tutorial.h"
#include "frontend/welcome/AvatharButtons.h"

namespace zv {
namespace {

constexpr int kShortestName = 3;
// The garage slot lent to the first race: SetDragRaceTut fills it, BackFromDragRaceTut empties it.
constexpr int kLoanSlot = 0;
constexpr int kFramesPerSecond = 60;
constexpr float kLoadingSeconds = 1, kPageSeconds = 1, kWelcomeBackSeconds = 2;

// Puts the stored nickname in place of "{0}", so GameData must hold the name before a greeting is
// shown.
void ShowWithName(Label& label, const std::string& textKey) {
    label.SetPlainText(Replace(Locale::Text(textKey), "{0}", GameData::gameData->nickname));
}

void SetTriggers(Animator& animator, std::initializer_list<const char*> triggers) {
    for (const char* trigger : triggers) animator.SetTrigger(trigger);
}

}  // namespace

void WelcomeScreen::Bind(Binder& bind) {
    bind.Field("welcomeScreenAnimator", welcomeScreenAnimator);
    bind.Field("startText", startText);
    bind.Field("gameLogo", gameLogo);
    bind.Field("nextButton", nextButton);
    bind.Field("playTutPopUp", playTutPopUp);
    bind.Field("languageManager", languageManager);
    bind.Field("googleLoginButton", googleLoginButton);
    bind.Field("iosLoginButton", iosLoginButton);
    bind.Field("nickname", nickname);
    bind.Field("welcome1", welcome1);
    bind.Field("welcome2", welcome2);
    bind.Field("tipsComponent", tipsComponent);
    bind.Field("instructionTips", instructionTips);
    bind.Field("avatharTransformContiner", avatharTransformContiner);
    bind.Field("avatharButton", avatharButton);
    bind.Field("buttons", buttons);

    bind.Action("Next", this, &WelcomeScreen::Next);
    bind.Action("GustLogin", this, &WelcomeScreen::GustLogin);
    bind.Action("GoogleLogin", this, &WelcomeScreen::GoogleLogin);
    bind.Action("IOSLogin", this, &WelcomeScreen::IOSLogin);
    bind.Action("NameEntered", this, &WelcomeScreen::NameEntered);
    bind.Action("SetDragRaceTut", this, &WelcomeScreen::SetDragRaceTut);
    bind.Action("SetDealershipTut", this, &WelcomeScreen::SetDealershipTut);
    bind.Action("UnloadWelcomeScene", this, &WelcomeScreen::UnloadWelcomeScene);
    bind.Action("FadeTo", this, &WelcomeScreen::FadeTo);
    bind.Action("ButtonClickSound", this, &WelcomeScreen::ButtonClickSound);
}

void WelcomeScreen::Start() {
    GameData& game = *GameData::gameData;
    // The flag is cleared as it is read, so one redirect opens the login page once and the next
    // start shows the title again.
    if (std::exchange(game.redirectGuestToLogin, false)) {
        startText->GetNode().SetActive(false);
        welcomeScreenAnimator->SetTrigger("Boxup");
        return OpenLoginStep();
    }
    playTutPopUp->SetActive(false);
    iosLoginButton->SetActive(false);
    googleLoginButton->SetActive(true);
    game.currentScene = GameScene::WelcomeScreen;
    game.toMainPannel = true;
    GameSetFps();
    PlayBG("MainMenuMusic");
    // A return from the race skips the language choice, the tip and the loading page; this flag
    // too is used up by reading it.
    if (std::exchange(game.backToWelcomeScene, false)) return BackFromDragRaceTut();

    languageManager->SetActive(true);
    tipsComponent->SetCaption(Random::Pick(instructionTips));
    LoadingAndUnloading::instance->Load();
    // The loading page ends on this timer, not on a signal from the load.
    Invoke("StopLoading", kLoadingSeconds, [this] { StopLoading(); });
}

// One control serves the pages, so a press means whatever `state` says, and a page method has to
// set the state before the next press. During login it only lowers the login buttons and leaves
// the state as it is.
void WelcomeScreen::Next() {
    switch (state) {
        case welcomeState::starting: return PressStart();
        case welcomeState::login: return welcomeScreenAnimator->SetBool("loginButtons", false);
        case welcomeState::welcoming: return LeaveGreeting();
        case welcomeState::selectingAvathar: return ConfirmAvathar();
        case welcomeState::instruction: return LeaveInstructions();
        case welcomeState::nameEntering: return;
    }
}

void WelcomeScreen::NextAfter(float seconds) {
    // The name matters: IsLoggingIn looks for a pending "Next" to turn down a second login during
    // the pause.
    Invoke("Next", seconds, [this] { Next(); });
}

void WelcomeScreen::StopLoading() {
    welcomeScreenAnimator->SetTrigger("LoadingScreenEnd");
    nextButton->SetActive(true);
}

void WelcomeScreen::OpenNextBtn() {
    nextButton->SetActive(true);
    welcomeScreenAnimator->SetBool("nextButton", true);
}

void WelcomeScreen::OpenNextBtnAfter(float seconds) {
    Invoke("OpenNextBtn", seconds, [this] { OpenNextBtn(); });
}

void WelcomeScreen::CloseNextBtn() {
    // An opening still waiting on its delay would otherwise bring the button back after the page
    // had closed it.
    CancelInvoke("OpenNextBtn");
    welcomeScreenAnimator->SetBool("nextButton", false);
}

// Goes further than CloseNextBtn, which leaves the node active and clears only the animator's
// flag.
void WelcomeScreen::HideNextBtn() {
    nextButton->SetActive(false);
    CloseNextBtn();
}

void WelcomeScreen::NameEntered() {
    // Two characters are refused, three pass. Nothing is stored before this check, so a refused
    // name does not reach the save.
    if (CharCount(nickname->Text()) < kShortestName) {
        GamePlayLog::instance->LogError("what", Locale::Text("welcome.name-too-short"));
        return nickname->Focus();  // The player goes on typing where they were.
    }
    // Stored before Greet, which reads the name back from GameData.
    GameData::gameData->nickname = nickname->Text();
    GameData::gameData->SaveData();
    Greet("welcome.hello");
}

// The greeting that leads on to the avatars.
void WelcomeScreen::Greet(const std::string& textKey) {
    state = welcomeState::welcoming;
    SetTriggers(*welcomeScreenAnimator, {"EnterYourNameExit", "welcomeIns", "Boxup"});
    ShowWithName(*welcome1, textKey);
    OpenNextBtnAfter(kPageSeconds);
    // The avatar page follows this greeting, and its buttons have to exist by the time
    // LeaveGreeting turns to it.
    FillAvatharPhotos();
}

// The greeting of a continued game. Its callers have set `loadingSuccess`, so the next presses
// lead to the instructions and then out of the scene, past the avatars.
void WelcomeScreen::WelcomeBack() {
    state = welcomeState::welcoming;
    welcomeScreenAnimator->SetBool("welcomeIns2", true);
    ShowWithName(*welcome2, "welcome.back");
    OpenNextBtnAfter(kWelcomeBackSeconds);
}

void WelcomeScreen::LeaveGreeting() {
    // The state does not tell which of the two greetings is up, so the exits of both are
    // triggered.
    SetTriggers(*welcomeScreenAnimator, {"welcomeInsExit", "welcomeIns2Exit", "welcomeIns"});
    if (loadingSuccess) {
        state = welcomeState::instruction;
        // Closing comes first because it cancels a pending opening; the other way round it would
        // cancel the one just scheduled.
        CloseNextBtn();
        OpenNextBtnAfter(kPageSeconds);
    } else {
        state = welcomeState::selectingAvathar;
        // The login step had set the logo's alpha to 0.
        gameLogo->SetAlpha(1);
        HideNextBtn();
    }
}

void WelcomeScreen::FillAvatharPhotos() {
    const GameData& game = *GameData::gameData;
    // The greeting can come up more than once, and the row must not grow with each fill.
    avatharTransformContiner->DestroyChildren();
    for (int index = 0; index < std::ssize(game.avatarPics); ++index) {
        Node& node = avatharButton->Instantiate(&*avatharTransformContiner);
        node.name += std::to_string(index);
        AvatharButtons& button = *node.Get<AvatharButtons>();
        button.Set(*this, game.avatarPics[index]);
        // With index 3 saved and no selection yet, button 0 selects itself at first and button 3
        // later. ConfirmAvathar needs a selection to be there.
        if (!selectedAvathar || index == game.selectedAvathar) button.SelectSelf();
    }
}

void WelcomeScreen::ConfirmAvathar() {
    state = welcomeState::instruction;
    welcomeScreenAnimator->SetTrigger("SelectAvathar");
    // The button's place among its siblings serves as the picture's index, so the buttons must
    // keep the order in which they were filled in and share their parent with nothing else.
    GameData::gameData->selectedAvathar = selectedAvathar->GetNode().SiblingIndex();
    GameData::gameData->SaveData();
    OpenNextBtn();
}

// A continued game leaves the scene here; a new player is offered the first race, and goes on
// through SetDragRaceTut or SetDealershipTut.
void WelcomeScreen::LeaveInstructions() {
    if (loadingSuccess) return UnloadWelcomeScene();
    HideNextBtn();
    welcomeScreenAnimator->SetBool("EndStart", false);
    SetTriggers(*welcomeScreenAnimator, {"closeInstructions", "boxDown"});
    playTutPopUp->SetActive(true);
}

void WelcomeScreen::SetDragRaceTut() {
    GameData& game = *GameData::gameData;
    // The race is set up wholly in GameData, which carries it over to the next scene. Slot and
    // selection must agree, or the loan car is not the one selected.
    game.garageSpaces[kLoanSlot] = CarFactory::GetPresetCarClone(CarModel::Civic_EK7);
    game.selectedCar = kLoanSlot;
    game.isrival = false;
    game.raceType = RaceType::Drag;
    game.distance = Distance::Quater_mile;
    game.selectedMap = MapNames::DuskMap;
    game.manualAuto = ManualAuto::Manual;
    // This overload changes the scene directly, without the unloading step and the blueprint and
    // score updates of the other one.
    LoadScene(SceneNames::kRace);
}

void WelcomeScreen::SetDealershipTut() {
    GameData::gameData->gameInitialSettings.mainmenuTutorialPlayed = true;
    playTutPopUp->SetActive(false);
    // Declining the race takes the same road as having driven it, so the race lesson counts as
    // played here too.
    BackFromDragRaceTut();
}

// However the lesson ended, it is over: run again in a later race, it would bring the player back here.
void WelcomeScreen::BackFromDragRaceTut() {
    GameData& game = *GameData::gameData;
    game.gameInitialSettings.dragRaceTutorialPlayed = true;
    HideNextBtn();
    welcomeScreenAnimator->SetBool("EndStart", false);
    welcomeScreenAnimator->SetTrigger("boxDown");

    // From here on the flag means that the first car has been bought, and it picks both the page
    // below and the scene loaded on leaving.
    loadingSuccess = game.gameInitialSettings.dealerShipTutorialPlayed;
    if (!loadingSuccess) {  // Only the loan car is taken back, never a bought one.
        game.garageSpaces[kLoanSlot] = nullptr;
        game.selectedCar = kLoanSlot;
    }
    // Written after the loan is cleared, so this save holds no loan car. With the race marked as
    // played, ContinueGame comes back here on a later start instead of offering the race again.
    game.SaveData();
    loadingSuccess ? WelcomeBack() : PlayTutorial();
}

void WelcomeScreen::PlayTutorial() {
    Tutorial& tutorial = *Tutorial::instance;
    // The tutorial gets this scene's buttons before its first step plays.
    tutorial.SetSceneButtons(buttons);
    tutorial.WelcomeScreenStates();
    tutorial.PlayFirstStep();
}

void WelcomeScreen::UnloadWelcomeScene() {
    HideNextBtn();
    // The listener is added before unloading begins, so that even an immediate finish is heard.
    LoadingAndUnloading::instance->UnloadingFinished.Add(this, [this] { LoadScene(); });
    LoadingAndUnloading::instance->Unload();
    // Only a player without a first car has been through the tutorial steps here, so only then are
    // their objects cleared away.
    if (loadingSuccess) return;
    Tutorial::instance->ClosePannel();
    Tutorial::instance->DestroyAllObjects();
}

void WelcomeScreen::LoadScene() {
    GameData& game = *GameData::gameData;
    game.EnsureCarBlueprintEntriesUpToDate();
    // Takes the online score as it stands on leaving this scene.
    game.tempScore = game.progress.onlineScore;
    Tutorial::instance->ClosePannel();
    SceneLoader::Instance->LoadScene(loadingSuccess ? SceneNames::kMenu : SceneNames::kDealership);
}

void WelcomeScreen::LoadScene(std::string scene) {
    SceneLoader::ChangeScene(std::move(scene));
}

void WelcomeScreen::FadeTo(float targetAlpha, float seconds) {
    // A new fade takes the place of the one in `currentFade` and sets out from the alpha reached
    // so far.
    RestartTask(currentFade, Fade(targetAlpha, seconds));
}

Task WelcomeScreen::Fade(float targetAlpha, float seconds) {
    const float from = gameLogo->Alpha();
    for (float time = 0; time < seconds;) {
        time += Time::Delta();
        // From 1 to 0 over 0.5 seconds with frames of 0.2, the alpha goes 0.6, 0.2, 0. The clamp
        // matters in the third frame, where 0.6 / 0.5 would carry it below zero.
        gameLogo->SetAlpha(std::lerp(from, targetAlpha, Clamp01(time / seconds)));
        co_await NextFrame();
    }
    // With a duration of zero the loop is skipped, division included, and this line alone sets the
    // alpha.
    gameLogo->SetAlpha(targetAlpha);
}

void WelcomeScreen::GameSetFps() {
    Runtime::Current().targetFrameRate = kFramesPerSecond;
    Runtime::Current().keepScreenAwake = true;
}

void WelcomeScreen::ButtonClickSound() {
    PlayClip("WelcomeButton");
}

}  // namespace zv
