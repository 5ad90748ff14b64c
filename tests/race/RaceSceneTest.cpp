// The race controller in its real scene. tests/play/ drives whole races by touch.
#include "cars/CarController.h"
#include "cars/CarManagement.h"
#include "cars/CarSoundManager.h"
#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/SceneLoader.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/time/Future.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "missions/MissionEvents.h"
#include "online/ads/GlobalAdsManager.h"
#include "race/camera/CameraMovement.h"
#include "race/hud/HudUpdater.h"
#include "race/results/WinLoosePop.h"
#include "race/start/Counter.h"
#include "services/ads/LocalConsent.h"
#include "support/RaceTest.h"

namespace zv {
namespace {

// Every test here opens the real race scene through the base fixture and then drives or inspects
// the controller behind Race().
class RaceScene : public RaceTest {
protected:
    // Winner with false reports the opponent and with true the player. When the player is not
    // first, the opponent's arrival goes in a few frames earlier, so the order of the two calls
    // decides the race. The closing second gives the result time to appear.
    void Finish(bool first) {
        if (!first) Race().Winner("", false);
        Frames();
        Race().Winner("", true);
        Run(1);
    }
};

TEST_F(RaceScene, LinesUpADragRace) {
    Open();
    const IngameCars& opponent = *Race().enemyplayerCar;
    EXPECT_GT(opponent.Position().y, Race().playerCar->Position().y);
    EXPECT_FLOAT_EQ(opponent.carPlaceIngame->LocalScale().y, 0.58f * 0.864f);
    EXPECT_TRUE(opponent.carSoundManager->stopSound && Race().playerCar->carSoundManager->stopSound);
    // The speed is cut to a whole number before it is doubled, so a top speed of 90.7 would read
    // 180 and not 181.
    EXPECT_EQ(Race().perfPointsText->Text(), std::to_string(2 * int(opponent.car->topspeed)));
    // The fee is half the prize of 517 with the remainder dropped: 517 / 2 = 258.
    EXPECT_EQ(Race().racingFee->Fee(), 258);
    EXPECT_TRUE(Shows("517"));
    // Agrees with the finish that SceneryTest finds at 880 for a quarter of a mile.
    EXPECT_NEAR(Race().raceEndpos, 880, 10);
}

TEST_F(RaceScene, LinesUpATougeInTheNearestLanes) {
    for (const auto& [map, traffic] : {std::pair{MapNames::NightCityFourLine, 5}, {MapNames::JapanMap, 2}}) {
        OpenStreet(StreetPlayType::Touge, map);
        EXPECT_EQ(Race().racingFee->Fee(), 450);
        // The list holds one entry more than the number paired with the map: 6 on the first, 3 on
        // the second.
        EXPECT_EQ(std::ssize(Race().ingameCarsLst), traffic + 1);
        // Lanes run from the far side to the near one, so the last entry is the nearest. The
        // player takes it and the opponent the one before it, which needs a track of at least two
        // lanes.
        EXPECT_EQ(Race().playerCar->Position(), Race().track.back().trackPosition);
        EXPECT_EQ(Race().enemyplayerCar->Position(), Race().track.rbegin()[1].trackPosition);
    }
}

TEST_F(RaceScene, KindsWithoutARaceLoadAndCanBeLeft) {
    for (const RaceType kind : {RaceType::Street, RaceType::Multiplayer}) {
        Data().raceType = kind;
        Data().streetPlayType = StreetPlayType::CatchTheFlag;
        Open();
        EXPECT_TRUE(Race().enemyplayerCar->car);
        Run(25);  // Past any matchmaking.
        Tap("PauseButton");
        Run(0.5f);
        Tap("Quit");
        EXPECT_EQ(Race().sceneName, SceneNames::kMenu);
    }
}

TEST_F(RaceScene, RunsTheStartOnTime) {
    Open();
    std::vector<std::pair<std::string, float>> lights;
    // Taken directly before Pay with no frame in between, so every time below counts from the
    // payment. The handler captures this and the list by reference, so both must outlive the
    // events it receives.
    const float paidAt = Time::Now();
    Race().RaceLight.Add(&Race(), [&](const std::string& step) { lights.emplace_back(step, Time::Now() - paidAt); });
    Race().racingFee->Pay();
    EXPECT_EQ(Coins(), 4742);
    RunToStage(RaceStages::BurnOut);
    // The schedule after payment: burnout at 2.5 s, launch control ten seconds later at 12.5 s,
    // then four lights one second apart at 17.5, 18.5, 19.5 and 20.5 s.
    EXPECT_NEAR(Time::Now() - paidAt, 2.5f, 0.1f);
    RunToStage(RaceStages::LaunchControl);
    EXPECT_NEAR(Time::Now() - paidAt, 12.5f, 0.1f);
    RunToStage(RaceStages::Race);

    // An ASSERT, because the loop below indexes four entries and would read past the end of a
    // shorter list.
    ASSERT_EQ(lights.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // Entry 0 of raceGo is not among the lights; the four steps are entries 1 to 4, in order.
        EXPECT_EQ(lights[i].first, GamePlayManager::raceGo[i + 1]);
        EXPECT_NEAR(lights[i].second, 17.5f + float(i), 0.2f);
    }
}

TEST_F(RaceScene, TheDashboardShowsNeutralThenTheShiftThenFirst) {
    Open();
    Race().racingFee->Pay();
    RunToStage(RaceStages::BurnOut);
    Frames();
    const Label& gear = *Race().hudUpdater->gearValue;
    EXPECT_EQ(gear.Text(), "N");
    Tap("ShiftUp");
    // The first reading is taken straight after the tap, and later ones are added only when the
    // text changes. Two seconds' worth of identical frames therefore shrink to the two states
    // expected below, and a return to N would show up as an extra entry.
    std::vector<std::string> shown{gear.Text()};
    for (int frame = 0; frame < 120; ++frame) {
        Frames();
        if (gear.Text() != shown.back()) shown.push_back(gear.Text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"-", "1"}));
}

TEST_F(RaceScene, TheLaunchHintComesToABeginnerAtMostThreeTimes) {
    // The count lives in the game data and not in the scene, so it carries over from one Open to
    // the next. It is cleared once, before the loop, and never between races.
    Data().launchNotShown = 0;
    int hints = 0;
    for (int race = 0; race < 4; ++race) {
        Open();
        Race().racingFee->Pay();
        ASSERT_TRUE(
            RunUntil([] { return Race().imageTutorial->GetBool("Open") || Race().stage == RaceStages::Race; }, 30));
        if (Race().imageTutorial->GetBool("Open")) {
            ++hints;
            EXPECT_EQ(Time::Scale(), 0);
            // The hint holds the time scale at 0, so it has to be closed before the start can run
            // on to the race.
            Tap("CloseLaunchHint");
            EXPECT_EQ(Time::Scale(), 1);
            RunToStage(RaceStages::Race);
        }
    }
    EXPECT_EQ(hints, 3);
}

// Nothing in the scene offers it: it charges and starts the clock, and leaves the dialog to the caller.
TEST_F(RaceScene, TheDirectFeeChargesOnlyWhatThePlayerHas) {
    // One coin short of the 258 fee. The second half of the test has exactly 258, so the pair pins
    // the comparison: equal is enough, and the balance ends at 0.
    Data().progress.SetCoins(257);
    Open();
    Race().PayDragRaceFee();
    EXPECT_EQ(Coins(), 257);
    EXPECT_FALSE(Race().clock->timerOn);
    Frames();
    EXPECT_TRUE(Shows("You dont have enough coins."));

    Data().progress.SetCoins(258);
    Open();
    Race().PayDragRaceFee();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Data().cointemp, 0);
    EXPECT_TRUE(Race().clock->timerOn);
    EXPECT_TRUE(Race().racingFee->IsVisible());
    EXPECT_EQ(Race().requarements->stage, RaceStages::Lobby);
}

