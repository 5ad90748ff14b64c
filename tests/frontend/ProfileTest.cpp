/*
 * Exercises the profile dialog and the menu actions around it: renaming, stat points, deleting a
 * game, signing in and out, and the one-time rewards. The fixture first puts a save, a preference
 * and a decal image on the device, so that a test can tell what a deletion or a sign-out takes
 * away. Three places hold a game here, Data() in memory, the save file and the account's cloud
 * copy, and most tests compare them after an action. Writes go through the work queue and the
 * simulated network, so time is run or the queue drained before a place is judged. The pure rules
 * are tested without a scene.
 */
#include "frontend/profile/Avathar.h"

#include <algorithm>
#include <filesystem>

#include "core/account/CloudCopy.h"
#include "core/account/GoogleFirebaseAuth.h"
#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/SceneLoader.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiProbe.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/menu/MenuActionRules.h"
#include "services/backend/Database.h"
#include "services/backend/local/LocalBackend.h"
#include "support/GameTest.h"

namespace zv {
namespace {

// Set by the constructor, so that finding it gone later proves that the preferences were cleared
// too.
constexpr char kPreference[] = "LanguageSelected";

class ProfileTest : public GameTest {
protected:
    ProfileTest() {
        Scenario::GivePlayer();
        Data().SaveData();
        Preferences::SetInt(kPreference, 2);
        std::filesystem::create_directories(Data().DecalFolder());
        // Its content is no picture and need not be: the tests ask whether the file exists.
        WriteFileAtomically(DecalImage(), "png");
    }

    // Ends with the profile dialog open, so its buttons can be tapped right away.
    void Open() {
        Scenes::LoadNow(SceneNames::kMenu);
        Frames();
        LoadingAndUnloading::instance->Load();
        Run(2.5f);
        Tap("OpenProfile");
        Run(0.5f);
    }
    // Asks the delete question and answers it with the given button. The pause before the choice
    // lets the question open, and the second afterwards gives the deletion and any server calls
    // time to finish.
    void Delete(const std::string& choice) {
        Tap("DeleteGame");
        Run(0.4f);
        Tap(choice);
        Run(1);
    }

    static Path DecalImage() { return Data().DecalFolder() / "layer.png"; }
    static bool HasSave() { return std::filesystem::exists(Data().SaveFilePath()); }
    static bool Shown(const std::string& path) { return UiProbe::IsShown(MainMenu::menu->GetNode().Require(path)); }
    static std::string Text(const std::string& path) {
        return MainMenu::menu->GetNode().Require(path).Get<Label>()->Text();
    }
    static bool Toasted(const std::string& message) { return std::ranges::count(Toasts(), message) > 0; }
    // Can still be read after signing out, and the tests rely on that to look up the account's
    // cloud copy afterwards.
    static std::string UserId() { return GoogleFirebaseAuth::instance->user->userId; }
    // Empty when the account has no copy. Await carries the request to its end before it returns.
    std::optional<GameDataForSaving> InCloud(const std::string& account) { return Await(CloudCopy::Read(account)); }

