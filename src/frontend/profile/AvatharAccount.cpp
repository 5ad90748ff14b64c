// The account on the profile: signing in and adopting the chosen save, signing out, and deleting a guest's game.
#include <optional>

#include "core/account/CloudCopy.h"
#include "core/account/DataSelectionPopup.h"
#include "core/account/GoogleFirebaseAuth.h"
#include "core/shell/Notices.h"
#include "core/shell/SceneLoader.h"
#include "core/state/GameData.h"
#include "engine/Runtime.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/menu/MenuActionRules.h"
#include "frontend/profile/Avathar.h"
#include "frontend/profile/LocalGame.h"

namespace zv {

void Avathar::OnLoginButtonClick() {
    if (accountWork.IsRunning()) return;
    if (!Application::IsOnline()) return Notices::Show("warning", "welcome.offline");
    GoogleFirebaseAuth& auth = *GoogleFirebaseAuth::instance;
    auth.GoogleSignInClick();
    auth.AfterSuccessfullLogin.Remove(this, &Avathar::OnSuccessfulLogin);
    auth.AfterSuccessfullLogin.Add(this, &Avathar::OnSuccessfulLogin);
}

void Avathar::OnSuccessfulLogin() {
    GoogleFirebaseAuth::instance->AfterSuccessfullLogin.Remove(this, &Avathar::OnSuccessfulLogin);
    accountWork = StartTask(AdoptAfterLogin());
}

// Uploads wait until the game to keep is chosen. Should the account's game be unreadable, the player is signed out
// again, so that no later save can put this device's game in its place unasked.
Task Avathar::AdoptAfterLogin() {
    bool adopted = false;
    try {
        Async<SyncResult> adopting = HandleDataAfterLogin();
        co_await adopting;
        adopted = true;
    } catch (const std::exception& error) {
        Log::Error("The account's game could not be adopted: {}", error.what());
    }
    if (!adopted) {
        GoogleFirebaseAuth::instance->SignOutWithoutSaving();
        Notices::Show("warning", "welcome.cloud-unreadable", Notices::kLongSeconds);
        SwitchSignInOutButtons();
        co_return;
    }
    mainMenu->LoadScene(SceneNames::kMenu);
    SwitchSignInOutButtons();
}

Async<SyncResult> Avathar::HandleDataAfterLogin() {
    return dataSelectionPopup->Reconcile();
}

Future<SyncDataChoice> Avathar::ShowDataSelectionPopup(const GameDataForSaving& guestData,
                                                       const GameDataForSaving& googleData) {
    return dataSelectionPopup->Show(guestData, googleData);
}

// The save leaves this device only once the account holds the game as far as it goes here. Offline, or when the
// upload fails, the player stays signed in and keeps everything.
void Avathar::OnLogoutButtonClick() {
    if (accountWork.IsRunning() || !GoogleFirebaseAuth::IsSignedIn()) return;
    if (!Application::IsOnline()) return Notices::Show("warning", "profile.sign-out-offline", Notices::kLongSeconds);
    accountWork = StartTask(SignOutOnceUploaded());
}

Task Avathar::SignOutOnceUploaded() {
    GameData& game = *GameData::gameData;
    GoogleFirebaseAuth& auth = *GoogleFirebaseAuth::instance;
    const std::shared_ptr<void> hold = game.HoldUploads();  // Nothing older lands after this upload.
    const std::string account = auth.user->userId;
    const GameDataForSaving record = game.GetDataForSavingClass();
    bool isInCloud = false;
    try {
        Async<std::optional<GameDataForSaving>> reading = CloudCopy::Read(account);
        const std::optional<GameDataForSaving> cloud = co_await reading;
        // Another account's game, loaded here, is not this account's to keep.
        if ((cloud && MenuActionRules::IsCloudAhead(*cloud, record)) || !game.MayBelongTo(account)) {
            isInCloud = true;
        } else {
            const Future<> written = CloudCopy::Write(account, record.ToJson());
            co_await written;
            isInCloud = true;
        }
    } catch (const std::exception& error) {
        Log::Error("The game was not uploaded before the sign-out: {}", error.what());
    }
    if (!isInCloud) {
        Notices::Show("warning", "profile.sign-out-failed", Notices::kLongSeconds);
        co_return;
    }

    auth.SignOutWithoutSaving();
    SwitchSignInOutButtons();
    LocalGame::Remove(true);
    ShowRestart();
}

void Avathar::OnDeleteGuestClicked() {
    if (accountWork.IsRunning()) return;
    // Signed in but offline: the account and its save stay, and the new game begins signed out.
    if (GoogleFirebaseAuth::IsSignedIn()) GoogleFirebaseAuth::instance->SignOutWithoutSaving();
    LocalGame::Remove(false);
    ShowRestart();
}

void Avathar::ShowRestart() {
    mainMenu->ShowRestartPrompt();
}

}  // namespace zv