TEST_F(RaceScene, TheClockShowsSixtieths) {
    Open();
    // 61.5 s is one minute, one second and half a second. The last field counts sixtieths, so 0.5
    // * 60 gives 30 and not 50.
    Race().clock->SetElapseTime(61.5f);
    std::string reading;
    for (const auto& label : Race().clock->GetNode().GetAllInChildren<Label>()) reading += label->Text();
    EXPECT_EQ(reading, "01:01:30");
}

// The result pays as soon as it is decided; continuing only moves on, and adds the doubling that an ad has won.
TEST_F(RaceScene, TheResultPaysByTheOutcome) {
    // Integer division again: 517 / 2 = 258, less the score of 37, leaves 221. The table expects
    // this for a loss that also gains a level, where a plain loss pays just the score of 37.
    const int lossCoins = 517 / 2 - 37;
    const struct {
        bool won, levelUp, doubled;
        int coins, diamonds;
    } cases[] = {{true, false, false, 517 + 37, 0},
                 {true, false, true, 2 * (517 + 37), 0},
                 {false, false, false, 37, 0},
                 {false, true, false, lossCoins, 1000},
                 {true, true, false, 517 + 37, 1000}};
    for (const auto& [won, levelUp, doubled, coins, diamonds] : cases) {
        SCOPED_TRACE(fmt::format("won {} level {} doubled {}", won, levelUp, doubled));
        Open();
        StartRace();
        Race().score = 37;
        GamePlayProgress& progress = Data().progress;
        // One point below the range, so the smallest gain of experience reaches the next level;
        // from 0 the race must not reach it.
        progress.currentXP = levelUp ? progress.GetXpRange() - 1 : 0;
        Data().levelUpped = false;
        // Read after the start, so that whatever was charged before the race stays out of the
        // differences.
        const int coinsBefore = Coins(), diamondsBefore = progress.Diamonds();
        Finish(won);
        Race().Winner("", false);  // A late opponent changes nothing.
        // The doubling is not yet paid here. For the doubled win the table holds 2 * 554 = 1108,
        // of which 554 arrives with the result and the rest on continuing.
        EXPECT_EQ(Coins() - coinsBefore, doubled ? coins / 2 : coins);
        Race().doubleReward = doubled;
        Race().BackToMenu();
        // A second call must add nothing, neither the prize nor the doubling.
        Race().BackToMenu();
        EXPECT_EQ(Coins() - coinsBefore, coins);
        EXPECT_EQ(progress.Diamonds() - diamondsBefore, diamonds);
    }
}

