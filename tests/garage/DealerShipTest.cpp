/*
 * Walks through the dealership's row of cars and buys or sells there, then checks diamonds, garage
 * slots and toasts. The row starts with the player's own cars and goes on with stock cars, so the
 * meaning of an index depends on how many cars are owned. Purchase and SellCar are also called
 * directly and twice, as a double tap would, and must charge or pay once. Selling packs the
 * garage, so whatever refers to a slot, such as the selection or a running repair, has to move
 * along with its car.
 */
#include "garage/dealership/DealerShip.h"

#include <gmock/gmock.h>

#include "cars/CarManagement.h"
#include "cars/CarSoundManager.h"
#include "core/shell/LoadingAndUnloading.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiProbe.h"
#include "garage/EngineRepairManager.h"
#include "support/GameTest.h"

namespace zv {
namespace {

using testing::Contains;

struct DealerShipTest : GameTest {
    // The large sum keeps price out of the way; tests about prices or refusals set their own.
    DealerShipTest() {
        Scenario::GivePlayer();
        Data().progress.SetDiamonds(1'000'000);
    }

    DealerShip& Open() {
        Scenes::LoadNow("DelearShip");
        LoadingAndUnloading::instance->Load();
        Run(1);
        return *DealerShip::instance;
    }
    // Steps one car at a time as the arrows do. The index must be reachable in the current list,
    // or the loop does not end.
    static void GoTo(DealerShip& dealer, int index) {
        while (dealer.stagedCar != index) dealer.MoveRightAndLeft(index > dealer.stagedCar ? 1 : -1);
    }
};

TEST_F(DealerShipTest, TheDiscountIsChargedOnceEvenForADoubleConfirmation) {
    // Two spaces are opened although one car is bought, so that a wrong second purchase would find
    // room and be noticed.
    Data().ownedSpace[1] = Data().ownedSpace[2] = true;
    Data().rivals_2[1]->haveBeaten = true;
    Data().stockCarCondition.Get(CarModel::Civic_EK7)->price = 2999;
    // Exactly the discounted price: nine tenths of 2999 is 2699.1, shown and charged as 2700,
    // which leaves nothing.
    Data().progress.SetDiamonds(2700);
    DealerShip& dealer = Open();
    GoTo(dealer, 1);
    EXPECT_TRUE(UiProbe::ShowsText("2700"));

    dealer.PurchaseBTNClicked();
    dealer.Purchase();
    EXPECT_EQ(Data().progress.Diamonds(), 0);
    // Refilled so that lack of diamonds cannot be what stops the repeated purchase.
    Data().progress.SetDiamonds(5000);
    dealer.Purchase();
    Restart();
    EXPECT_EQ(DealerShip::numofownedCars(), 2);
    EXPECT_TRUE(Data().discountGiven);
}

TEST_F(DealerShipTest, ASalePaysThreeQuartersAndTheSelectionStaysWithItsCar) {
    for (const CarModel model : {CarModel::Polo, CarModel::Miata, CarModel::Viper}) Scenario::GiveCar(model);
    Data().garageSpaces[1]->price = 1001;
    DealerShip& dealer = Open();
    GoTo(dealer, 1);
    // Three quarters of 1001 is 750.75; the fraction is dropped.
    EXPECT_EQ(dealer.price->Text(), "750");

    dealer.SellBTNClicked();
    dealer.SellCar();
    dealer.SellCar();
    EXPECT_EQ(Data().progress.Diamonds(), 1'000'750);
    EXPECT_EQ(DealerShip::numofownedCars(), 3);
    // The Viper was selected in slot 3. Selling slot 1 moves it down to 2, and the index must
    // follow; left at 3 it would point past the last car.
    EXPECT_EQ(Data().selectedCar, 2);
    EXPECT_EQ(Data().SelectedCar()->type, CarModel::Viper);
}

TEST_F(DealerShipTest, ARepairMovesWithItsCarWhenASalePacksTheGarage) {
    const CarPtr repaired = Scenario::GiveCar(CarModel::Supra);
    repaired->engineHealth = 50;
    // Started before the next car is given, because GiveCar selects the new car and the repair
    // applies to the selected one.
    EngineRepairManager::instance->StartRepair();
    const CarPtr wreck = Scenario::GiveCar(CarModel::R34);
    wreck->engineHealth = 10;
    DealerShip& dealer = Open();
    GoTo(dealer, 0);
    dealer.SellBTNClicked();
    dealer.SellCar();
    // The Supra moves from slot 1 to 0 and the R34 from 2 to 1. Repair records are kept by slot
    // number, so one left at 1 would heal the wreck.
    ASSERT_EQ(Data().garageSpaces[0], repaired);

    runtime->AdvanceWallClock(63);
    Run(0.2f);
    EXPECT_EQ(repaired->engineHealth, 100);
    EXPECT_FALSE(repaired->serviceInProgress);
    EXPECT_EQ(wreck->engineHealth, 10);
}

TEST_F(DealerShipTest, OnlyAFreeCarOfOnesOwnCanBeSold) {
    Scenario::GiveCar(CarModel::R13_R35);
    Scenario::GiveCar(CarModel::Polo)->serviceInProgress = true;
    Scenario::GiveCar(CarModel::Miata)->carBuildingInProgress = true;
    DealerShip& dealer = Open();
    // Indexes 1 to 3 are the player's cars, each refused for its own reason. The stock car at 4
    // adds no toast, as exactly three are expected.
    for (int index = 1; index <= 4; ++index) {  // The last is the first stock car.
        GoTo(dealer, index);
        dealer.SellWindow(false);
        dealer.SellBTNClicked();
        dealer.SellCar();
    }
    EXPECT_THAT(Toasts(),
                testing::UnorderedElementsAre("You Cant sell this car.", "Cannot use this car . Service In Progress",
                                              "Cannot use this car . Build In Progress"));
    EXPECT_EQ(Data().progress.Diamonds(), 1'000'000);
}

// The level's diamonds are saved with the purchase that reached it, so neither quitting nor a kill loses them.
TEST_F(DealerShipTest, ALevelFromAPurchaseIsPaidWithItAndOutlivesASaleAndAKill) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "quit");
        Data().ownedSpace[1] = true;
        Data().progress.xp = 0;
        // One point short of the next level, so the experience from a single purchase is enough to
        // reach it. Both values are set again for the second round.
        Data().progress.currentXP = Data().progress.GetXpRange() - 1;
        DealerShip& dealer = Open();
        GoTo(dealer, 1);
        const int before = Data().progress.Diamonds();
        // Taken before buying, since the staged car may be another one afterwards.
        const int price = DealerShip::PurchasePrice(*dealer.StagedCar());
        dealer.PurchaseBTNClicked();
        dealer.Purchase();
        // The 2000 for the new level must be in the balance as soon as Purchase returns, not paid
        // at some later moment.
        EXPECT_EQ(Data().progress.Diamonds(), before - price + 2000);
        dealer.SellBTNClicked();
        dealer.SellCar();
        // Only the first car is left, so space 1 is free again when the loop repeats.
        ASSERT_EQ(DealerShip::numofownedCars(), 1);
        const int diamonds = Data().progress.Diamonds();
        killed ? Kill() : Restart();
        EXPECT_EQ(Data().progress.Diamonds(), diamonds);
    }
}

