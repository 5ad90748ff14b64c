/*
 * Plays blueprint builds through the garage screens and checks the purse, the parked car, the
 * popups and the stored start time. A build costs 1000 coins and 1000 diamonds, lasts 120 seconds
 * of wall-clock time and then turns the placeholder in the slot into its VT car. The start time
 * lives in the preferences, apart from the mark on the parked car, and several tests set the two
 * at odds by restarting, deleting or damaging the start. Each jump of the wall clock is followed
 * by a short run of the game, because the jump alone gives the timer no frame in which to notice
 * it.
 */
#include <gmock/gmock.h>

#include "core/shell/SceneLoader.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "garage/CarBuilder.h"
#include "support/GarageTest.h"

namespace zv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Must match the toast letter for letter: with a stale text here, the check that no news is shown
// during a race would pass without testing anything.
constexpr char kReady[] = "Your car is ready! Check your Garage.";

struct CarBuilderTest : GarageTest {
    // Entry 0 is the blueprint of the Polo in slot 1, so tests that build another car set the flag
    // of that car's own entry. With 5000 of each currency a second charge would go through and
    // show as 3000, instead of being hidden by a refusal.
    CarBuilderTest() {
        Scenario::GiveCar(CarModel::Polo);  // Slot 1, selected.
        Entry(0).blueprintAcquired = true;
        Data().progress.SetCoins(5000);
        Data().progress.SetDiamonds(5000);
    }

    static CarBuilder& Builder() { return *CarBuilder::instance; }
    // Returns a reference into the live data, so a test changes the entry in place; at() throws
    // when no such entry exists.
    static CarBlueprintEntry& Entry(int magazine) { return Data().carBlueprintEntries.at(magazine); }
    static float Bar(const std::string& path) { return UiProbe::Find(path)->Get<Slider>()->GetValue(); }
    void Pass(double seconds) {
        runtime->AdvanceWallClock(seconds);
        Run(0.2f);
    }
    // Restarts as a player would, that many seconds later, and opens the menu.
    void RestartAfter(double seconds) {
        // Read before the restart, because the new game's clock does not carry on from the old
        // one. If the new clock stands 60 seconds behind this moment, SecondsSince gives -60 and
        // the clock is advanced by 60 plus the wanted seconds.
        const WallClock::Instant before = WallClock::Now();
        Restart();
        runtime->AdvanceWallClock(-WallClock::SecondsSince(before) + seconds);
        Scenes::LoadNow(SceneNames::kMenu);
        Run(0.2f);
    }
    // Works only while no build runs, as the dock button then opens the progress popup, which
    // stands in for the confirmation that holds StartBuild.
    void Build() {
        Tap("Dock/Blueprint");
        Tap("StartBuild");
        Run(0.2f);
    }
};

TEST_F(CarBuilderTest, ABuildIsChargedOnceGoesOnThroughARestartAndEndsOnTime) {
    Garage& garage = Open();
    EXPECT_TRUE(Shown("BuildBadge"));
    Build();
    garage.BuildBluePrintCar();  // A second tap, had the confirmation stayed.
    EXPECT_EQ(Coins(), 4000);
    EXPECT_EQ(Data().progress.Diamonds(), 4000);
    EXPECT_TRUE(Parked(1).carBuildingInProgress);
    EXPECT_TRUE(Shown("BuildPopup"));
    EXPECT_FALSE(Shown("BuildConfirm"));

    Pass(60);
    // 60 of the 120 seconds are over, so the bar in the popup and the one outside it must both
    // stand at one half.
    EXPECT_NEAR(Bar("BuildBar"), 0.5, 0.01);
    EXPECT_NEAR(Bar("BuildProgressBar"), 0.5, 0.01);
    // No time is added across the restart, so the bar must come back at one half; a timer begun
    // afresh would show zero.
    RestartAfter(0);
    EXPECT_TRUE(Parked(1).carBuildingInProgress);
    EXPECT_TRUE(Shown("BuildPopup")) << "the player sees where the build stands";
    EXPECT_NEAR(Bar("BuildBar"), 0.5, 0.01);
    EXPECT_EQ(Coins(), 4000);

    Open();
    Tap("PreviousCar");  // Whichever car is shown, the button shows the build.
    Tap("Dock/Blueprint");
    EXPECT_TRUE(Shown("BuildPopup"));
    EXPECT_NEAR(Bar("BuildBar"), 0.5, 0.02);
    Tap("BuildPopupOk");
    Tap("NextCar");
    Tap("Dock/Blueprint");
    // The time left is worked out from the stored start, since the taps and scene loads above may
    // have used some. This stops half a second short of 120, and the 0.6 seconds that follow cross
    // the end.
    Pass(120 - WallClock::SecondsSince(*CarBuilder::StoredStart()) - 0.5);
    EXPECT_TRUE(Parked(1).carBuildingInProgress);
    Pass(0.6);
    EXPECT_EQ(Parked(1).type, CarModel::VT_Polo);
    EXPECT_EQ(Parked(1).carName, Data().stockCarCondition.Get(CarModel::VT_Polo)->carName);
    EXPECT_FALSE(Parked(1).carBuildingInProgress);
    EXPECT_TRUE(Entry(0).carBuilded);
    EXPECT_THAT(Toasts(), Contains(kReady));
    EXPECT_FALSE(Shown("BuildPopup"));
    EXPECT_TRUE(Shown("Gift0"));
    EXPECT_FALSE(Shown("BuildBadge"));
    EXPECT_FALSE(UiProbe::Find("Blueprint/Badge")->ActiveSelf()) << "a built car has no badge";

    Tap("TakeGift");
    Open();
    EXPECT_FALSE(Shown("Gift0"));
    // Shows that the finished car was saved and that the start was removed; a start left behind
    // could be taken for a running build.
    Restart();
    EXPECT_EQ(Parked(1).type, CarModel::VT_Polo);
    EXPECT_FALSE(Preferences::HasKey("BuildStartTime"));
}

