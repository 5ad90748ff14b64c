/*
 * Takes the welcome scene through engine restarts and checks which game the player ends up with:
 * the local save, the account's cloud copy or a new one. A typical test prepares a save with
 * PlayAs, relaunches, sets a network or server condition, taps Start and perhaps a profile, then
 * reads the greeting and the stored data. Conditions are set after the relaunch, since later
 * launches in the same test count on a restart to clear them. The greeting tells whose game was
 * loaded, and loadingSuccess whether it goes on as a finished load.
 */
#include "frontend/welcome/WelcomeScreen.h"

#include <gmock/gmock.h>

#include "core/account/CloudCopy.h"
#include "core/account/GoogleFirebaseAuth.h"
#include "engine/locale/Locale.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiProbe.h"
#include "frontend/welcome/AvatharButtons.h"
#include "frontend/welcome/LanguageManager.h"
#include "services/backend/local/LocalBackend.h"
#include "support/GameTest.h"

namespace zv {
namespace {

class WelcomeScreenTest : public GameTest {
protected:
    // This player is called "Tester" and owns one car; tests that never rename it look for that
    // name in the greeting.
    WelcomeScreenTest() { Scenario::GivePlayer(); }

    // Looked up on every call, because a relaunch replaces the scene and a kept reference would
    // dangle.
    static WelcomeScreen& Screen() { return *Scenes::FindComponent<WelcomeScreen>(); }
    static bool Shown(const char* name) { return UiProbe::IsShown(*UiProbe::Find(name)); }
    // Needs a local save to exist, as the result is dereferenced unchecked.
    static std::string SavedName() { return Data().LoadDataFromLocal()->nickname; }
    bool Says(const char* text) {
        return RunUntil([text] { return UiProbe::ShowsText(text); });
    }