TEST_F(DealerShipTest, TheCarsOnShowDoNotRunTheirEngines) {
    DealerShip& dealer = Open();
    GoTo(dealer, 3);
    Frames(2);
    for (const Ref<CarManagement>& view : dealer.carManagements) EXPECT_TRUE(view->carSoundManager->stopSound);
}

TEST_F(DealerShipTest, TheFirstVisitOffersFiveCarsAndTheDearerOnesForAnAd) {
    // The first visit needs both: the tutorial not yet played and no car in slot 0.
    Data().gameInitialSettings.dealerShipTutorialPlayed = false;
    Data().garageSpaces[0] = nullptr;
    DealerShip& dealer = Open();
    Run(2.5f);
    EXPECT_TRUE(UiProbe::ShowsText("Buy a ride"));
    const struct {
        CarModel model;
        bool needsTheAd;
    } expected[]{{CarModel::Civic_EK7, false},
                 {CarModel::Octavia, false},
                 {CarModel::Polo, true},
                 {CarModel::I20, true},
                 {CarModel::Camaro, true}};
    // The rows stand in the order of the offer, because each is checked after one tap to the
    // right. Exactly one of the two purchase buttons may be visible for each car.
    for (const auto& [model, needsTheAd] : expected) {
        SCOPED_TRACE(int(model));
        EXPECT_EQ(dealer.StagedCar()->type, model);
        EXPECT_EQ(UiProbe::IsShown(*UiProbe::Find("purchaseButtonCamero")), needsTheAd);
        EXPECT_NE(UiProbe::IsShown(*UiProbe::Find("purchaseButton")), needsTheAd);
        if (model != CarModel::Camaro) Tap("rightButton");
    }
    EXPECT_FALSE(UiProbe::IsShown(*UiProbe::Find("rightButton")));
}