// The phone ends the game behind the result: the win, its experience and its prize are there at the next start.
TEST_F(RaceScene, AKillOnTheResultKeepsTheWinWithItsPrize) {
    Open();
    StartRace();
    Race().score = 37;
    // A copy and not a reference, because the win changes the live progress. The other side is
    // fetched again after the kill, to read what the next start has loaded.
    const GamePlayProgress before = Data().progress;
    Finish(true);
    Kill();
    const GamePlayProgress& after = Data().progress;
    EXPECT_EQ(after.playerWins, before.playerWins + 1);
    EXPECT_EQ(after.Coins(), before.Coins() + 517 + 37);
    EXPECT_GT(after.currentXP, before.currentXP);
}

TEST_F(RaceScene, InterstitialsFollowTheFirstFourthAndSixthRacesOnlyWithConsent) {
    for (const bool consent : {true, false}) {
        LocalConsent::Remember(consent);
        std::vector<int> warned;
        for (int race = 1; race <= 6; ++race) {
            Open();
            for (int frame = 0; frame < 10; ++frame) {  // Until an ad has loaded.
                // Called for its effect on loading; the answer is not used.
                GlobalAdsManager::Instance->CanShowInterstitialAd();
                Frames();
            }
            // Raised before each win so that the win itself has to clear it. If it is still set
            // afterwards, no ad was due and the race is not recorded.
            Data().noInterstitialWatched = true;
            Race().InstantWin();
            if (Data().noInterstitialWatched) continue;
            warned.push_back(race);
            ASSERT_TRUE(RunUntil([] { return Scenes::Find("PlaceholderAd") != nullptr; }, 5));
            // The ad has to be closed before the next race opens.
            Tap("CloseAd");
        }
        EXPECT_EQ(warned, (consent ? std::vector{1, 4, 6} : std::vector<int>{})) << consent;
        Restart();
    }
}

