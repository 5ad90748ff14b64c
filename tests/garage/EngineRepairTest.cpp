/*
 * Covers engine repairs paid with coins, which run on the wall clock, and with diamonds, which
 * finish in about two seconds. A repair is recorded in the preferences under its slot number,
 * while health and money are in the save, so a kill can part the two. The tests move the clock,
 * kill or restart the game and damage the record, then check that the price was taken once and
 * that the car becomes free.
 */
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiProbe.h"
#include "garage/EngineRepairManager.h"
#include "support/GarageTest.h"

namespace zv {
namespace {

struct EngineRepairTest : GarageTest {
    static EngineRepairManager& Repairs() { return *EngineRepairManager::instance; }
    // The short run gives the manager frames in which to see the new time; it also lets a call
    // with 0 seconds take effect.
    void Pass(double seconds) {
        runtime->AdvanceWallClock(seconds);
        Run(0.15f);
    }
};

TEST_F(EngineRepairTest, PricesFollowTheDamage) {
    const struct {
        float health;
        int coins, diamonds;
        const char* time;
    } cases[] = {{0, 1000, 100, "02:00"}, {50, 550, 59, "01:05"}, {99.5f, 104, 18, "00:10"}};
    for (const auto& [health, coins, diamonds, time] : cases) {
        const float quote = Repairs().GetRepairDuration(health);
        EXPECT_EQ(Repairs().GetCoinCost(health), coins);
        EXPECT_EQ(Repairs().GetDiamondCost(quote), diamonds);
        EXPECT_EQ(Repairs().FormatTime(quote), time);
    }
}

TEST_F(EngineRepairTest, ACoinRepairIsChargedOnceAndEasesToItsEnd) {
    Parked(0).engineHealth = 50;
    // One coin short of the 550 that half health costs.
    Data().progress.SetCoins(549);
    Repairs().StartRepair();
    EXPECT_FALSE(Parked(0).serviceInProgress);

    Data().progress.SetCoins(2000);
    Repairs().StartRepair();
    Repairs().StartRepair();
    EXPECT_EQ(Coins(), 1450);

    Pass(31.1);
    // About half the repair is over. The displayed health rises evenly, to 75, while the real one
    // eases out: half the time gives 1 - 0.5 cubed, or 0.875 of the missing 50, which is 93.75.
    EXPECT_NEAR(Repairs().GetCurrentDisplayedHealth(0), 75, 0.2);
    EXPECT_NEAR(Parked(0).engineHealth, 93.75, 0.2);
    Pass(30.8);
    EXPECT_TRUE(Parked(0).serviceInProgress);
    Pass(0.4);
    EXPECT_FALSE(Parked(0).serviceInProgress);
    EXPECT_EQ(Parked(0).engineHealth, 100);
}

TEST_F(EngineRepairTest, ACoinRepairEndsOnTimeAcrossARestart) {
    Parked(0).engineHealth = 50;
    Repairs().StartRepair();
    const WallClock::Instant started = WallClock::Now();
    Restart();  // The new game's clock begins again, so it is set to the moment of the start.
    runtime->AdvanceWallClock(-WallClock::SecondsSince(started) + 62.2);
    Run(0.15f);
    EXPECT_TRUE(Parked(0).serviceInProgress);
    EXPECT_NEAR(Repairs().GetCurrentDisplayedHealth(0), 100, 0.5);
    Pass(0.3);
    EXPECT_FALSE(Parked(0).serviceInProgress);
    EXPECT_EQ(Parked(0).engineHealth, 100);
}

// Whenever the game is killed, a repair and its price are kept together or lost together.
TEST_F(EngineRepairTest, AKillKeepsARepairAndItsPriceTogether) {
    Parked(0).engineHealth = 50;
    // Saves the damage first, so that the health after the kill does not depend on the repair.
    Data().SaveData();
    Repairs().StartRepair();
    Kill();
    EXPECT_EQ(Coins(), 5000 - 550);
    EXPECT_TRUE(Repairs().IsRepairing(0));

    Repairs().StartInstantRepair();
    Kill();
    EXPECT_EQ(Data().progress.Diamonds(), 3000 - 59);
    Run(2.2f);
    EXPECT_EQ(Parked(0).engineHealth, 100);

    // The repair's start has reached the disk, the save that takes its price has not.
    Parked(0).engineHealth = 20;
    Data().SaveData();
    // Written by hand without taking coins, which is the state that a kill between the two writes
    // leaves. The record must be dropped, or the repair would be free.
    Preferences::SetString("RepairStartTime_0", WallClock::ToText(WallClock::Now()));
    Preferences::SetFloat("RepairDuration_0", 100);
    Preferences::SetFloat("RepairStartHealth_0", 20);
    Preferences::Save();
    Kill();
    EXPECT_FALSE(Repairs().IsRepairing(0));
    EXPECT_EQ(Parked(0).engineHealth, 20);
}

TEST_F(EngineRepairTest, DiamondsCutACoinRepairShortAndAreChargedOnce) {
    Parked(0).engineHealth = 0;
    Repairs().StartRepair();
    runtime->AdvanceWallClock(60);
    Repairs().OpenEngineRepairPopup();
    Run(0.3f);
    // Read before paying: the last label on the button holds the price, which must equal the
    // diamonds then taken.
    const std::string shown = UiProbe::Find("RepairForDiamonds")->GetAllInChildren<Label>().back()->Text();
    Repairs().StartInstantRepair();
    Repairs().StartInstantRepair();
    EXPECT_EQ(Data().progress.Diamonds(), 3000 - 59);
    EXPECT_EQ(shown, "59");
    // 1.8 seconds are just short of the end, and 0.4 more pass it.
    Run(1.8f);
    EXPECT_TRUE(Repairs().IsRepairing(0));
    Run(0.4f);
    EXPECT_EQ(Parked(0).engineHealth, 100);
}

TEST_F(EngineRepairTest, AClockSetBackOrADamagedRecordNeverTrapsTheCar) {
    Parked(0).engineHealth = 50;
    Repairs().StartRepair();
    Pass(-3600);
    // An hour before the start counts as no progress, so the health must not fall below where it
    // began.
    EXPECT_EQ(Parked(0).engineHealth, 50);
    Preferences::SetString("RepairStartTime_0", "yesterday");
    // An unreadable start gives no end to wait for, so the repair is closed and the car released.
    Pass(0);
    EXPECT_FALSE(Parked(0).serviceInProgress);
}

}  // namespace
}  // namespace zv