    // After the game has left this device: nothing of it comes back, whatever saves it later.
    void ExpectNothingSavedLater() {
        // Tries to bring the game back: a change and a save that must come to nothing. The odd sum
        // of 777 would also give itself away if it reached the cloud.
        Data().progress.SetCoins(777);
        Data().SaveData();
        Run(0.5f);
        // Without this, a write still waiting in the queue would go unnoticed and HasSave would be
        // false too early.
        WorkQueue::DrainAll();
        EXPECT_FALSE(HasSave());
        EXPECT_FALSE(Preferences::HasKey(kPreference));
        EXPECT_TRUE(Shown("Restart"));
        EXPECT_FALSE(Shown("DeleteQuestion"));
    }
};

// A name of blanks counts as none, a single letter is enough, and exactly 100 diamonds will do
// while 99 won't. An empty optional means that the rename may go ahead; otherwise the result is
// the key of the text to show.
TEST(MenuActionRules, RenameRewardAndPercent) {
    using MenuActionRules::WhyCannotRename;
    EXPECT_EQ(WhyCannotRename("", 500), "profile.enter-name");
    EXPECT_EQ(WhyCannotRename("   ", 500), "profile.enter-name");
    EXPECT_EQ(WhyCannotRename("Kai", 99), "profile.few-diamonds");
    EXPECT_EQ(WhyCannotRename("K", 100), std::nullopt);

    using Reward = MenuActionRules::Reward;
    EXPECT_EQ(MenuActionRules::SeasonalReward(0), (Reward{10000, 5000}));
    // Level 10 still belongs to the lower reward, and the higher one begins at 11.
    EXPECT_EQ(MenuActionRules::SeasonalReward(10), (Reward{10000, 5000}));
    EXPECT_EQ(MenuActionRules::SeasonalReward(11), (Reward{15000, 10000}));

    // The percentage is cut off, not rounded: 499 of 500 is 99.8 and shows 99, so 100 appears only
    // when the range is full. 29 and 57 guard against a loss in floating point, where 0.29 * 100
    // falls just under 29 and would be cut to 28. A range of 0 gives 0 instead of a division by
    // zero.
    const struct {
        float current, range;
        int percent;
    } cases[]{{0, 500, 0}, {499, 500, 99}, {29, 100, 29}, {57, 100, 57}, {500, 500, 100}, {10, 0, 0}};
    for (const auto& [current, range, percent] : cases) {
        EXPECT_EQ(MenuActionRules::ExperiencePercent(current, range), percent) << current << " of " << range;
    }
}

// A refused name costs nothing and leaves the old one in the data and on the label. An accepted
// one is trimmed, so " K " becomes "K", and it reaches the data, the save and both labels.
TEST_F(ProfileTest, ARenameCostsOneHundredDiamondsOnce) {
    Open();
    const struct {
        std::string typed;
        int diamonds;
        std::string toast;
    } refusals[]{{"", 500, "Enter a name."}, {"Kai", 99, "you dont have enough diamonds"}};
    for (const auto& refusal : refusals) {
        Data().progress.SetDiamonds(refusal.diamonds);
        Tap("Rename");
        Run(0.3f);
        MainMenu::menu->nameChangeInput->SetText(refusal.typed);
        Tap("ConfirmName");
        EXPECT_TRUE(Toasted(refusal.toast));
        EXPECT_EQ(Data().nickname, "Tester");
        EXPECT_EQ(Data().progress.Diamonds(), refusal.diamonds);
        Tap("CancelName");
        Run(0.3f);
        EXPECT_EQ(Text("Nickname"), "Tester");
    }

    // Exactly the price, so an accepted rename leaves nothing.
    Data().progress.SetDiamonds(100);
    Tap("Rename");
    Run(0.3f);
    MainMenu::menu->nameChangeInput->SetText(" K ");
    Tap("ConfirmName");
    MainMenu::menu->SaveNickName();  // A second tap, in the same moment.
    Run(0.5f);
    EXPECT_EQ(Data().progress.Diamonds(), 0);
    EXPECT_EQ(Data().nickname, "K");
    EXPECT_EQ(Data().LoadDataFromLocal()->nickname, "K");
    EXPECT_EQ(Text("Nickname"), "K");
    EXPECT_EQ(Text("PanelName"), "K");
    EXPECT_FALSE(Shown("NameChange"));
}

TEST_F(ProfileTest, AStatPointShowsAtOnceAndNoneSavesNothing) {
    Open();
    // With the old save out of the way, a file that exists afterwards can only come from the tap.
    std::filesystem::remove(Data().SaveFilePath());
    Tap("CoinRate/Spend");
    // Lets any queued save reach the disk before its absence is judged.
    WorkQueue::DrainAll();
    EXPECT_FALSE(HasSave());

    Data().progress.statPoints = 1;
    Tap("CoinRate/Spend");
    EXPECT_EQ(Text("CoinRate/Value"), "1");
    EXPECT_EQ(Text("Points"), "0");
    EXPECT_EQ(Data().LoadDataFromLocal()->coinLevel, 1);
}

// Two ways to stay current: a panel that was inactive reads the values afresh when it is shown
// again, and one that is open follows the UpdatedStats and UpdatedXP notices. Setting the fields
// alone tells nobody.
TEST_F(ProfileTest, ThePanelFollowsTheGameAfterBeingAway) {
    Open();
    Node& profile = MainMenu::menu->GetNode().Require("Dialogs/Profile");
    profile.SetActive(false);
    Data().progress.statPoints = 4;
    profile.SetActive(true);
    EXPECT_EQ(Text("Points"), "4");

    Data().progress.statPoints = 5;
    Data().progress.UpdatedStats();
    Data().progress.xp = 7;
    Data().progress.UpdatedXP();
    EXPECT_EQ(Text("Points"), "5");
    EXPECT_EQ(Text("HomeLevel"), "7");
}

TEST_F(ProfileTest, TheDeleteQuestionFitsTheAccount) {
    // Deleting the account is offered when the player is signed in and online. Without either, the
    // question is about the game on this device. The sign-in and sign-out buttons go by the
    // sign-in alone, so a signed-in player without a connection still sees SignOut.
    const struct {
        bool signedIn, online, account;
    } cases[]{{false, true, false}, {true, true, true}, {true, false, false}};
    SignIn();
    for (const auto& [signedIn, online, account] : cases) {
        // The status is overwritten on top of one real sign-in, which keeps a user in place for
        // all rows.
        GoogleFirebaseAuth::instance->status =
            signedIn ? GoogleFirebaseAuth::LoginStats::loggedIn : GoogleFirebaseAuth::LoginStats::loggedOut;
        runtime->SetOnline(online);
        Open();
        Tap("DeleteGame");
        Run(0.4f);
        EXPECT_EQ(Shown("ConfirmDeleteAccount"), account);
        EXPECT_EQ(Shown("ConfirmDeleteGuest"), !account);
        EXPECT_EQ(Shown("SignOut"), signedIn);
        EXPECT_EQ(Shown("SignIn"), !signedIn);
    }
}

TEST_F(ProfileTest, AGuestGameLeavesTheDeviceWhole) {
    Open();
    Delete("ConfirmDeleteGuest");
    // Pictures that the player made go with the game here, unlike at a sign-out.
    EXPECT_FALSE(std::filesystem::exists(DecalImage()));
    ExpectNothingSavedLater();
    Tap("RestartGame");
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == SceneNames::kWelcome; }));
}