    void Relaunch() {
        RestartEngine();
        Scenes::LoadNow("WelcomeScene");
        Run(1.5f);
    }
    // With the profile forgotten, as after a sign-out, so that the start asks for one.
    void RelaunchAndStart() {
        ForgetProfile();
        Relaunch();
        Tap("Start");
    }
    // Signs in, and leaves the present game under that name both on this device and in the account.
    void PlayAs(const std::string& profile) {
        SignIn(profile);
        // The sign-in comes first because the record needs the user's id. Everything else is taken
        // from the game in memory, so progress made under one profile passes to the next one
        // played.
        Data().SetLoadedData([] {
            GameDataForSaving record = Data().GetDataForSavingClass();
            record.ownerUserId = GoogleFirebaseAuth::instance->user->userId;
            return record;
        }());
        Data().nickname = profile;
        Data().SaveData();
        // Gives the upload time to reach the account before a test restarts the engine.
        Run(0.5f);
    }
    void StartWithoutSave() {
        Data().DeleteSavedDatas();
        RelaunchAndStart();
    }
};

TEST_F(WelcomeScreenTest, ASaveThatIsOnlyADefaultGameBeginsAnew) {
    StartWithoutSave();
    Run(0.5f);
    // The first start has itself written a save. The second must see that it holds nothing but
    // defaults and offer the guest choice again, not greet a returning player.
    ASSERT_TRUE(Data().LoadDataFromLocal());
    RelaunchAndStart();
    Run(0.5f);
    EXPECT_TRUE(Shown("Guest"));
    EXPECT_FALSE(Screen().loadingSuccess);
}

TEST_F(WelcomeScreenTest, TroubleWithTheAccountNeverCostsTheLocalSave) {
    const std::pair<const char*, std::function<void()>> troubles[] = {
        {"cancelled", [&] { Tap("CancelSignIn"); }},
        {"sign-in fails",
         [&] {
             Server().SetConditions({.failing = true});
             Tap("Profiles/Alex");
         }},
        {"cloud unreadable",
         [&] {
             // With the answers delayed, the server starts to fail only after the profile has been
             // tapped, unlike the case above, where it fails beforehand.
             Server().SetConditions({.delaySeconds = 0.2f});
             Tap("Profiles/Alex");
             Frames(5);
             Server().SetConditions({.failing = true});
         }},
        {"another account's cloud unreadable",
         [&] {
             Server().SetConditions({.delaySeconds = 0.2f});
             // Kai's game cannot be read while the device holds Alex's, so the start must fall
             // back to Alex and not begin a new game for Kai.
             Tap("Profiles/Kai");
             Frames(5);
             Server().SetConditions({.failing = true});
         }},
    };
    PlayAs("Alex");
    for (const auto& [name, cause] : troubles) {
        SCOPED_TRACE(name);
        RelaunchAndStart();
        cause();
        EXPECT_TRUE(Says("Welcome back Alex!"));
        EXPECT_TRUE(Screen().loadingSuccess);
        // The name alone could survive a lost game; a selected car shows that the content was
        // loaded too.
        EXPECT_TRUE(Data().SelectedCar());
        EXPECT_EQ(SavedName(), "Alex");
    }
}

TEST_F(WelcomeScreenTest, TheProfileChosenLastSignsInWithoutAQuestionUntilSignOut) {
    PlayAs("Kai");
    // Plain Relaunch keeps the remembered profile; RelaunchAndStart would forget it and bring the
    // question back.
    Relaunch();
    Tap("Start");
    EXPECT_TRUE(Says("Welcome back Kai!"));
    EXPECT_FALSE(UiProbe::Find("Profiles/Kai")) << "the profile was asked for again";
    EXPECT_TRUE(GoogleFirebaseAuth::instance->IsSignedIn());

    GoogleFirebaseAuth::instance->SignOut();
    Relaunch();
    Tap("Start");
    EXPECT_TRUE(RunUntil([] { return UiProbe::Find("Profiles/Kai"); }));
    Tap("CancelSignIn");
    EXPECT_TRUE(Says("Welcome back Kai!"));  // The local save, as before.
    EXPECT_FALSE(GoogleFirebaseAuth::instance->IsSignedIn());
}

TEST_F(WelcomeScreenTest, OfflineAnAccountsSaveGoesOnAndASignInIsRefused) {
    PlayAs("Alex");
    Relaunch();
    runtime->SetOnline(false);
    Tap("Start");
    EXPECT_TRUE(Says("Welcome back Alex!"));  // No account was asked for.
    EXPECT_TRUE(Screen().loadingSuccess);

    // Without a save there is nothing to go on with, so this start stops at the guest and account
    // choice, where the login can be refused.
    Data().DeleteSavedDatas();
    Relaunch();
    runtime->SetOnline(false);
    Tap("Start");
    Tap("AccountLogin");
    Run(0.5f);
    EXPECT_THAT(Toasts(), testing::Contains("not connected to internet"));
    EXPECT_TRUE(Shown("Guest"));
}

// A session that cannot sign in plays on under the account, and the next one that can uploads what it earned.
TEST_F(WelcomeScreenTest, AnAccountsGameStaysItsOwnThroughSessionsThatCannotSignIn) {
    const std::pair<const char*, std::function<void()>> sessions[] = {
        {"offline", [&] { runtime->SetOnline(false); }},
        {"backend unusable", [&] { Server().SetConditions({.failing = true}); }},
    };
    PlayAs("Alex");
    const std::string alex = GoogleFirebaseAuth::instance->user->userId;
    for (const auto& [name, trouble] : sessions) {
        SCOPED_TRACE(name);
        Relaunch();
        trouble();
        Tap("Start");  // Alex, chosen before, signs in without a question.
        ASSERT_TRUE(Says("Welcome back Alex!"));
        Data().GiveMoney(1000, 0);
        Data().SaveData();
        // A copy, so the values still stand after the relaunch below.
        const GameDataForSaving saved = *Data().LoadDataFromLocal();
        EXPECT_EQ(saved.loginType, LoginType::google);
        EXPECT_EQ(saved.ownerUserId, alex);
        EXPECT_FALSE(saved.isGuest);
        const int earned = saved.coins;

        RelaunchAndStart();
        Tap("Profiles/Alex");
        ASSERT_TRUE(Says("Welcome back Alex!"));
        Run(1);
        // The cloud still held the older amount at sign-in, so equality means the local earnings
        // won and were uploaded. Each round adds another 1000 coins, so the first round's upload
        // cannot satisfy the second.
        EXPECT_EQ(Await(CloudCopy::Read(alex))->coins, earned);
    }
}

TEST_F(WelcomeScreenTest, AnAccountWithoutACloudCopyGoesOnWithTheLocalSave) {
    SignIn("Alex");
    Data().SaveDataToLocal(Data().GetDataForSaving());
    // The handle must stay in a named variable until the end of the test; an unnamed one would be
    // released at the end of this statement.
    const std::shared_ptr<void> noUploads = Data().HoldUploads();
    RelaunchAndStart();
    Tap("Profiles/Alex");
    EXPECT_TRUE(Says("Welcome back Tester!"));
}

TEST_F(WelcomeScreenTest, ASaveThatNamesNoOwnerIsAdoptedByTheAccount) {
    GameDataForSaving ownerless = Data().GetDataForSavingClass();
    ownerless.loginType = LoginType::google;
    ownerless.ownerUserId.clear();
    Relaunch();
    // Written after the relaunch and before Start, so this is the record that the start reads.
    Data().SaveDataToLocal(ownerless);
    Tap("Start");
    Tap("Profiles/Alex");
    EXPECT_TRUE(Says("Welcome back Tester!"));
    // The car shows that the old game was kept and not replaced by a new one under the same name.
    EXPECT_EQ(Data().LoadDataFromLocal()->CarCount(), 1);
}

TEST_F(WelcomeScreenTest, AnotherAccountGetsItsOwnGameOrANewOne) {
    PlayAs("Kai");
    // Set after Kai's upload, so the 9 goes into Alex's game through the next PlayAs. Kai's copy
    // still has 0, which is what the check below expects.
    Data().progress.xp = 9;
    PlayAs("Alex");
    RelaunchAndStart();
    Tap("Profiles/Kai");
    EXPECT_TRUE(Says("Welcome back Kai!"));
    EXPECT_EQ(Data().progress.xp, 0);

    RelaunchAndStart();
    Tap("Profiles/Mika");
    EXPECT_TRUE(RunUntil([] { return Shown("Nickname"); }));
    EXPECT_FALSE(Data().SelectedCar());
    EXPECT_FALSE(Screen().loadingSuccess);
    // Mika has no cloud copy, and Alex's save must not be lent to her: the local save is now a new
    // game without a name.
    EXPECT_EQ(SavedName(), "");
}

TEST_F(WelcomeScreenTest, SigningInOnANewDeviceFetchesTheGameEvenAfterAFailedTry) {
    PlayAs("Alex");
    StartWithoutSave();
    Server().SetConditions({.failing = true});
    Tap("AccountLogin");
    Tap("Profiles/Alex");
    // Lets the failed try finish before the server recovers, so that the second login is a fresh
    // attempt.
    Run(3);
    Server().SetConditions({});
    Tap("AccountLogin");  // The profile chosen before is remembered.
    EXPECT_TRUE(Says("Welcome back Alex!"));
    EXPECT_TRUE(RunUntil([] { return Screen().state == WelcomeScreen::welcomeState::instruction; }));
    EXPECT_TRUE(Screen().loadingSuccess);
}

TEST_F(WelcomeScreenTest, AStartBeforeTheFirstPurchaseResumesTheFirstSteps) {
    Data().gameInitialSettings = {};  // Quit in the first race, with the loan car.
    Data().selectedAvathar = 5;
    RelaunchAndStart();
    EXPECT_TRUE(Says("Welcome back Tester!"));
    // The player is greeted by name, yet the load does not count as finished, because the first
    // steps are still to be done.
    EXPECT_FALSE(Screen().loadingSuccess);
    EXPECT_EQ(Screen().selectedAvathar, UiProbe::Find("Avatar5")->Get<AvatharButtons>());

    Data().gameInitialSettings.dragRaceTutorialPlayed = true;
    Data().progress.SetDiamonds(5000);
    Data().SaveData();
    // The first launch has to take the loan car away, and the second must cope with an empty
    // garage. Both stop at the same step, and neither may reset the 5000 diamonds.
    for (int launch = 0; launch < 2; ++launch) {  // With the loan car, then with no car at all.
        RelaunchAndStart();
        Run(0.5f);
        EXPECT_TRUE(Shown("GotIt"));
        EXPECT_FALSE(Data().garageSpaces[0]);
        EXPECT_EQ(Data().progress.Diamonds(), 5000);
    }
}

TEST_F(WelcomeScreenTest, TheReturnFromTheFirstRaceNeverTakesABoughtCar) {
    Data().backToWelcomeScene = true;
    // No engine restart here: the flag is set in the running game, and coming back from a race
    // happens within one session.
    Scenes::LoadNow("WelcomeScene");
    EXPECT_TRUE(Says("Welcome back Tester!"));
    EXPECT_TRUE(Data().garageSpaces[0]);
}

TEST_F(WelcomeScreenTest, TheLanguageIsAskedOnTheFirstRunAndAfterAnUpdateOnly) {
    Preferences::DeleteKey(LanguageManager::LANGUAGE_KEY);
    Relaunch();
    // Moves off the language offered first, so that the check after the relaunch proves the choice
    // was stored and not just the default shown.
    Tap("PreviousLanguage");
    Tap("ConfirmLanguage");
    Relaunch();
    EXPECT_EQ(Locale::Selected().code, "ru");
    EXPECT_FALSE(Shown("ConfirmLanguage"));

    Tap("Start");
    // A version unlike the running one makes the save look as if it came from before an update,
    // which must bring the question back although a language is already stored.
    Data().saveGameVersion = "0.0.0";
    Data().SaveData();
    Relaunch();
    EXPECT_TRUE(Shown("ConfirmLanguage"));
}

}  // namespace
}  // namespace zv
