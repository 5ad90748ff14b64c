// Which game the welcome scene goes on with: the local save, an account's cloud copy, or a new one.
#include "core/account/GoogleFirebaseAuth.h"
#include "core/shell/GamePlayLog.h"
#include "core/state/GameData.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "frontend/welcome/WelcomeScreen.h"
#include "online/DeepLinkManager.h"
#include "online/ads/UserMessagingPlatformManager.h"

namespace zv {
namespace {

constexpr float kLoginPauseSeconds = 1, kGuestToastSeconds = 2;
constexpr char kSyncFailed[] = "Failed to synchronize save data.";

bool HasBoughtFirstCar() {
    return GameData::gameData->gameInitialSettings.dealerShipTutorialPlayed;
}

// A player on the way to the first car has none, but has a name, and perhaps experience and diamonds to keep.
bool IsWorthContinuing(const GameDataForSaving& save) {
    const bool isInFirstSteps = save.gameinitialsettings && !save.gameinitialsettings->dealerShipTutorialPlayed;
    return save.CarCount() > 0 || (isInFirstSteps && !save.nickname.empty());
}

void SaveLocally() {
    GameData::gameData->SaveDataToLocal(GameData::gameData->GetDataForSaving());
}

// Nothing when the cloud copy could not be read.
Async<std::optional<SyncResult>> Sync(std::optional<GameDataForSaving> local) {
    try {
        Async<SyncResult> syncing = GameData::gameData->SyncAfterLogin(std::move(local));
        co_return co_await syncing;
    } catch (const std::exception& error) {
        Log::Error("The cloud save could not be read: {}", error.what());
        co_return std::nullopt;
    }
}

}  // namespace

void WelcomeScreen::PressStart() {
    if (startText->Alpha() == 0 || !startText->GetNode().ActiveSelf()) return;
    GameData& game = *GameData::gameData;
    if (!GameData::gameData->isMobileAdsInitialized) UserMessagingPlatformManager::QueueInitialization();
    startText->GetNode().SetActive(false);
    welcomeScreenAnimator->SetTrigger("Boxup");
    welcomeScreenAnimator->SetTrigger("EndStart");

    localData = game.LoadDataFromLocal();
    if (!localData || !IsWorthContinuing(*localData)) return ResetToNewGame();
    game.SetLoadedData(*localData);
    if (localData->loginType >= LoginType::google && Application::IsOnline()) {
        accountWork = StartTask(SignInAndContinue());
    } else {
        ContinueGame();
    }
}

// Whatever goes wrong with the account, the local save is kept and played.
Task WelcomeScreen::SignInAndContinue() {
    GameData& game = *GameData::gameData;
    GoogleFirebaseAuth& auth = *GoogleFirebaseAuth::instance;
    const Future<bool> signingIn = auth.GoogleSignInClick();
    const bool signedIn = co_await signingIn;
    if (!signedIn) co_return ContinueGame();

    std::optional<GameDataForSaving> ownSave = localData;
    const bool isForeign = IsAnotherAccount(localData->ownerUserId, auth.user->userId);
    if (isForeign) {
        Log::Warn("Ownership mismatch after login. Resetting local save.");
        ownSave.reset();
        game.SetDefault();
        game.nickname.clear();
        game.selectedAvathar = 0;
    }
    Async<std::optional<SyncResult>> syncing = Sync(std::move(ownSave));
    const std::optional<SyncResult> result = co_await syncing;
    if (!result || !result->Success) Log::Error(kSyncFailed);

    if (isForeign && !result) {
        auth.SignOutWithoutSaving();
        game.SetLoadedData(*localData);
    } else if (isForeign && !result->Success) {
        co_return AskForName();
    }
    FollowWaitingLink();
    ContinueGame();
}

// A link that waits for the sign-in is followed now, once the first race has been played; it changes the scene itself.
void WelcomeScreen::FollowWaitingLink() {
    if (GameData::gameData->gameInitialSettings.dragRaceTutorialPlayed && DeepLinkManager::instance) {
        DeepLinkManager::instance->OnAuthenticationCompleted();
    }
}

// Until the first car is bought, a start leads back into the first steps.
void WelcomeScreen::ContinueGame() {
    GameData& game = *GameData::gameData;
    loadingSuccess = HasBoughtFirstCar();
    if (loadingSuccess) {
        WelcomeBack();
    } else if (game.gameInitialSettings.dragRaceTutorialPlayed) {
        BackFromDragRaceTut();
    } else {
        // The first race is offered again, so a fee paid for it comes back.
        game.progress.SetCoins(game.cointemp = std::max(game.progress.Coins(), GameData::kStartingCoins));
        Greet("welcome.back");
    }
}

void WelcomeScreen::ResetToNewGame() {
    loadingSuccess = false;
    GameData::gameData->SetDefault();
    SaveLocally();
    OpenLoginStep();
}

void WelcomeScreen::OpenLoginStep() {
    state = welcomeState::login;
    welcomeScreenAnimator->SetBool("loginButtons", true);
    gameLogo->SetAlpha(0);
    HideNextBtn();
    ListenForLogin();
}

void WelcomeScreen::AskForName() {
    state = welcomeState::login;
    welcomeScreenAnimator->SetTrigger("EnterYourName");
}

void WelcomeScreen::ListenForLogin() {
    Event<>& loggedIn = GoogleFirebaseAuth::instance->AfterSuccessfullLogin;
    loggedIn.Remove(this, &WelcomeScreen::AfterLoginSucessFull);
    loggedIn.Add(this, &WelcomeScreen::AfterLoginSucessFull);
}

bool WelcomeScreen::IsLoggingIn() const {
    return accountWork.IsRunning() || IsInvoking("Next");
}

void WelcomeScreen::GustLogin() {
    if (IsLoggingIn()) return;
    GamePlayLog::instance->LogMessage(Locale::Text("welcome.logged-in-as-guest"), kGuestToastSeconds);
    NextAfter(kLoginPauseSeconds);
}

void WelcomeScreen::GoogleLogin() {
    if (IsLoggingIn()) return;
    if (!Application::IsOnline()) return GamePlayLog::instance->LogError("warning", Locale::Text("welcome.offline"));
    ListenForLogin();  // A failed attempt has made the service forget its listeners.
    GoogleFirebaseAuth::instance->GoogleSignInClick();
}

void WelcomeScreen::AfterLoginSucessFull() {
    GoogleFirebaseAuth::instance->AfterSuccessfullLogin.Remove(this, &WelcomeScreen::AfterLoginSucessFull);
    if (Application::IsOnline()) {
        accountWork = StartTask(SyncNewLogin());
    } else {
        SaveLocally();
        NextAfter(kLoginPauseSeconds);
    }
}

Task WelcomeScreen::SyncNewLogin() {
    Async<std::optional<SyncResult>> syncing = Sync(std::nullopt);
    const std::optional<SyncResult> result = co_await syncing;
    if (!result) {  // The account may well have a game: a new one must not begin in its place.
        GoogleFirebaseAuth::instance->SignOutWithoutSaving();
        GamePlayLog::instance->LogError("warning", Locale::Text("welcome.cloud-unreadable"));
    } else if (!result->Success) {
        NextAfter(kLoginPauseSeconds);
    } else {
        FollowWaitingLink();
        ContinueGame();
        if (loadingSuccess) NextAfter(kLoginPauseSeconds);
    }
}

}  // namespace zv
