/*
 * Drives the main menu scene with simulated taps and time, and compares what is shown, toasted,
 * paid and remembered with what the player should meet. State travels through the global Data(): a
 * test usually sets it first, opens the menu, which acts on it while opening, and then looks at
 * the nodes under MainMenu::menu. Open() takes the scene past its curtain, and OpenAfterRace()
 * does the same as if the player came back from a race. Where a thing must happen once, the test
 * opens the menu again, often after Restart(), and expects nothing new. Time has to be run between
 * a tap and an expectation wherever an animation or the curtain lies between them.
 */
#include "frontend/menu/MainMenu.h"

#include <algorithm>

#include "cars/CarController.h"
#include "core/content/Links.h"
#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiProbe.h"
#include "frontend/menu/MenuRules.h"
#include "frontend/menu/RaceModesUiManager.h"
#include "frontend/tutorial/Tutorial.h"
#include "garage/Garage.h"
#include "race/state/RaceOutcome.h"
#include "support/GameTest.h"
#include "support/Hearing.h"

namespace zv {
namespace {

// Gives a player before the body of a test runs, so tests can change Data() straight away and
// decide for themselves when the scene is loaded.
class MainMenuTest : public GameTest {
protected:
    MainMenuTest() { Scenario::GivePlayer(); }

    // The frame between LoadNow and Load lets the new scene come up before its
    // LoadingAndUnloading::instance is used. A test that wants to see an opening toast can't use
    // this method, because the toast has gone when it returns; OpensWithToast is for that.
    void Open() {
        Scenes::LoadNow(SceneNames::kMenu);
        Frames();
        LoadingAndUnloading::instance->Load();
        Run(2.5f);  // The entry has played, and its toasts have gone.
    }
    // Clears both flags that would mark a fresh start, so the menu returns to the page of the last
    // race. Open() leaves the flags as they stand, and a test that calls it directly gets whatever
    // Data() holds at that moment.
    void OpenAfterRace() {
        Data().toMainPannel = Data().gameJustOpened = false;
        Open();
    }
    // Whether the opening shows this toast.
    bool OpensWithToast(const std::string& message) {
        // Looks at the toasts after two frames, while they are still up. The three seconds
        // afterwards let them go, so a second call can't mistake an old toast for a new one.
        Scenes::LoadNow(SceneNames::kMenu);
        Frames(2);
        const bool shown = Toasted(message);
        Run(3);
        return shown;
    }