TEST_F(ProfileTest, SigningOutUploadsTheGameBeforeItLeaves) {
    SignIn();
    Open();
    Data().progress.SetCoins(4321);  // Not saved yet.
    Tap("SignOut");
    Run(1);
    EXPECT_FALSE(GoogleFirebaseAuth::IsSignedIn());
    // The sum was never saved on the device, so finding it in the cloud shows that signing out
    // uploads the game from memory and not the older file.
    EXPECT_EQ(InCloud(UserId())->coins, 4321);
    // Signing out removes the save and the preferences but leaves the decal images.
    EXPECT_TRUE(std::filesystem::exists(DecalImage()));
    ExpectNothingSavedLater();
    // Asked again because ExpectNothingSavedLater has tried to save 777 coins meanwhile: the
    // uploaded game must still be the one that left.
    EXPECT_EQ(InCloud(UserId())->coins, 4321);
}

// The upload comes before anything is removed, so when it can't be done the player stays signed in
// with the save and the preferences untouched.
TEST_F(ProfileTest, ASignOutThatCannotUploadKeepsEverything) {
    SignIn();
    Open();
    const struct {
        bool online;
        std::string toast;
    } cases[]{{false, "Connect to the internet to sign out: your game is uploaded first."},
              {true, "Your game could not be uploaded, so you are still signed in. Please try again."}};
    for (const auto& [online, toast] : cases) {
        runtime->SetOnline(online);
        // The first row has no connection and a working server, the second a connection and a
        // failing server, so each message has one cause.
        Server().SetConditions({.failing = online});
        Tap("SignOut");
        Run(1);
        EXPECT_TRUE(Toasted(toast));
        EXPECT_TRUE(GoogleFirebaseAuth::IsSignedIn());
        EXPECT_TRUE(HasSave());
        EXPECT_TRUE(Preferences::HasKey(kPreference));
        EXPECT_FALSE(Shown("Restart"));
        // Lets the first toast go before the next row looks for its own.
        Run(3);
    }
}

TEST_F(ProfileTest, DeletingTheAccountRemovesItsSaveAndEntryFirst) {
    SignIn();
    Data().SaveData();
    Run(0.5f);
    const std::string account = UserId();
    const Database::Path entry{"LeaderBoard", "Data", account};
    // Written directly, so there is a leaderboard entry to remove without driving a race.
    Await(GameData::DatabaseReferance().Write(entry, R"({"time":12.5})"));
    Open();
    Delete("ConfirmDeleteAccount");
    EXPECT_FALSE(GoogleFirebaseAuth::IsSignedIn());
    EXPECT_FALSE(GoogleFirebaseAuth::IsAuthenticated());
    // The removal has to happen while the account may still write; a refusal by the server would
    // have shown this message.
    EXPECT_FALSE(Toasted("Your account could not be deleted. Sign in again later to delete it."));

    SignIn();  // The same profile again: nothing of the old game is in the backend, nor goes there.
    EXPECT_EQ(Await(GameData::DatabaseReferance().Read(entry)), std::nullopt);
    ExpectNothingSavedLater();
    EXPECT_EQ(InCloud(account), std::nullopt);
}

// When the server fails, the device is still cleared and the player still signed out. What remains
// on the account is told by the toast.
TEST_F(ProfileTest, AFailedAccountDeletionIsToldBeforeTheRestart) {
    SignIn();
    Open();
    Server().SetConditions({.failing = true});
    Delete("ConfirmDeleteAccount");
    EXPECT_TRUE(Toasted("Your account could not be deleted. Sign in again later to delete it."));
    EXPECT_FALSE(GoogleFirebaseAuth::IsSignedIn());
    ExpectNothingSavedLater();
}

