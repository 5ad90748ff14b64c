// Single actions of the menu's panels: the nickname, the account's deletion, the blueprints, the notices, the game's
// pages outside and quitting.
#include <algorithm>

#include "core/account/GoogleFirebaseAuth.h"
#include "core/content/Links.h"
#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/Notices.h"
#include "core/shell/SceneLoader.h"
#include "core/state/GameData.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/base/Text.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/menu/MenuActionRules.h"
#include "frontend/profile/LocalGame.h"
#include "garage/CarBuilder.h"
#include "garage/dealership/Trade.h"
#include "services/backend/Accounts.h"
#include "services/backend/Database.h"

namespace zv {
namespace {

constexpr int kLastMagazine = 2;  // The one that the blueprint notice opens, on its last page.
constexpr char kLeaderBoardNode[] = "LeaderBoard", kLeaderBoardData[] = "Data";

// Whether the request went through; a failure is logged and the caller goes on.
Async<bool> Succeeds(Future<> request, const char* what) {
    // Exceptions end here as false, so the caller can go on to its next step. The text is used
    // only in the log, but it has to outlive the wait, as the string literals passed in do.
    try {
        co_await request;
        co_return true;
    } catch (const std::exception& error) {
        Log::Error("Could not remove {}: {}", what, error.what());
        co_return false;
    }
}

}  // namespace

void MainMenu::BindActions(Binder& bind) {
    bind.Optional("actions", static_cast<MenuActionObjects&>(*this));

    bind.Action("SaveNickName", this, &MainMenu::SaveNickName);
    bind.Action("OpenDeleteConformBox", this, &MainMenu::OpenDeleteConformBox);
    bind.Action("DeleteThisAccount", this, &MainMenu::DeleteThisAccount);
    bind.Action("RestartGame", this, &MainMenu::RestartGame);
    bind.Action("BluePrintClaim", this, &MainMenu::BluePrintClaim);
    bind.Action("OpenBlueprintMagazine", this, &MainMenu::OpenBlueprintMagazine);
    bind.Action("ContinueToBuild", this, &MainMenu::ContinueToBuild);
    bind.Action("OpenNewRival", this, &MainMenu::OpenNewRival);
    bind.Action("OpenTut", this, &MainMenu::OpenTut);
    bind.Action("CloseTut", this, &MainMenu::CloseTut);
    bind.Action("DontShowThisAgain", this, &MainMenu::DontShowThisAgain);
    bind.Action("ChristmasReward", this, &MainMenu::ChristmasReward);
    bind.Action("LeaderBoardMaintenance", this, &MainMenu::LeaderBoardMaintenance);
    bind.Action("OpenInstagramPage", this, &MainMenu::OpenInstagramPage);
    bind.Action("OpenWebPage", this, &MainMenu::OpenWebPage);
    bind.Action("OpenDiscord", this, &MainMenu::OpenDiscord);
    bind.Action("CloseInAppReviewBox", this, &MainMenu::CloseInAppReviewBox);
    bind.Action("QuitButton", this, &MainMenu::QuitButton);
    bind.Action("EndScreenCreditsExitButton", this, &MainMenu::EndScreenCreditsExitButton);
    BindDeveloperActions(bind);
}

// An unchanged name costs nothing, so a second tap while the prompt closes charges no second time.
void MainMenu::SaveNickName() {
    GameData& game = *GameData::gameData;
    // Trimmed before the comparison, so spaces typed round the present nickname do not make it a
    // new, paid one.
    const std::string name(Trim(nameChangeInput->Text()));
    // An empty name goes to the check even when the stored nickname is empty too, instead of
    // passing as unchanged.
    if (name != game.nickname || name.empty()) {
        if (const auto refusal = MenuActionRules::WhyCannotRename(name, game.progress.Diamonds())) {
            // Returns before anything is charged and leaves the prompt open.
            return Notices::Show("warning", *refusal);
        }
        game.nickname = name;
        game.progress.SetDiamonds(game.progress.Diamonds() - MenuActionRules::kRenameDiamonds);
        // One save covers both the new name and its price.
        game.SaveData();
    }
    SetName();
    if (avatharAnim) avatharAnim->SetTrigger("closeNameChange");
}

void MainMenu::OpenDeleteConformBox(bool open) {
    if (avatharAnim) avatharAnim->SetBool("openAccDel", open);
}

// The device forgets the game at once. Online and signed in, the cloud save and the leaderboard entry are removed, and
// then the account itself while it is still signed in; any step that fails is told before the restart.
void MainMenu::DeleteThisAccount() {
    // A second tap while the deletion runs is ignored.
    if (accountDeletion.IsRunning()) return;
    if (Application::IsOnline() && GoogleFirebaseAuth::IsSignedIn() && GoogleFirebaseAuth::instance->auth) {
        accountDeletion = StartTask(DeleteAccountOnline());
        return;
    }
    if (GoogleFirebaseAuth::IsSignedIn()) {  // Offline: the account and its save stay.
        GoogleFirebaseAuth::instance->SignOutWithoutSaving();
        Notices::Show("warning", "profile.delete-failed", Notices::kLongSeconds);
    }
    // A player who is not signed in comes straight here: only the local game is removed, and no
    // warning is shown.
    LocalGame::Remove(false);
    ShowRestartPrompt();
}

Task MainMenu::DeleteAccountOnline() {
    GoogleFirebaseAuth& auth = *GoogleFirebaseAuth::instance;
    Database& database = GameData::DatabaseReferance();
    // A copy, because the id is still needed after the waits below, when the user object may have
    // changed.
    const std::string account = auth.user->userId;
    // Requested before the local game is removed, but awaited only afterwards.
    Future<> cloudSave = database.Remove({Database::kUsers, account});
    // Runs before the first wait, so the device's game is gone however the requests turn out.
    LocalGame::Remove(false);

    Async<bool> removingSave = Succeeds(std::move(cloudSave), "the cloud save");
    const bool saveRemoved = co_await removingSave;
    // Tried even if removing the save failed, so that one failure does not keep the other record
    // as well.
    Async<bool> removingEntry = Succeeds(database.Remove({kLeaderBoardNode, kLeaderBoardData, account}), "the entry");
    const bool entryRemoved = co_await removingEntry;

    // Were the account deleted with its save still there, nobody could ever remove that save.
    bool accountDeleted = false;
    // Both records have to be gone. If only one was removed, the account stays, the player is
    // warned, and the deletion can be tried again after signing in.
    if (saveRemoved && entryRemoved) {
        try {
            const Future<> deleting = auth.auth->DeleteAccount();
            co_await deleting;
            // Reached only when the wait did not throw, so a failed deletion leaves the flag false
            // and leads to the warning below.
            accountDeleted = true;
        } catch (const std::exception& error) {
            Log::Error("Could not delete the account: {}", error.what());
        }
    }
    auth.SignOutWithoutSaving();
    if (!accountDeleted) {
        // Only an account that still exists needs this sign-out.
        auth.auth->SignOut();
        Notices::Show("warning", "profile.delete-failed", Notices::kLongSeconds);
    }
    ShowRestartPrompt();
}

void MainMenu::ShowRestartPrompt() {
    if (!avatharAnim) return;
    // The question about deletion closes before the restart prompt opens; both are states of the
    // same animator.
    avatharAnim->SetBool("openAccDel", false);
    avatharAnim->SetBool("restartOpen", true);
}

void MainMenu::RestartGame() {
    if (avatharAnim) avatharAnim->SetBool("restartOpen", false);
    LoadScene(SceneNames::kWelcome);
}

// The magazine's claim button. A save may list the entries in any order, so the entry is found by its car.
void MainMenu::BluePrintClaim() {
    GameData& game = *GameData::gameData;
    const int magazine = game.selectedMagazine;
    if (magazine >= 0 && magazine < std::ssize(Trade::kBlueprints)) {
        // A save without an entry for this car marks nothing, but the pop-up and the save below
        // still follow.
        if (CarBlueprintEntry* entry = CarBuilder::FindEntry(Trade::kBlueprints[magazine].built)) {
            entry->blueprintAcquired = true;
        }
    }
    // Tested apart from the blueprint table, as the two lists may differ in length. With two
    // pop-ups, magazine 2 would still be marked as acquired but would open none.
    if (magazine >= 0 && magazine < std::ssize(blueprintAcquriedPopup)) blueprintAcquriedPopup[magazine]->SetActive(true);
    game.SaveData();
}

void MainMenu::OpenBlueprintMagazine() {
    GameData& game = *GameData::gameData;
    const CarBlueprintEntry* last = CarBuilder::FindEntry(Trade::kBlueprints[kLastMagazine].built);
    // A missing entry counts as unclaimed, so the magazine still opens.
    if (last && last->blueprintAcquired) {
        return Notices::Show("what", "profile.blueprint-claimed");
    }
    // Set before the click, so that whatever the click opens can already read it.
    game.goToLastPageMagazine = true;
    // Index 2 needs at least three buttons; with fewer, nothing is clicked.
    if (std::ssize(magazineButton) > kLastMagazine) magazineButton[kLastMagazine]->Click();
}

void MainMenu::ContinueToBuild() {
    GameData& game = *GameData::gameData;
    const auto model = MenuActionRules::magazineCarMap.find(game.selectedMagazine);
    // A magazine without a car type only leaves a warning in the log, and the menu stays open.
    if (model == MenuActionRules::magazineCarMap.end()) {
        return Log::Warn("No car type mapped for magazine index {0}", game.selectedMagazine);
    }
    const bool owned = std::ranges::any_of(game.garageSpaces, [&](const CarPtr& car) {
        // Garage spaces can be empty, so the null test comes first.
        return car && car->type == model->second;
    });
    if (owned) {
        // The flag is set before the scene changes, so that the next scene can find it. An owned
        // model leads to the garage, any other to the dealership.
        game.goToGarage = true;
        LoadScene(SceneNames::kGarage);
    } else {
        game.goToDealership = true;
        LoadScene(SceneNames::kDealership);
    }
}

void MainMenu::OpenNewRival() {
    GameData& game = *GameData::gameData;
    if (!game.newrivalUnlocked) return;
    if (newArivalNotificationPopup) {
        newArivalNotificationPopup->GetNode().SetActive(true);
        newArivalNotificationPopup->SetTrigger("open");
    }
    // Cleared here, so a second call does nothing until another rival is unlocked.
    game.newrivalUnlocked = false;
    // The save is needed only the first time, when rivalButton changes.
    if (game.rivalButton) return;
    game.rivalButton = true;
    game.SaveData();
}

void MainMenu::SetLaunchTutorial(bool open) {
    if (launchTut) launchTut->SetBool("Open", open);
}

void MainMenu::DontShowThisAgain() {
    GameData& game = *GameData::gameData;
    // Repeated taps neither change nor save anything.
    if (game.carNotification) return;
    game.carNotification = true;
    game.SaveData();
}

// The seasonal reward notice calls it; the notice shows while the remote "rewardBool" is set.
void MainMenu::ChristmasReward() {
    GameData& game = *GameData::gameData;
    if (game.christmasRewardRecieved) return;
    // Set before the payment and stored by the same save, so the reward and the mark that it was
    // paid are written together.
    game.christmasRewardRecieved = true;
    // The size of the reward depends on the player's level at this moment.
    const MenuActionRules::Reward reward = MenuActionRules::SeasonalReward(game.progress.xp);
    game.progress.SetCoins(game.progress.Coins() + reward.coins);
    game.progress.SetDiamonds(game.progress.Diamonds() + reward.diamonds);
    game.inAppReviewOpen = false;
    game.SaveData();
}

void MainMenu::LeaderBoardMaintenance() {
    Notices::Show("what", "profile.leaderboard-maintenance");
}

void MainMenu::OpenInstagramPage() {
    OpenPage(Links().photos);
}

void MainMenu::OpenWebPage() {
    OpenPage(Links().web);
}

void MainMenu::OpenDiscord() {
    OpenPage(Links().community);
}

void MainMenu::OpenPage(const std::string& link) {
    // An empty link is never passed on; it gives the same warning as one that fails to open.
    if (link.empty() || !Application::OpenLink(link)) Log::Warn("The page '{}' could not be opened", link);
}

void MainMenu::CloseInAppReviewBox() {
    appRating->Get<Animator>()->SetBool("open", false);
}

void MainMenu::QuitButton(bool confirmed) {
    // Unconfirmed, the call flips the question: open becomes closed, and closed becomes open.
    if (!confirmed) return quitAnimator->SetBool("quit", !quitAnimator->GetBool("quit"));
    // Subscribed before the curtain starts to close, so the end of the closing cannot be missed.
    // The game quits only then.
    LoadingAndUnloading::instance->UnloadingFinished.Add(this, &MainMenu::QuitFromGame);
    UnloadingAnim();
}

void MainMenu::QuitFromGame() {
    Application::Quit();
}

// The menu opens afresh behind the curtain, and normally from now on.
void MainMenu::EndScreenCreditsExitButton() {
    GameData::gameData->endCreditsDisplayed = true;
    // Saved before the scene changes, so the mark is kept even if the game is closed during the
    // change.
    GameData::gameData->SaveData();
    MainMenuButton();
}

}  // namespace zv