TEST_F(RaceScene, QuittingTheGameAtTheResultPaysOnce) {
    for (const bool continued : {false, true}) {
        Data().selectedMap = MapNames::DuskMap;
        Open();
        // The race is won without paying the fee, so the balance should grow by the whole prize.
        // Reading it before the win lets a prize paid twice, or lost in the restart, show up as a
        // difference.
        const int expected = Coins() + int(Race().winningcoin);
        Race().InstantWin();
        if (continued) Race().BackToMenu();
        Restart();
        EXPECT_EQ(Coins(), expected);
    }
}

TEST_F(RaceScene, TheExperienceBarRunsOnIntoTheNextLevel) {
    Open();
    Data().progress.currentXP = Data().progress.GetXpRange() - 10;
    Race().InstantWin();
    const Ref<Label> level = Race().winLoosePopObj->Require("Level").Get<Label>();
    // The progress has already moved on when the result appears, but the bar starts from the old
    // level and catches up over the next seconds, ending within one point of the stored
    // experience.
    EXPECT_EQ(level->Text(), "0");
    Run(10);
    EXPECT_EQ(level->Text(), "1");
    EXPECT_NEAR(WinLoosePop::currentXp, Data().progress.currentXP, 1);
}

TEST_F(RaceScene, AWinAfterADeliveryIsAnOrdinaryWinAndWearsTheEngineNoLowerThanZero) {
    // Settings left over from a delivery; the race opened below is an ordinary one and must ignore
    // them in its result and in its count of wins.
    Data().streetPlayType = StreetPlayType::TimeAttack;
    Data().timeAttackType = TimeAttackType::ParcelDelivery;
    int carsUsed = 0;
    MissionEvents::OnVehicleUsed.Add(&Data(), [&] { ++carsUsed; });
    // A race wears the engine by 0.5: 100 becomes 99.5, while 0.2 would fall to -0.3 and is held
    // at 0.
    for (const auto& [before, after] : {std::pair{100.0f, 99.5f}, {0.2f, 0.0f}}) {
        Open();
        StartRace();
        Data().SelectedCar()->engineHealth = before;
        Race().InstantWin();
        EXPECT_FLOAT_EQ(Data().SelectedCar()->engineHealth, after);
        Run(1);
        EXPECT_TRUE(Shows("OPPONENT TIME") && Shows("MPH"));
        EXPECT_FALSE(Shows("%"));
    }
    EXPECT_EQ(carsUsed, 2);
    EXPECT_EQ(Data().numOfDragRaceWon, 2);
}

TEST_F(RaceScene, AForfeitOnTheGridLosesAndStopsTheStart) {
    Open();
    Race().racingFee->Pay();
    Race().InstantLoss();
    EXPECT_TRUE(Race().raceEnded);
    EXPECT_FALSE(Race().raceWin);
    // Longer than the whole start, which leaves the lobby stage 2.5 s after payment. A countdown
    // that survived the forfeit would have changed the stage by now.
    Run(30);
    EXPECT_EQ(Race().requarements->stage, RaceStages::Lobby);
}

TEST_F(RaceScene, QuittingAnOnlineRaceCostsRankPointsDownToAProtectedRank) {
    Data().isMultiplayer = true;
    // Quitting costs three points, 51 to 48. With protection the score stops at 50, and the
    // protection is used up by it.
    for (const auto& [protectedRank, score] : {std::pair{false, 48}, {true, 50}}) {
        Data().progress.onlineScore = 51;
        Data().rankProtection = protectedRank;
        Open();
        Race().BackToMenu();
        EXPECT_EQ(Data().tempScore, score);
        // The first call forfeits the race and shows its result; it does not leave the scene yet.
        EXPECT_FALSE(Race().raceWin || Race().IsLeaving() || Data().rankProtection);
    }
}

TEST_F(RaceScene, AnOpponentWhoJumpedTheStartLosesEvenWhenFirst) {
    Open();
    StartRace();
    Race().opponentFalseStarted = true;
    Race().enemyplayerCar->manager()->elapsedTime = 12.5f;
    // The opponent is reported first, which would normally be a loss; the false start set above
    // turns it into a win.
    Finish(false);
    EXPECT_TRUE(Shows("12.5 s"));
    EXPECT_TRUE(Race().raceWin);
    EXPECT_TRUE(Shows("Opponent False Started!!!"));
}

