#include "garage/Parkinglot.h"

#include "engine/ui/TextInput.h"
#include "support/GarageTest.h"

namespace zv {
namespace {

struct ParkinglotTest : GarageTest {
    static Parkinglot& Lots() { return *Parkinglot::Instance; }
    void OpenLots() {
        Open();
        Tap("Parking");
        Run(1);
    }
};

// A second tap arrives while the menu is still closing; it must not buy again or leave the purse short.
TEST_F(ParkinglotTest, ASlotAndANameArePaidForOnceAndNeverOnCredit) {
    Data().progress.SetCoins(7500);  // Enough for the next two.
    OpenLots();
    Tap("AddSlot");
    Lots().BuyCarSlot();
    Lots().BuyCarSlot();
    EXPECT_EQ(Coins(), 5000);
    EXPECT_EQ(Parkinglot::CountSlots(), 2);

    Data().progress.SetCoins(4999);
    Tap("AddSlot");
    Lots().BuyCarSlot();
    EXPECT_EQ(Coins(), 4999);
    EXPECT_EQ(Parkinglot::CountSlots(), 2);
    Lots().CloseNoCoinWatchAd();  // It offered an ad instead.
    Run(1);

    Data().progress.SetDiamonds(5);
    Tap("Rename");
    UiProbe::Find("NewName")->Get<TextInput>()->SetText("abc");
    Lots().ChangeName();
    Lots().ChangeName();
    EXPECT_EQ(Data().progress.Diamonds(), 3);
    EXPECT_EQ(Parked(0).carName, "abc");

    Data().progress.SetDiamonds(1);
    Tap("Rename");
    UiProbe::Find("NewName")->Get<TextInput>()->SetText("abcd");
    Lots().ChangeName();
    EXPECT_EQ(Data().progress.Diamonds(), 1);
    EXPECT_EQ(Parked(0).carName, "abc");
}

}  // namespace
}  // namespace zv