    static MainMenu& Menu() { return *MainMenu::menu; }
    static bool Shown(const std::string& path) { return UiProbe::IsShown(Menu().GetNode().Require(path)); }
    static bool Toasted(const std::string& message) { return std::ranges::count(Toasts(), message) > 0; }
    // The loading screen's flag serves as the sign that a change of scene has begun, without
    // waiting for the new scene.
    static bool IsLeaving() { return Data().loadingScreen; }
    static int Diamonds() { return Data().progress.Diamonds(); }
    // Gathers the options that are marked as chosen on the race panel. The mark is an active node
    // called "Selected", so the name reported is that of its parent. ActiveInHierarchy leaves out
    // marks on hidden pages, and the sorting makes the result independent of the order of the
    // nodes: expected lists must be alphabetical.
    static std::vector<std::string> Marked() {
        std::vector<std::string> options;
        Menu().racePannel->Walk([&](const Node& node) {
            if (node.name == "Selected" && node.ActiveInHierarchy()) options.push_back(node.Parent()->name);
        });
        std::ranges::sort(options);
        return options;
    }
};

TEST_F(MainMenuTest, ReopensOnTheOptionsOfTheLastRace) {
    using enum StreetPlayType;
    // The street type is filled in on drag rows too, and must not sway the page: a drag race with
    // Touge set still opens DragPage. A type without an option of its own, such as CatchTheFlag,
    // marks the gearbox alone, and a Multiplayer race falls back to the main page.
    const struct {
        RaceType type;
        StreetPlayType street;
        bool online;
        std::string page;
        std::vector<std::string> marked;
    } cases[]{
        {RaceType::Drag, Touge, false, "DragPage", {"Automatic", "HalfMile"}},
        {RaceType::Street, TimeAttack, false, "StreetPage", {"Automatic", "TimeAttack"}},
        {RaceType::Street, CatchTheFlag, false, "StreetPage", {"Automatic"}},
        {RaceType::Drag, Cruise, true, "OnlineMiles", {"Automatic", "HalfMile", "OnlineDrag"}},
        {RaceType::Street, Touge, true, "OnlinePass", {"Automatic", "OnlineTouge"}},
        {RaceType::Multiplayer, Cruise, false, "MainPage", {}},
    };
    // Shared by all rows. The gearbox is marked on each race page, the distance just on the drag
    // ones, which is why "HalfMile" is missing from the street rows.
    Data().distance = Distance::Half_mile;
    Data().manualAuto = ManualAuto::Auto;
    for (const auto& race : cases) {
        SCOPED_TRACE(race.page);
        Data().raceType = race.type;
        Data().streetPlayType = race.street;
        Data().isMultiplayer = race.online;
        OpenAfterRace();
        EXPECT_TRUE(Shown(race.page));
        EXPECT_FALSE(Shown("Modes"));
        EXPECT_EQ(Marked(), race.marked);
        // Opening the menu uses the flag up: the online rows set it to true above, and it must not
        // leak into the next race chosen here.
        EXPECT_FALSE(Data().isMultiplayer);
        // From an online page the way back has two steps, first to the race modes and then to the
        // car.
        if (!race.online) continue;
        Tap("OnlinePage/Back");
        Tap("LeaveRaces");
        EXPECT_TRUE(Shown("Car"));
    }

    // A static flag, so it outlives the scene. The first opening answers it with the race modes
    // and clears it; the second therefore lands on the main page.
    Garage::raceButtonPressed = true;
    Open();
    EXPECT_TRUE(Shown("Modes"));
    Open();
    EXPECT_TRUE(Shown("MainPage"));
}

// A car is refused both from the main page ("Race") and from the drag page that reopens after a
// race ("StartDrag"), so the five refusals make ten runs.
TEST_F(MainMenuTest, RefusesACarThatCannotRaceOnEitherWayIn) {
    const struct {
        // Runs after the menu has opened, which shows that the car is judged at the tap and not at
        // the opening. In the last row std::exchange hands back the old index while it moves the
        // selection to 5, so the car that was selected is impounded and the selection points at
        // the slot that the first row uses for a missing car.
        void (*spoil)(GameData&);
        std::string toast;
        // Just the two impounded cases lead away to the garage; the others leave the player on the
        // page.
        bool toGarage;
    } cases[]{
        {[](GameData& game) { game.selectedCar = 5; }, "Selected car not found.", false},
        {[](GameData& game) { game.SelectedCar()->carBuildingInProgress = true; },
         "Cannot use this car . Build In Progress", false},
        {[](GameData& game) { game.SelectedCar()->serviceInProgress = true; },
         "Cannot use this car . Service In Progress", false},
        {[](GameData&) { Scenario::GiveCar(CarModel::Polo)->isImpounded = true; },
         "Selected car is impounded. Go to Garage.", true},
        {[](GameData& game) { game.garageSpaces[std::exchange(game.selectedCar, 5)]->isImpounded = true; },
         "All cars are impounded. Redirecting to Garage.", true},
    };
    for (const auto& refusal : cases) {
        for (const std::string button : {"Race", "StartDrag"}) {
            SCOPED_TRACE(refusal.toast + " " + button);
            // The damage done by spoil stays in Data(), so each run needs a new game and a new
            // player.
            Restart();
            Scenario::GivePlayer();
            button == "Race" ? Open() : OpenAfterRace();
            refusal.spoil(Data());
            Tap(button);
            EXPECT_TRUE(Toasted(refusal.toast));
            EXPECT_FALSE(Shown("Modes"));
            ASSERT_EQ(IsLeaving(), refusal.toGarage);
        }
    }
}

// The limit is inclusive: 20.0 warns and 20.5 does not, although both are displayed as "20". The
// warning doesn't hold the player back, since the modes open in both runs.
TEST_F(MainMenuTest, WarnsOfAWornEngineButOpensTheRacePage) {
    for (const float health : {20.0f, 20.5f}) {
        Data().SelectedCar()->engineHealth = health;
        Data().gameJustOpened = false;
        Open();
        Tap("Race");
        Run(0.5f);
        EXPECT_EQ(Shown("EngineWarning"), health == 20);
        EXPECT_TRUE(Shown("Modes"));
        EXPECT_EQ(Menu().engineHealthText->Text(), "20");
    }
}

// 258 coins are one too few and 259 are enough to start. Choosing a map is free of that condition:
// with 258 coins the selection still moves on at every call, and no race begins.
TEST_F(MainMenuTest, AsksForHalfThePrizeAndCyclesTheDragMaps) {
    Data().progress.SetCoins(258);
    OpenAfterRace();
    std::vector<MapNames> picks;
    for (int i = 0; i < 17; ++i) {
        Menu().raceUiManager->SelectDragMap();
        picks.push_back(Data().selectedMap);
    }
    // The expected order is five picks of DuskMap, five of the day map, six of the night map, and
    // then the start again as the seventeenth. resize fills just the new places with its value, so
    // growing to 5, 10 and 16 lays the runs one after another.
    std::vector<MapNames> cycle(5, MapNames::DuskMap);
    cycle.resize(10, MapNames::DuskMapDay);
    cycle.resize(16, MapNames::DuskMapNight);
    cycle.push_back(MapNames::DuskMap);
    EXPECT_EQ(picks, cycle);
    EXPECT_FALSE(IsLeaving());

    Data().progress.SetCoins(259);
    Tap("StartDrag");
    EXPECT_TRUE(IsLeaving());
    // Exactly half is enough: 450 for a prize of 900.
    EXPECT_TRUE(MenuRules::CoversStake(450, 900));
}

// The flag is set once by hand and must survive kStory but not kStreet. As it is false by then,
// finding it true after RaceMenuGarageClick shows that the click sets it itself, and the online
// lobby has something to clear.
TEST_F(MainMenuTest, OnlyTheStoryKeepsTheRival) {
    OpenAfterRace();
    Data().isrival = true;
    Menu().raceUiManager->SetRaceType(RaceModesUiManager::kStory);
    EXPECT_TRUE(Data().isrival);
    Menu().raceUiManager->SetRaceType(RaceModesUiManager::kStreet);
    EXPECT_FALSE(Data().isrival);

    Menu().RaceMenuGarageClick();
    EXPECT_TRUE(Data().isrival && Data().raceMenuGarage);
    Menu().GoToOnlineLobby();
    EXPECT_FALSE(Data().isrival);
    EXPECT_TRUE(Data().isMultiplayer);
}

TEST_F(MainMenuTest, AnnouncesOnlineRacesOnceAtLevelThree) {
    const std::string news = "New race mode available, Online Mode Unlocked";
    // In these tests progress.xp is the level itself, not points towards it: 2 is below the online
    // level and 3 reaches it.
    Data().progress.xp = 2;
    EXPECT_FALSE(OpensWithToast(news));
    EXPECT_TRUE(Menu().lockOnline->ActiveSelf());
    Data().progress.xp = 3;
    EXPECT_TRUE(OpensWithToast(news));
    // The announcement must be remembered beyond the running game, so the last opening comes after
    // a restart. The lock is judged by level alone and stays off.
    Restart();
    EXPECT_FALSE(OpensWithToast(news));
    EXPECT_FALSE(Menu().lockOnline->ActiveSelf());
}

// A level is paid either by the menu or by the race that earned it, never by both. Either way the
// notice shows the sum, and the player's diamonds grow by it once over two openings.
TEST_F(MainMenuTest, PaysEachLevelOnce) {
    const struct {
        int level;
        bool paidByRace;
        int diamonds;
    } cases[]{{4, false, 2000}, {5, false, 1000}, {6, true, 1000}};
    for (const auto& [level, paidByRace, diamonds] : cases) {
        // Read before the race pays, so that payment counts in the difference. At level 6 the race
        // gives 1000 and the menu must add nothing: a total of 2000 would mean that it paid again.
        const int before = Diamonds();
        Data().progress.xp = level;
        Data().levelUpped = true;
        if (paidByRace) {
            Data().currentScene = GameScene::SinglePlayer;
            Data().GiveMoney(0, diamonds);
            // Tells the menu that the race has already handed the diamonds over.
            RaceOutcome::diamondGiven = true;
        }
        Open();
        EXPECT_TRUE(Shown("LevelUp"));
        EXPECT_TRUE(UiProbe::ShowsText(std::to_string(diamonds)));
        Tap("Collect");
        // A second visit right after collecting, to show that neither the notice nor the payment
        // returns.
        Open();
        EXPECT_FALSE(Shown("LevelUp"));
        EXPECT_EQ(Diamonds() - before, diamonds);
    }
}

// The notice shows at scores of 25 and 30 and not after the drop to 10. The whole run, with a
// restart in the middle, adds 100 diamonds.
TEST_F(MainMenuTest, PaysEachRankOnce) {
    const auto comeBackWith = [&](int score) {
        Data().tempScore = score;
        OpenAfterRace();
    };
    const int before = Diamonds();
    comeBackWith(25);
    EXPECT_TRUE(Shown("RankUp"));
    EXPECT_TRUE(UiProbe::ShowsText("Iron+"));
    Restart();
    comeBackWith(10);
    EXPECT_FALSE(Shown("RankUp"));
    comeBackWith(30);
    EXPECT_TRUE(Shown("RankUp"));
    EXPECT_EQ(Diamonds() - before, 100);
}

// The reward pop-up opens over the notice that pays it, and must hide that notice whole: no edge or button of it below.
TEST_F(MainMenuTest, TheRewardsHideTheNoticesThatPayThem) {
    // The rectangle is in screen coordinates, so it has to be asked for again after each change of
    // the screen size.
    const auto box = [](const std::string& path) { return UiProbe::Find(path)->Get<RectTransform>()->ScreenRect(); };
    // One wide and one squarer screen, 16:9 and 4:3, since the two boxes may scale differently.
    for (const Vec2& screen : {Vec2(1280, 720), Vec2(1024, 768)}) {
        SCOPED_TRACE(fmt::format("on {}x{}", screen.x, screen.y));
        runtime->SetScreenSize(screen);
        Data().progress.xp = 3;
        Data().levelUpped = true;
        // Set relative to the score reached so far, so the second screen size earns a rank as well
        // and not just the first.
        Data().tempScore = Data().progress.onlineScore + 25;
        OpenAfterRace();
        Run(1);  // The pop-up of the rank's reward has opened.
        const Rect rewards = box("RewardPopUp/Reward/Box");
        for (const std::string notice : {"LevelUp", "RankUp"}) {
            SCOPED_TRACE(notice);
            ASSERT_TRUE(Shown(notice));
            const Rect under = box(notice + "/Box");
            // Both are upright rectangles, so holding two opposite corners means holding the whole
            // box.
            EXPECT_TRUE(rewards.Contains(under.Min()) && rewards.Contains(under.Max()));
        }
        Tap("Collect");
    }
}

// A game whose first race is still to come holds the notice back without using it up: the first
// opening shows none, and the next one still does. Once shown, it stays away even after a restart.
TEST_F(MainMenuTest, AnnouncesAnUpdateOnceAndOnlyAfterTheFirstRace) {
    Data().saveGameVersion = "";
    Data().gameInitialSettings.dragRaceTutorialPlayed = false;
    Open();
    EXPECT_FALSE(Shown("UpdateNotice"));
    Data().gameInitialSettings.dragRaceTutorialPlayed = true;
    Open();
    EXPECT_TRUE(Shown("UpdateNotice"));
    EXPECT_TRUE(Preferences::HasKey("LastSavedDate"));
    Restart();
    Open();
    EXPECT_FALSE(Shown("UpdateNotice"));
}

TEST_F(MainMenuTest, ShowsTheCreditsOnceAndKeepsThePrizeForAfterwards) {
    // Beating the whole second series is what brings up the credits at the next opening.
    for (const RivalPtr& rival : Data().rivals_2) rival->haveBeaten = true;
    Data().currentScene = GameScene::SinglePlayer;
    // A prize won in a race waits for the menu to show it. Its Collect button has to stay hidden
    // while the credits run and be there to tap once they have gone.
    Data().GiveMoney(777, 0);
    Open();
    EXPECT_TRUE(Shown("Credits"));
    EXPECT_FALSE(Shown("MainPage"));
    EXPECT_FALSE(UiProbe::IsShown(*UiProbe::Find("Collect")));

    Tap("LeaveCredits");
    Run(4);
    EXPECT_FALSE(Shown("Credits"));
    Tap("Collect");
}

// Level 1 is too early, level 2 asks, and at level 3 the question has already been put.
TEST_F(MainMenuTest, AsksForARatingOnceFromLevelTwo) {
    Data().inAppReviewOpen = false;
    for (const int level : {1, 2, 3}) {
        Data().progress.xp = level;
        Open();
        EXPECT_EQ(Shown("AppRating"), level == 2);
    }
}

TEST_F(MainMenuTest, QuitsBehindTheCurtain) {
    Open();
    Tap("Quit");
    Tap("AcceptQuitQuestion");
    // Accepting must not quit at once: the curtain closes first, and the request comes after that.
    EXPECT_FALSE(runtime->quitRequested);
    EXPECT_TRUE(RunUntil([&] { return runtime->quitRequested; }));
}

// The link buttons open the pages that the build's settings name.
TEST_F(MainMenuTest, TheLinkButtonsOpenTheGamesPages) {
    Open();
    Log::KeepLines(Log::Level::Info);
    // Empties the log of what the opening wrote, so the lines taken later come from the three
    // taps.
    Log::TakeKept();
    for (const char* button : {"PhotoPage", "WebPage", "Community"}) Tap(button);
    std::vector<std::string> opened;
    for (const std::string& line : Log::TakeKept()) {
        // The text searched for is eight characters long, so the address begins at at + 8.
        if (const auto at = line.find("Opening "); at != std::string::npos) opened.push_back(line.substr(at + 8));
    }
    EXPECT_EQ(opened, (std::vector<std::string>{Links().photos, Links().web, Links().community}));
}

// The coach is inactive after the opening, and a later lesson has to wake it again by itself.
TEST_F(MainMenuTest, TheCoachComesBackForLaterLessons) {
    Open();
    EXPECT_FALSE(Tutorial::instance->IsActiveAndEnabled());
    Tutorial::instance->PoliceFineStates();
    EXPECT_TRUE(Tutorial::instance->IsActiveAndEnabled());
}

// SetTutorial just asks for the lesson. It opens when UnloadingAnim has moved the curtain away,
// hence the wait with RunUntil.
TEST_F(MainMenuTest, TheMenuLessonWaitsForTheCurtainAndEndsOnlyOnAFirstVisit) {
    Open();
    Menu().SetTutorial();
    EXPECT_FALSE(Tutorial::isOpen);
    Menu().UnloadingAnim();
    ASSERT_TRUE(RunUntil([] { return Tutorial::isOpen; }));
    EXPECT_TRUE(Shown("Places/SelectedGlow"));

    // The order matters: with the lesson already played, NextTutorial leaves it open, and the run
    // with false, which closes it, has to come last.
    for (const bool played : {true, false}) {
        Data().gameInitialSettings.mainmenuTutorialPlayed = played;
        Menu().NextTutorial();
        EXPECT_EQ(Tutorial::isOpen, played);
    }
}

// Refresh must take over a game that changed under the open menu: car, name, lock and rewards. The
// second call finds the rewards already shown, so the counter stays at 1.
TEST_F(MainMenuTest, RefreshShowsAnotherGameAndItsPendingRewardsOnce) {
    Open();
    int rewardsShown = 0;
    MainMenu::MoneyUpdater.Add(&Menu(), [&] { ++rewardsShown; });
    const CarPtr car = Scenario::GiveCar(CarModel::Polo);
    car->isImpounded = true;
    Data().nickname = "Someone else";
    Data().progress.xp = MenuRules::kOnlineLevel;
    Menu().Refresh();
    Menu().Refresh();
    EXPECT_EQ(rewardsShown, 1);
    EXPECT_EQ(Menu().controller->car, car);
    EXPECT_TRUE(Shown("Impounded"));
    EXPECT_TRUE(UiProbe::ShowsText("Someone else"));
    EXPECT_FALSE(Menu().lockOnline->ActiveSelf());
}

// The three calls note the changes, and the curtain carries them out once it covers the screen:
// two frames later the old page is still up. The smaller orthographic size means that the camera
// has moved in.
TEST_F(MainMenuTest, ChangesItsPageAndPoseBehindTheCurtain) {
    Open();
    const float usualSize = Camera::Main()->orthographicSize;
    Menu().DisableGameObj(Menu().MainMenuObject);
    Menu().EnableGameObj(Menu().RaceMenuObject);
    Menu().RivalCameraIdle(true);
    Menu().UnloadingAnim();
    Frames(2);
    EXPECT_TRUE(Shown("MainPage"));
    Run(3);
    EXPECT_FALSE(Shown("MainPage"));
    EXPECT_LT(Camera::Main()->orthographicSize, usualSize);
    Tap("DragMode");  // The curtain has opened again.
}

using MenuSoundTest = Hearing<MainMenuTest>;

TEST_F(MenuSoundTest, OneTapOnFullMusicBringsSilence) {
    Use(Sound::Loopback);
    Restart();
    Open();
    Tap("OpenSettings");
    // Lets two seconds go by unmeasured, so the level is taken from the settled sound of the next
    // one.
    Listen(2);
    EXPECT_GT(Listen(1).Level(), 0.01f);
    Tap("Music/Change");
    Listen(5);  // It fades.
    EXPECT_LT(Listen(1).Level(), 0.0001f);
}

TEST_F(MainMenuTest, SettingsStepAndAreSavedAtOnce) {
    Open();
    Tap("OpenSettings");
    Tap("Music/Change");
    EXPECT_EQ(Menu().GetNode().Require("Music/Change").GetInChildren<Label>()->Text(), "0%");
    EXPECT_EQ(Menu().GetNode().Require("Music/Steps").Get<Slider>()->GetValue(), 0);
    // Music wraps from full to 0% in one tap, and the second tap on Effects goes on from there to
    // 25%.
    for (const std::string setting : {"Effects", "Effects", "Vibration", "Units", "Layout"}) Tap(setting + "/Change");

    // Saving runs on the work queue, so the file is complete only after the queue has been
    // drained.
    WorkQueue::DrainAll();
    const GameDataForSaving saved = Data().LoadDataFromLocal().value();
    // Wipes the settings in memory first; otherwise the expectations below would pass on the old
    // values without anything having been read from the file.
    Data().SetDefault();
    Data().SetLoadedData(saved);
    EXPECT_EQ(Data().musicVolume, Volume::ZeroPercent);
    EXPECT_EQ(Data().sfxVolume, Volume::TwentyFivePercent);
    EXPECT_FALSE(Data().vibration);
    EXPECT_EQ(Data().kmphMph, Kmph_Mph::mph);
    EXPECT_TRUE(Data().switchLayout);
}

}  // namespace
}  // namespace zv