TEST_F(RaceScene, APlayerWhoNeverLeavesTheLineLosesHalfAMinuteAfterTheOpponentFinishes) {
    Open();
    StartRace();
    ASSERT_TRUE(RunUntil([] { return Race().enemyplayerCar->reached; }, 40));
    // 29.5 s is just inside the half minute and the further second passes it, so the limit is
    // pinned between 29.5 and 30.5 s.
    Run(29.5f);
    EXPECT_FALSE(Race().raceEnded);
    Run(1);
    EXPECT_TRUE(Race().raceEnded && !Race().raceWin);
}

TEST_F(RaceScene, ARivalPaysTheirOwnPrizeOnce) {
    Data().isrival = true;
    Data().rival = Data().rivals.front();
    // A reference into the game data, so the beaten mark set by the win is visible through it. The
    // second win finds that mark and pays the ordinary prize instead.
    Rival::RaceTypes& race = Data().rival->SelectedRace();
    Open();
    EXPECT_EQ(Race().racingFee->Fee(), race.fee);
    EXPECT_EQ(Race().enemyplayerCar->car, Data().rival->rivalCar);
    Race().InstantWin();
    EXPECT_EQ(Race().collectedCoins, race.coins);
    EXPECT_TRUE(race.haveBeaten);
    Open();
    Race().InstantWin();
    EXPECT_EQ(Race().collectedCoins, int(Race().winningcoin));
}

TEST_F(RaceScene, TrailingCloselyLosesATougeInUnderFortySeconds) {
    OpenStreet(StreetPlayType::Touge);
    StartRace();
    const float began = Time::Now();
    ASSERT_TRUE(RunUntil(
        [] {
            // Putting the opponent back two units ahead at every check keeps the gap constant.
            // Neither car can pull away, so only the time limit can end the race.
            MoveTo(Race().enemyplayerCar, Race().playerCar->X() + 2);
            return Race().raceEnded;
        },
        45));
    EXPECT_NEAR(Time::Now() - began, 39, 1);
    EXPECT_FALSE(Race().raceWin);
}

TEST_F(RaceScene, TrafficStaysAroundThePlayer) {
    OpenStreet(StreetPlayType::Cruise);
    MoveTo(Race().playerCar, 5000);
    Frames();
    ASSERT_EQ(Race().ingameCarsLst.size(), 6u);
    for (const CarRecord& record : Race().ingameCarsLst) {
        // The tolerance admits 147 to 237, which is the placing range widened by 3 at either end.
        EXPECT_NEAR(std::abs(record->X() - 5000), 192, 45);  // 150 to 234, and a moment of driving.
        EXPECT_EQ(record->isInfront, record->X() > 5000);
    }
}

TEST_F(RaceScene, APauseFreezesBlursAndSilencesAndCanBeLeft) {
    OpenStreet(StreetPlayType::Cruise);
    const auto expectPaused = [](bool paused) {
        EXPECT_EQ(Time::Scale(), paused ? 0 : 1);
        EXPECT_EQ(Camera::Main()->blur, paused);
        EXPECT_EQ(Race().playerCar->carSoundManager->stopSound, paused);
    };
    Tap("PauseButton");
    Run(0.5f);
    expectPaused(true);
    Tap("Resume");
    expectPaused(false);

    Race().PauseGame(false);
    expectPaused(true);
    // Leaving has to work while the time scale is still 0. The instance becomes null once the
    // scene's controller is gone.
    Race().LoadScene("Empty");
    EXPECT_TRUE(RunUntil([] { return !GamePlayManager::instance; }));
}

TEST_F(RaceScene, APauseWaitsForTheFeeAndTheCurtainAndRegainingFocusPauses) {
    // Either sign counts as paused, so a refused pause must leave both the flag and the time scale
    // alone.
    const auto paused = [] { return Race().IsPaused() || Time::Scale() == 0; };
    Open();
    Race().PauseGame(true);
    EXPECT_FALSE(paused()) << "under the fee dialog";
    Race().racingFee->Pay();
    RunToStage(RaceStages::BurnOut);
    LoadingAndUnloading::instance->Unload(true);
    Race().PauseGame(true);
    EXPECT_FALSE(paused()) << "behind the curtain";
    // Lets the curtain finish, since a pause is refused while it is up.
    Run(4);
    runtime->SetFocus(false);
    runtime->SetFocus(true);
    Frames();
    EXPECT_TRUE(Race().IsPaused() && Time::Scale() == 0) << "on regaining focus";
}

