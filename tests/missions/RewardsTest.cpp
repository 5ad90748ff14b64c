/*
 * Plays the Rewards scene as a player would see it: tests change the balance or the online score,
 * let simulated time pass, and read labels, positions and active flags from the scene's nodes.
 * Money goes in through the game data or straight through YouGotMoney, and comes out as a pop-up,
 * flying icons and running counters. The rank bar is started by switching it on, and must leave
 * the same saved score whether it finishes or is cut short.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiProbe.h"
#include "missions/rewards/YouGotMoney.h"
#include "support/GameTest.h"

namespace zv {
namespace {

class RewardsTest : public GameTest {
protected:
    // The player is created before the scene loads, so that the scene's scripts find a balance
    // when they start; the frames after it let them run once.
    RewardsTest() {
        Scenario::GivePlayer();
        Scenes::LoadNow("Rewards");
        Frames();
    }

    static Node& At(const char* path) { return Scenes::Root().Require(path); }
    // std::stoi stops at the first character that is no digit, so a label such as "1,000" would
    // read as 1. The counters have to show plain digits for these tests to hold.
    static int Figure(const char* path) { return std::stoi(At(path).Get<Label>()->Text()); }
    // Counts active icons only. Landed icons stay in the launcher as inactive children, so
    // ChildCount gives the size of the pool instead.
    static int IconsInFlight() {
        return static_cast<int>(std::ranges::count_if(At("Launcher").Children(), &Node::ActiveSelf));
    }

    // Shows the rank bar as the menu does after an online race.
    static void ReturnFromRace(int score, int earned) {
        // The bar starts when it becomes active, so it is switched off first and on last, after
        // the data is in place. The rank is worked out from the old score, and the flags left by
        // an earlier race are cleared. tempScore takes the new total, not the difference.
        At("RankBar").SetActive(false);
        GameData& game = Data();
        game.progress.onlineScore = score;
        game.currentRank = game.GetRank();
        game.rankUp = game.rankDown = false;
        game.tempScore = earned;
        At("RankBar").SetActive(true);
    }
    static int SavedScore() {
        // Saving goes through the work queue; without draining it the file could still hold the
        // previous score.
        WorkQueue::DrainAll();
        return Data().LoadDataFromLocal()->_onlineScore;
    }
};

TEST_F(RewardsTest, ThePopUpAnnouncesCreditsOnly) {
    Data().DeductMoney(100, 5);
    Run(0.5f);
    EXPECT_FALSE(UiProbe::ShowsText("Rewards"));
    EXPECT_EQ(At("Launcher").ChildCount(), 0);

    Data().levelUpped = true;
    Data().GiveMoney(250, 2000);
    Run(0.5f);
    EXPECT_TRUE(UiProbe::ShowsText("Level up rewards"));
    // Two amounts stand side by side at -250 and 50. A single amount, further down, stands at
    // -100, which is halfway between them.
    EXPECT_EQ(At("RewardCoins").LocalPosition(), Vec3(-250, 10, 0));
    EXPECT_EQ(At("RewardDiamonds").LocalPosition(), Vec3(50, 10, 0));
    EXPECT_EQ(Figure("RewardDiamonds/Text"), 2000);
    Tap("Collect");
    Run(0.5f);
    EXPECT_FALSE(UiProbe::ShowsText("Level up rewards"));

    // The test does not reset levelUpped, so the plain title here also shows that the flag does
    // not outlast its own pop-up.
    Data().GiveMoney(40, 0);
    Run(0.5f);
    EXPECT_TRUE(UiProbe::ShowsText("Rewards"));
    EXPECT_EQ(At("RewardCoins").LocalPosition(), Vec3(-100, 10, 0));
    EXPECT_FALSE(At("RewardDiamonds").ActiveSelf());
}

TEST_F(RewardsTest, IconsWaitOutARaceThenFlyToTheCountersAndAreReused) {
    Data().currentScene = GameScene::SinglePlayer;
    // The negative diamonds must launch nothing: all twelve icons are later found near the coin
    // counter. While the scene is a race they stay up, even after three seconds.
    YouGotMoney::instance->GiveMoney(1001, -5);
    Run(3);
    ASSERT_EQ(IconsInFlight(), 12);

    Data().currentScene = GameScene::MainMenu;
    Run(3);
    EXPECT_EQ(IconsInFlight(), 0);
    for (const Node* icon : At("Launcher").Children()) {
        EXPECT_LT(glm::distance(icon->Position(), At("Coins/Icon").Position()), 45);
    }

    At("Counters").DestroyNow();
    YouGotMoney::instance->GiveMoney(1000, 0);
    Run(3);
    EXPECT_EQ(IconsInFlight(), 0) << "with no counter to fly to, none may hang on the screen";
    // Still twelve children after a second gift, so the icons of the first were used again.
    EXPECT_EQ(At("Launcher").ChildCount(), 12);
}

TEST_F(RewardsTest, BothCountersReachTheirBalances) {
    const int coins = Figure("Coins/Amount"), diamonds = Figure("Diamonds/Amount");
    // Between 2^24 (16,777,216) and 2^25 a float holds only even whole numbers, so this odd gain
    // would come out one off if it passed through a float.
    Data().GiveMoney(20'000'001, 2000);
    Run(0.25f);
    // A quarter of a second in, about 1290 of the 2000 diamonds are shown; the margin of 60 allows
    // for frame steps. The next gift therefore arrives in mid-count, and both must add up to 2500.
    EXPECT_NEAR(Figure("Diamonds/Amount"), diamonds + 1290, 60);
    Data().GiveMoney(0, 500);
    Run(6);
    EXPECT_EQ(Figure("Coins/Amount"), coins + 20'000'001);
    EXPECT_EQ(Figure("Diamonds/Amount"), diamonds + 2500);

    Data().DeductMoney(20'000'001, 2500);
    // A deduction is not counted down over time: a few frames are enough for both labels to show
    // the new balance.
    Frames();
    EXPECT_EQ(Figure("Coins/Amount"), coins);
    EXPECT_EQ(Figure("Diamonds/Amount"), diamonds);
    EXPECT_EQ(Data().diamondtemp, diamonds);
}

TEST_F(RewardsTest, TheRankBarCommitsTheScoreHoweverItEnds) {
    // Each row gives the old score, the new total and the score to be kept. A score of 20 is still
    // "Iron", so going from 20 to 25 is a promotion, and 55 to 45 drops back into "Iron+". A total
    // of -4 is kept as 0.
    const struct {
        int from, earned, score;
        const char* rank;
        bool up, down;
    } cases[] = {
        {10, 20, 20, "Iron", false, false}, {20, 32, 32, "Iron+", true, false},
        {20, 25, 25, "Iron+", true, false}, {55, 45, 45, "Iron+", false, true},
        {3, -4, 0, "Iron", false, false},   {1690, 1705, 1705, "Legend+", true, false},
    };
    for (const bool hiddenEarly : {true, false}) {
        for (const auto& test : cases) {
            SCOPED_TRACE(fmt::format("{} to {}, hidden early: {}", test.from, test.earned, hiddenEarly));
            ReturnFromRace(test.from, test.earned);
            // A tenth of a second cuts the animation off, while 2.2 seconds let it end. The saved
            // results below are the same for both; the label and slider are checked only on a bar
            // that ran to its end.
            Run(hiddenEarly ? 0.1f : 2.2f);
            if (hiddenEarly) {
                At("RankBar").SetActive(false);
            } else {
                EXPECT_EQ(At("RankBar/Rank").Get<Label>()->Text(), test.rank);
                EXPECT_EQ(At("RankBar/Score").Get<Slider>()->GetValue(), test.score);
            }
            EXPECT_EQ(SavedScore(), test.score);
            EXPECT_EQ(Data().currentRank, test.rank);
            EXPECT_EQ(Data().rankUp, test.up);
            EXPECT_EQ(Data().rankDown, test.down);
        }
    }

    // The game restarts while the bar has not run at all, and the new score must survive that too.
    ReturnFromRace(100, 110);
    Restart();
    EXPECT_EQ(Data().progress.onlineScore, 110);
}

}  // namespace
}  // namespace zv