// Were the player left signed in, the next save would put this device's game over the account's.
TEST_F(ProfileTest, AnUnreadableAccountGameSignsOutAgain) {
    Open();
    Tap("SignIn");
    Tap("Profiles/Alex");
    ASSERT_TRUE(RunUntil([] { return GoogleFirebaseAuth::IsSignedIn(); }));
    Server().SetConditions({.failing = true});
    Run(1);
    Log::TakeUnhandled();
    EXPECT_FALSE(GoogleFirebaseAuth::IsSignedIn());
    EXPECT_TRUE(Toasted("Your account's game could not be loaded. Please try again."));
    EXPECT_FALSE(Data().loadingScreen);

    // The server works again, so an upload would now succeed: an empty cloud shows that none was
    // tried.
    Server().SetConditions({});
    Data().SaveData();
    Run(0.5f);
    EXPECT_EQ(InCloud(UserId()), std::nullopt);
}

TEST_F(ProfileTest, WithoutACloudSaveTheSignInAsksNothingAndUploads) {
    Open();
    Data().progress.SetCoins(2468);
    Data().SaveData();
    Tap("SignIn");
    Tap("Profiles/Mika");
    // The menu is the active scene from the start, so its name alone would end the wait at once.
    // The loading flag is what shows that the sign-in has led on.
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == SceneNames::kMenu && Data().loadingScreen; }));
    // With nothing in the cloud there are no two games to choose between, so the question must not
    // appear.
    EXPECT_FALSE(Shown("DataSelectionPopup"));
    Run(1);
    EXPECT_EQ(InCloud(UserId())->coins, 2468);
}

TEST_F(ProfileTest, TheMenuActionsPayAndLeadOnce) {
    Open();
    GameData& game = Data();
    for (const auto& [level, coins, diamonds] : {std::tuple{10, 10000, 5000}, {11, 15000, 10000}}) {
        // Claimed in the previous round, and reset so that the second level can be paid too.
        // Within a round the second call of ChristmasReward must add nothing.
        game.christmasRewardRecieved = false;
        game.progress.xp = level;
        game.progress.SetCoins(0);
        game.progress.SetDiamonds(0);
        MainMenu::menu->ChristmasReward();
        MainMenu::menu->ChristmasReward();
        EXPECT_EQ(game.progress.Coins(), coins);
        EXPECT_EQ(game.progress.Diamonds(), diamonds);
        EXPECT_TRUE(game.LoadDataFromLocal()->christmasReward);
    }

    game.newrivalUnlocked = true;
    game.rivalButton = false;
    MainMenu::menu->OpenNewRival();
    EXPECT_TRUE(Shown("NewRival"));
    // Opening the notice moves the news from one flag to the other: the rival button is now there
    // for good, and the news has been told. With newrivalUnlocked cleared, the second OpenNewRival
    // below shows nothing.
    EXPECT_TRUE(game.rivalButton && !game.newrivalUnlocked);
    EXPECT_TRUE(game.LoadDataFromLocal()->rivalButton);
    Tap("DismissNewRival");
    Run(0.5f);
    MainMenu::menu->OpenNewRival();
    Run(0.5f);
    EXPECT_FALSE(Shown("NewRival"));

    Tap("CloseProfile");
    Run(0.5f);
    Tap("LeaderBoard");
    Run(0.5f);
    EXPECT_TRUE(Shown("BestTimes")) << "the best-time board";
    Tap("BestTimes/Box/Close");
    Run(0.5f);
    game.carBlueprintEntries.at(2).blueprintAcquired = true;
    MainMenu::menu->OpenBlueprintMagazine();
    EXPECT_TRUE(Toasted("Blueprint already claimed"));
    // The refusal must also leave the player where they are, so the flag that leads into the
    // magazine stays unset.
    EXPECT_FALSE(game.goToLastPageMagazine);
}

TEST_F(ProfileTest, TheBuildGoesOnWhereTheCarIs) {
    for (const bool owned : {true, false}) {
        Open();
        // Emptying the garage takes away the car that the magazine's build belongs to, and the way
        // then leads to the dealership instead.
        if (!owned) std::ranges::fill(Data().garageSpaces, nullptr);
        Data().goToGarage = Data().goToDealership = false;
        Data().selectedMagazine = 1;  // The Civic_EK7's.
        MainMenu::menu->ContinueToBuild();
        EXPECT_EQ(Data().goToGarage, owned);
        EXPECT_EQ(Data().goToDealership, !owned);
        const std::string scene = owned ? SceneNames::kGarage : SceneNames::kDealership;
        // The flags are set at once, but the scene changes later, so the test has to wait for it.
        EXPECT_TRUE(RunUntil([&] { return Scenes::ActiveName() == scene; }));
    }
}

}  // namespace
}  // namespace zv
