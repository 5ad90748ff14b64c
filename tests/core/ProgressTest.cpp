/*
 * Checks how experience, upgrades, prizes, rivals and gears are derived from the player's
 * progress. The fixture binds references to the game data, so a test sets fields directly, calls
 * one operation and reads the same object back. Several results depend on fields set beforehand,
 * such as the win count that decides how gears are derived.
 */
#include <gmock/gmock.h>

#include "core/state/GameData.h"
#include "support/GameTest.h"

namespace zv {
namespace {

class ProgressTest : public GameTest {
protected:
    GameData& game = Data();
    GamePlayProgress& progress = game.progress;
};

TEST_F(ProgressTest, ExperienceCarriesOverSeveralLevelsAndPastTheTable) {
    progress.XPDatas.assign(20, {.range = 500});
    progress.xp = 18;
    progress.currentXP = 450;
    int notices = 0;
    progress.UpdatedXP.Add(&game, [&] { ++notices; });

    // Fifty completes level 18, 500 completes level 19, and 6000 is the range of level 20, beyond
    // the table of 20 entries. The remaining 70 count towards level 21, and listeners are told
    // once for the whole gain.
    progress.IncreaseXP(50 + 500 + 6000 + 70);

    EXPECT_EQ(progress.xp, 21);
    EXPECT_EQ(progress.currentXP, 70);
    EXPECT_EQ(progress.GetXpRange(), 7000);
    EXPECT_EQ(progress.statPoints, 3);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(game.levelUpped);
}

TEST_F(ProgressTest, UpgradesStopWhenTheStatPointsRunOut) {
    progress.statPoints = 2;
    // The third call finds no points left and changes nothing, so the rate is 1.03 squared, or
    // 1.0609.
    for (int i = 0; i < 3; ++i) progress.IncreaseXPlevel();
    progress.IncreaseCoinLevel();

    EXPECT_EQ(progress.xpLevel, 2);
    EXPECT_FLOAT_EQ(progress.xpIncringRate, 1.0609f);
    EXPECT_EQ(progress.coinLevel, 0);
    EXPECT_EQ(progress.statPoints, 0);
}

TEST_F(ProgressTest, TheExperiencePrizeFollowsTheSelectedRace) {
    progress.XPDatas = {{1, 1, 1, 1, 1}, {1, 100, 200, 300, 400}};
    progress.xpLevel = 50;
    // Must come before the cases are built, because the last one reads the rival's prize while the
    // array is initialised.
    game.rival = game.rivals[0];
    const std::pair<RaceSelection, float> cases[] = {
        {{.distance = Distance::One_mile}, 270},
        {{.distance = Distance::Half_mile, .manualAuto = ManualAuto::Auto}, 90},
        {{.raceType = RaceType::Street, .streetPlayType = StreetPlayType::Touge, .manualAuto = ManualAuto::Auto}, 360},
        {{.raceType = RaceType::Street}, 0},
        {{.raceType = RaceType::Multiplayer}, 0},
        {{.isrival = true, .rival = game.rival}, static_cast<float>(game.rival->raceTypes[0].xpAmount)},
    };
    for (const auto& [race, prize] : cases) {
        // Assigns just the selection part of the game, which resets every selection field the case
        // leaves out and keeps the progress.
        static_cast<RaceSelection&>(game) = race;
        EXPECT_FLOAT_EQ(progress.GetWinningXP(), prize);
    }
}

TEST_F(ProgressTest, ARivalPaysOnlyWhenEveryRaceIsWon) {
    game.currentScene = GameScene::SinglePlayer;
    progress.xp = 7;
    Rival rival{.coins = 500, .jems = 10, .raceTypes = {{.haveBeaten = true}, {}}};
    const int coins = progress.Coins(), diamonds = progress.Diamonds();

    rival.UpdateRivalStatus();
    EXPECT_FALSE(rival.haveBeaten);
    rival.raceTypes[1].haveBeaten = true;
    rival.UpdateRivalStatus();

    EXPECT_TRUE(rival.haveBeaten);
    EXPECT_EQ(progress.Coins(), coins + 500);
    EXPECT_EQ(progress.Diamonds(), diamonds + 10);
    // The 420 is 60 times the level of 7 set above.
    EXPECT_EQ(progress.currentXP, 420);
}

TEST_F(ProgressTest, DerivedGearsFollowTheWinCountAndThenTheReference) {
    Car car, reference;
    car.gearSet.gears = {{0, 9, 60}, {1, 9, 120}, {2, 9, 180}};
    reference.gearSet.gears = {{0, 500, 0}, {1, 100, 300}};
    const auto& gears = car.gearSet.gears;

    progress.playerWins = 2;
    car.SetGears(reference);
    // With 2 wins the gears keep their own speeds raised by a sixth: 60 becomes 70 and 180 becomes
    // 210. The reference plays no part yet.
    EXPECT_FLOAT_EQ(gears[0].speed, 70);
    EXPECT_FLOAT_EQ(gears[2].speed, 210);

    progress.playerWins = 15;
    car.SetGears(reference);
    EXPECT_EQ(gears[0].speed, 0);
    // With 15 wins the speed comes from the reference's 300, within 90 to 104 percent of it. The
    // reference has no third gear, so the car's third repeats the torque of its second.
    EXPECT_THAT(gears[1].speed, testing::AllOf(testing::Ge(270), testing::Le(312)));
    EXPECT_EQ(gears[2].torque, gears[1].torque);
}

}  // namespace
}  // namespace zv