TEST_F(RaceScene, TheShiftLayoutChangesFromThePauseAndIsSavedAtOnce) {
    Open();
    Race().racingFee->Pay();
    RunToStage(RaceStages::BurnOut);
    Tap("PauseButton");
    Tap("ShiftLayout");
    EXPECT_TRUE(Shows("Layout 2"));
    // The save is written in the background; without this wait the file could still hold the old
    // layout.
    WorkQueue::DrainAll();
    EXPECT_TRUE(Data().LoadDataFromLocal().value()._switchLayout);
    Tap("Resume");
    EXPECT_TRUE(UiProbe::IsShown(*UiProbe::Find("PaddleUp")));
    EXPECT_FALSE(UiProbe::IsShown(*UiProbe::Find("ShiftUp")));
    Tap("PaddleUp");
    EXPECT_TRUE(RunUntil([] { return Race().playerCar->controller->currentGear == 1; }, 1));
}

TEST_F(RaceScene, TheCameraKeepsFollowingWhileItShakes) {
    OpenStreet(StreetPlayType::Cruise);
    Run(4);  // Until the zoom has settled.
    const Node& rig = Race().cameraMovement->GetNode();
    const Vec3 offset = rig.Position() - Race().playerCar->Position();
    Race().PlayCameraRamming(1, 1);
    float highest = 0;
    for (int frame = 1; frame <= 70; ++frame) {
        MoveTo(Race().playerCar, float(frame));
        Frames();
        // What remains after the car's movement and the resting offset are taken out is the shake
        // alone. It may lift the camera but not hold it back along the road, and after 70 frames
        // its height must be back at rest.
        const Vec3 drift = rig.Position() - Race().playerCar->Position() - offset;
        ASSERT_NEAR(drift.x, 0, 0.1f);
        highest = std::max(highest, drift.y);
    }
    EXPECT_GT(highest, 0.5f);
    EXPECT_NEAR(rig.Position().y - Race().playerCar->Position().y, offset.y, 0.01f);
}

TEST_F(RaceScene, TheDashboardNeverHidesTheNearestLane) {
    // The height of the nearest lane as a share of the view, less the dashboard's 176 / 720 =
    // 0.244. A lane at 0.30 leaves about 0.056; below zero the dashboard covers it.
    const auto clearance = [] {
        constexpr float kDashboardHeight = 176.0f / 720;  // Of the screen.
        const Rect view = Camera::Main()->View();
        return (Race().track.back().trackPosition.y - view.y) / view.height - kDashboardHeight;
    };
    Open();
    Race().racingFee->Pay();
    RunToStage(RaceStages::LaunchControl);
    // RunUntil returning false is the pass here: the lane was not covered at any check in those
    // eight seconds.
    EXPECT_FALSE(RunUntil([&] { return clearance() < 0; }, 8)) << "on the start line";

    OpenStreet(StreetPlayType::Touge, MapNames::ShipYard);
    Run(3);
    EXPECT_GT(clearance(), 0) << "on the grid";
    StartRace();
    // Lane number, position and drawing order are set together, as moving the car alone would
    // leave the other two on the old lane.
    Race().playerCar->controller->currentLine = 0;
    Race().playerCar->carPlaceIngame->SetPosition(Race().track.front().trackPosition);
    Race().UpdateSortingLayer();
    EXPECT_FALSE(RunUntil([&] { return clearance() < 0; }, 3)) << "from the far lane";
}

TEST_F(RaceScene, CancellingTheFeeEndsALessonButARestartDoesNot) {
    Open();
    GamePlayManager::tutorialOn = true;
    Race().ReplayGame();
    EXPECT_TRUE(GamePlayManager::tutorialOn);
    Run(4);
    Tap("feeCancel");
    EXPECT_FALSE(GamePlayManager::tutorialOn);
    EXPECT_EQ(Coins(), 5000);
}

}  // namespace
}  // namespace zv
