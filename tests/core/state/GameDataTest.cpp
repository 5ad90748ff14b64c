/*
 * Checks the career's rules and the bookkeeping around them: prizes, unlocks, rank changes, money,
 * new games and reported events. Prize and unlock rules are called as plain functions on series
 * built here, while the other tests work on the fixture's GameData through Data(). The report
 * tests read analytics events back in order, so an extra or repeated event fails them too.
 */
#include "core/state/GameData.h"

#include <gmock/gmock.h>

#include "core/state/CareerRules.h"
#include "engine/scene/Prefab.h"
#include "missions/MissionEvents.h"
#include "online/PlayerActivityReader.h"
#include "support/GameTest.h"

namespace zv {
namespace {

using GameDataTest = GameTest;
using testing::ElementsAre;

std::vector<RivalPtr> Series(int rivals, int racesEach) {
    std::vector<RivalPtr> series;
    for (int i = 0; i < rivals; ++i) {
        series.push_back(std::make_shared<Rival>());
        series.back()->raceTypes.resize(racesEach);
        series.back()->storyPlayed.resize(2);
        // Rivals ask for levels 0, 5, 10 and so on, so level 9 opens the first two and leaves the
        // third locked.
        series.back()->unlockingLevel = 5 * i;
    }
    ResetSeries(series, 0);
    return series;
}

// One character a rival, in order, with '#' for locked: "..#" means that just the third is closed.
std::string Locks(const std::vector<RivalPtr>& series) {
    std::string locks;
    for (const RivalPtr& rival : series) locks += rival->isLocked ? '#' : '.';
    return locks;
}

TEST(CareerRules, CoinPrizes) {
    // Fields not named keep their defaults, so each case shows the effect of what it sets.
    // Choosing Auto, for instance, halves 517.5 to 258.75.
    const struct {
        RaceSelection race;
        int level, coinLevel;
        float prize;
    } cases[]{
        {{}, 5, 0, 517.5f},
        {{.manualAuto = ManualAuto::Auto}, 5, 0, 258.75f},
        {{.distance = Distance::One_mile}, 6, 0, 1215},
        {{.raceType = RaceType::Street}, 5, 0, 900},
        {{.raceType = RaceType::Multiplayer}, 10, 0, 900},
        {{.raceType = RaceType::Street}, 11, 2, 2880},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(CoinPrize(c.race, c.level, c.coinLevel), c.prize);

    const RivalPtr rival = Series(1, 1).front();
    rival->raceTypes[0].coins = 777;
    // A rival's race pays its own fixed sum; neither Auto, level 20 nor coin level 3 changes the
    // 777.
    EXPECT_EQ(CoinPrize({.manualAuto = ManualAuto::Auto, .isrival = true, .rival = rival}, 20, 3), 777);
}

TEST(CareerRules, EachSeriesUnlocksByItsOwnRule) {
    const auto first = Series(3, 5);
    EXPECT_TRUE(UnlockByLevel(first, 9));
    EXPECT_EQ(Locks(first), "..#");
    // The result tells whether something was newly unlocked, so the same level a second time gives
    // false.
    EXPECT_FALSE(UnlockByLevel(first, 9));

    const auto second = Series(4, 6);
    // Three wins, but the one at index 5 is the sixth race, so just two count until index 4 is won
    // below.
    for (const int race : {0, 1, 5}) second[1]->raceTypes[race].haveBeaten = true;
    EXPECT_FALSE(UnlockByThreeWins(second)) << "a sixth race does not count";
    second[1]->raceTypes[4].haveBeaten = true;
    second[0]->storyPlayed[1] = true;
    EXPECT_TRUE(UnlockByThreeWins(second));
    EXPECT_EQ(Locks(second), "...#");
    EXPECT_FALSE(UnlockByThreeWins(second));
    second[0]->haveBeaten = true;
    EXPECT_TRUE(UnlockByThreeWins(second));

    const auto third = Series(3, 2);
    // A sweep needs both of this rival's races; one win opens nothing.
    third[0]->raceTypes[0].haveBeaten = true;
    EXPECT_FALSE(UnlockByCleanSweep(third));
    third[0]->raceTypes[1].haveBeaten = true;
    EXPECT_TRUE(UnlockByCleanSweep(third));
    EXPECT_EQ(Locks(third), "..#");
}

TEST_F(GameDataTest, RankChangesAreFlaggedOnce) {
    // The steps run in order and each is judged against the rank left by the one before: 24 to 25
    // goes up, 49 stays within Iron+, and 1699 falls back from 1700.
    const struct {
        int score;
        const char* rank;
        bool up, down;
    } steps[]{{24, "Iron", true, false},      {25, "Iron+", true, false},    {49, "Iron+", false, false},
              {1700, "Legend+", true, false}, {1699, "Legend", false, true}, {-1, "Invalid Score", false, true}};
    for (const auto& step : steps) {
        // Cleared before each step, so a flag seen below was raised by this step.
        Data().rankUp = Data().rankDown = false;
        Data().progress.onlineScore = step.score;
        Data().CheckRankChange();
        EXPECT_EQ(Data().currentRank, step.rank);
        EXPECT_EQ(Data().rankUp, step.up) << step.score;
        EXPECT_EQ(Data().rankDown, step.down) << step.score;
    }
    EXPECT_EQ(Data().GetRankSpriteForIndex(Data().GetRankValue()), nullptr);
}

TEST_F(GameDataTest, OnlyCoinsGainedOutsideARaceCountForMissions) {
    std::vector<int> earned;
    MissionEvents::OnCoinsEarned.Add(&Data(), [&](int coins) { earned.push_back(coins); });
    Data().GiveMoney(100, 0);
    Data().GiveMoney(-30, 5);
    Data().DeductMoney(20, 1);
    Data().currentScene = GameScene::SinglePlayer;
    Data().GiveMoney(1000, 0);

    // Neither the loss of 30, the deduction of 20 nor the 1000 won during a race is reported.
    EXPECT_THAT(earned, ElementsAre(100));
    // The balance takes in every change: 5000 + 100 - 30 - 20 + 1000 = 6050, and 3000 + 5 - 1 =
    // 3004 diamonds.
    EXPECT_EQ(Data().progress.Coins(), 6050);
    EXPECT_EQ(Data().progress.Diamonds(), 3004);
}

TEST_F(GameDataTest, ANewGameKeepsNothingOfTheOldOne) {
    const CarModel model = Scenario::kStarterCar;
    const PartPtr turbo = Data().collection.carData2.Get(model).GetAllOfType(CarParts::Turbo).back();
    const std::string fresh = Data().GetDataForSaving();

    Scenario::GiveCar(model);
    Data().purchased.AddCarPart(model, turbo);
    Data().progress.onlineScore = Data().tempScore = 300;
    // Lets the rank follow the score of 300, so that SetDefault has a rank to take back as well.
    Data().CheckRankChange();
    Data().rivals_2.back()->isLocked = false;
    Data().SetDefault();

    EXPECT_FALSE(Data().purchased.DoHave(model, turbo));
    EXPECT_EQ(Data().tempScore, 0);
    GameDataForSaving now = Data().GetDataForSavingClass(), before = GameDataForSaving::Parse(fresh);
    now.saveSequence = before.saveSequence;  // Only that numbers the records built.
    // Comparing whole records also covers what has no check of its own here, such as the extra car
    // and the opened rival.
    EXPECT_EQ(now.ToJson(), fresh);
    EXPECT_EQ(Data().GetRankValue(), 0);
}

TEST_F(GameDataTest, TheWelcomeSceneBeginsAfreshExceptAfterTheTutorialAndSavesNothingAtQuit) {
    Scenario::GivePlayer();
    Data().backToWelcomeScene = true;
    Scenes::LoadNow("WelcomeScene");
    EXPECT_EQ(Data().nickname, "Tester");

    Data().backToWelcomeScene = false;
    Scenes::LoadNow("WelcomeScene");
    EXPECT_EQ(Data().nickname, "");
    // The second visit began a fresh game, yet the restart finds Tester again: quitting there must
    // not write the fresh game over the save.
    Restart();
    EXPECT_EQ(Data().nickname, "Tester");
}

TEST_F(GameDataTest, AFocusChangeIsReportedOnceEvenAfterASecondSetOfServices) {
    const Ref<GameData> first = GameData::gameData;
    // If this second set stayed active beside the first, each event below could be reported twice.
    LoadPrefab("core/Services")->Instantiate();
    ASSERT_TRUE(first);
    Data().raceWins = 2;
    Data().noRacePlayed = Data().NoRewardedWatched = false;
    runtime->SetFocus(false);

    EXPECT_THAT(AnalyticsEvents(), ElementsAre("RaceWinLoss Wins=2 Losses=0", testing::_,
                                               "PlayerActivity_Under 1 minute", "NoInterstitialWatched"));
}

TEST_F(GameDataTest, RaceResultsAreReportedByLevelBracket) {
    Scenario::GiveCar(CarModel::Supra);
    // A bracket includes its upper end: level 5 falls in 0_5, 6 in 5_10, and 46 in the one named
    // 50. A lost drag race reports no level, while a lost online race adds level and car.
    for (const int level : {5, 6, 46}) {
        Data().progress.xp = level;
        PlayerActivityReader::LogDragRaceFinished(true);
    }
    Data().progress.xp = 12;
    PlayerActivityReader::LogDragRaceFinished(false);
    PlayerActivityReader::LogOnlineRaceFinished(false);

    const char* won = "DragRaceFinished_True";
    EXPECT_THAT(AnalyticsEvents(),
                ElementsAre(won, "DragRaceWinLevel_0_5", won, "DragRaceWinLevel_5_10", won, "DragRaceWinLevel_50",
                            "DragRaceFinished_False", "OnlineRaceFinished_False", "OnlineRaceLossLevel_10_15_Supra"));
}

}  // namespace
}  // namespace zv