TEST_F(CarBuilderTest, EachRefusalSaysWhyAndTakesNothing) {
    // 999 is one short of the price, so each row fails by the smallest amount. When both
    // currencies fall short, one joint message is expected.
    const struct {
        int coins, diamonds;
        const char* toast;
    } purses[] = {{999, 5000, "Do not have enough coins"},
                  {5000, 999, "Do not have enough diamonds"},
                  {999, 999, "Do not have enough coins and diamonds"}};
    Garage& garage = Open();
    for (const auto& [coins, diamonds, toast] : purses) {
        Data().progress.SetCoins(coins);
        Data().progress.SetDiamonds(diamonds);
        Build();
        EXPECT_THAT(Toasts(), Contains(toast));
        // Compared with the purse of this row: a refusal over diamonds must not have taken the
        // coins first, nor the other way round.
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Data().progress.Diamonds(), diamonds);
        EXPECT_FALSE(Parked(1).carBuildingInProgress);
        Run(3.5f);
    }

    Entry(0).blueprintAcquired = false;
    // The changed flag reaches the badge and the dimmed icon through Initialize, so it is called
    // again here without reloading the scene.
    garage.Initialize();
    EXPECT_FALSE(Shown("BuildBadge"));
    EXPECT_FLOAT_EQ(garage.bluePrintBadge->GetColor().a, 0.6f);
    Tap("Dock/Blueprint");
    EXPECT_TRUE(UiProbe::ShowsText("You don't have the blueprint to build VT_Polo. Claim it from the Veltrane magazine."));
    Tap("BlueprintOk");
    // Called directly, past the dock button, which answers a missing blueprint with a popup; this
    // path has its own toast.
    garage.CheckBluePrintCar();
    EXPECT_THAT(Toasts(), Contains("No blueprint available"));

    Entry(0).blueprintAcquired = Entry(0).carBuilded = true;
    Tap("Dock/Blueprint");
    EXPECT_THAT(Toasts(), Contains("Car has already been built"));
    // Removing the first entry moves the others down by one, so Entry(0) no longer belongs to the
    // Polo from here on.
    Data().carBlueprintEntries.erase(Data().carBlueprintEntries.begin());
    Tap("Dock/Blueprint");
    EXPECT_THAT(Toasts(), Contains("No entry found for VT_Polo"));

    Scenario::GiveCar(CarModel::Supra);
    Open();
    Tap("Dock/Blueprint");
    EXPECT_TRUE(UiProbe::ShowsText("No blueprint build is linked to this car."));
}

// A build that ends in a race is announced by the next other scene; one that ends while the game is closed, by the
// first scene after the title screen.
TEST_F(CarBuilderTest, TheNewsOfAFinishedBuildWaitsForTheRightScene) {
    Open();
    Build();
    // Only the recorded scene changes and nothing is loaded: the timer keeps running, the car is
    // exchanged on time, and just the news is held back.
    Data().currentScene = GameScene::SinglePlayer;
    Pass(121);
    EXPECT_EQ(Parked(1).type, CarModel::VT_Polo);
    EXPECT_THAT(Toasts(), Not(Contains(kReady)));
    Open();
    EXPECT_THAT(Toasts(), Contains(kReady));

    Data().selectedCar = 1;
    Scenario::GiveCar(CarModel::R35);
    // Entry 2 is the blueprint of the R35, which stands in slot 2.
    Entry(2).blueprintAcquired = true;
    Open();
    Build();
    const WallClock::Instant started = WallClock::Now();
    Restart();
    // 600 seconds are far beyond the 120, so the build is overdue when the title screen opens; the
    // start must still survive that screen and be used up in the menu.
    runtime->AdvanceWallClock(-WallClock::SecondsSince(started) + 600);
    Scenes::LoadNow(SceneNames::kWelcome);
    Run(0.5f);
    EXPECT_TRUE(Preferences::HasKey("BuildStartTime")) << "never on the title screen, which may load a save again";
    Scenario::ContinueGame();
    Scenes::LoadNow(SceneNames::kMenu);
    Run(0.2f);
    EXPECT_EQ(Parked(2).type, CarModel::VT_R35);
    EXPECT_THAT(Toasts(), Contains(kReady));
}