TEST_F(DealerShipTest, ABlueprintCarHasNoPriceAndCannotBeBought) {
    DealerShip& dealer = Open();
    dealer.SelectExotic(true);
    Run(3);
    // The bound of 30 steps keeps a missing car from looping for ever; the assertion below then
    // reports it.
    for (int step = 0; step < 30 && dealer.StagedCar()->type != CarModel::VT_Polo; ++step) dealer.MoveRightAndLeft(1);
    ASSERT_EQ(dealer.StagedCar()->type, CarModel::VT_Polo);
    EXPECT_EQ(dealer.price->Text(), "---");
    dealer.PurchaseBTNClicked();
    dealer.Purchase();
    EXPECT_THAT(Toasts(), Contains("Claim Blueprint from magazine and build this car"));
    EXPECT_EQ(DealerShip::numofownedCars(), 1);
    EXPECT_EQ(Data().progress.Diamonds(), 1'000'000);
}

TEST_F(DealerShipTest, ARefusalDuringTheFirstPurchaseLeavesTheChoiceOpen) {
    Data().gameInitialSettings.dealerShipTutorialPlayed = false;
    Data().garageSpaces[0] = nullptr;
    Data().progress.SetDiamonds(0);
    DealerShip& dealer = Open();
    Run(2.5f);
    Tap("purchaseButton");
    // Two steps lead from the Civic to the Polo, the first car that needs the ad.
    Tap("rightButton");
    Tap("rightButton");
    Tap("purchaseButtonCamero");
    Tap("watchad");
    runtime->SetOnline(false);
    Tap("purchaseButtonCamero");
    Tap("watchad");
    EXPECT_THAT(Toasts(), testing::UnorderedElementsAre("You don't have enough diamonds for the purchase.",
                                                        "ad not available", "not connected to internet."));
    // After three refusals the arrows must still work: one step back from the Polo is the Octavia.
    Tap("leftButton");
    EXPECT_EQ(dealer.StagedCar()->type, CarModel::Octavia);
}

TEST_F(DealerShipTest, WalksStayInsideAListWithEmptySections) {
    Data().goToDealership = true;
    Data().selectedMagazine = 2;
    DealerShip& dealer = Open();
    EXPECT_TRUE(UiProbe::IsShown(*dealer.buyBPPurchasePopUp));
    dealer.SelectMuscle(true);
    // An empty section answers with a toast and gives the walk no car to stage, so the next choice
    // must start from a valid place.
    EXPECT_THAT(Toasts(), Contains("You own all the muscle cars."));
    dealer.SelectExotic(true);
    Run(1);
    dealer.SellWindow(true);
    Run(1);
    EXPECT_EQ(dealer.StagedCar()->type, CarModel::R35);
    EXPECT_EQ(dealer.state, DealerShip::DealerShipStage::Purchase);
}

}  // namespace
}  // namespace zv