TEST_F(CarBuilderTest, AMarkedCarIsNeverLeftWithoutATimer) {
    // A kill between the completion's writes leaves the mark and no start; a damaged start reads as none.
    for (const char* start : {"", "yesterday"}) {
        Open();
        Build();
        if (*start) {
            Preferences::SetString("BuildStartTime", start);
        } else {
            Preferences::DeleteKey("BuildStartTime");
        }
        // One second is far from 120, so the car can be finished here only because no usable start
        // was found.
        RestartAfter(1);
        EXPECT_EQ(Parked(1).type, CarModel::VT_Polo) << start;
        // Puts the placeholder back for the second round. A clone goes into the slot so that the
        // next build does not alter the stock car.
        Data().garageSpaces[1] = Data().stockCarCondition.Get(CarModel::Polo)->Clone();
        Entry(0).carBuilded = false;
        Data().progress.SetCoins(5000);
        Data().progress.SetDiamonds(5000);
    }
}

// The old timer of a finished build must not end the next one early.
TEST_F(CarBuilderTest, OneTimerRunsAndEachBuildTakesItsFullTime) {
    Open();
    Build();
    Tap("BuildPopupOk");
    Tap("Dock/Blueprint");  // Resumes the timer.
    Pass(10);
    Preferences::DeleteKey("BuildStartTime");
    Open();  // Finishes it at once.
    EXPECT_EQ(Parked(1).type, CarModel::VT_Polo);

    Entry(1).blueprintAcquired = true;
    Data().selectedCar = 0;  // The starter car is the other placeholder.
    Open();
    Pass(10);
    Build();
    // 10 and 105 seconds make 115 since the first build was ended, and 125 since it began. A timer
    // left over from it would have fired by now, while the new build still has 15 seconds to go;
    // the next 16 complete it.
    Pass(105);
    EXPECT_TRUE(Parked(0).carBuildingInProgress);
    Pass(16);
    EXPECT_EQ(Parked(0).type, CarModel::VT_Civic);
}

// Another copy of the game, adopted at a sign-in, may hold any car in the slot that the preferences name.
TEST_F(CarBuilderTest, OnlyAPlaceholderTakesBackItsMark) {
    Scenario::GiveCar(CarModel::Supra);
    // Saved first, because the engine restart acts as a kill and the Supra must be in the save
    // that ContinueGame loads.
    Data().SaveData();
    RestartEngine();  // As if killed and set up again, with the marks of another copy.
    // The marks name slot 2, where the Supra stands. It is no placeholder for a build, so loading
    // must drop the marks and leave the car alone.
    Preferences::SetInt("IsCarBuilding", 1);
    Preferences::SetInt("BuildCarIndex", 2);
    Preferences::SetString("BuildStartTime", WallClock::ToText(WallClock::Now()));
    Scenario::StartServices();
    Scenario::ContinueGame();
    EXPECT_FALSE(Parked(2).carBuildingInProgress);
    EXPECT_FALSE(Preferences::HasKey("BuildStartTime"));
    EXPECT_EQ(Preferences::GetInt("IsCarBuilding"), 0);
}

TEST_F(CarBuilderTest, ACarBuiltUnderAnOpenShopIsShownThereAsANewVisitWould) {
    Garage& garage = Open();
    Build();
    Tap("BuildPopupOk");
    garage.OpenWebPage();
    Run(1);
    Pass(121);
    // The garage holds both a selected car and a temporary one. Both must follow the exchange in
    // the slot, or the open shop would go on working with the old placeholder.
    EXPECT_EQ(garage.selectedCarObj->type, CarModel::VT_Polo);
    EXPECT_EQ(garage.selectedCarTemp->type, CarModel::VT_Polo);
    EXPECT_TRUE(UiProbe::ShowsText(Data().stockCarCondition.Get(CarModel::VT_Polo)->carName));
}

}  // namespace
}  // namespace zv
