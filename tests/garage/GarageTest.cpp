/*
 * Plays the garage scene through taps and direct calls, then reads the outcome from saved data,
 * coins, toasts and visible nodes. Most tests arrange cars, money and flags before calling Open,
 * because the scene picks its car and windows from that state as it opens. That state lives
 * outside the scene and carries over from one Open to the next within a test. Restart stands
 * between a change and its check where the change has to survive in the save.
 */
#include "support/GarageTest.h"

#include <gmock/gmock.h>

#include "cars/CarManagement.h"
#include "engine/ui/Label.h"
#include "engine/storage/Preferences.h"
#include "garage/EngineRepairManager.h"
#include "garage/dealership/DealerShip.h"

namespace zv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using View = Garage::GarrageStates;

// Returns the catalogue's own entry rather than a copy, so a test can compare it by pointer and by
// colour with the part fitted to a car.
PartPtr Listed(CarModel model, CarParts kind, int number) {
    return GameData::gameData->collection.carData2.Get(model).PartAt(kind, number);
}

TEST_F(GarageTest, TheArrowsSelectCarsButOnlyShowAnImpoundedOne) {
    Scenario::GiveCar(CarModel::Supra);
    Scenario::GiveCar(CarModel::R34);
    Impound(2, 900);
    Data().selectedCar = 0;
    Garage& garage = Open();
    // The first car is already shown, so the arrow has nowhere to go and does not wrap round to
    // the last one.
    Tap("PreviousCar");
    EXPECT_EQ(garage.carIngarage, 0);

    const std::string firstClass = garage.namePlates[0].classText->Text();
    Tap("NextCar");
    EXPECT_EQ(Data().selectedCar, 1);
    EXPECT_TRUE(UiProbe::ShowsText(Parked(1).carName));
    // The scene shows twice the stored top speed with the fraction cut off, and the check repeats
    // that arithmetic.
    EXPECT_TRUE(UiProbe::ShowsText(std::to_string(int(Parked(1).topspeed * 2))));
    EXPECT_EQ(garage.namePlates[0].classText->Text(), ToString(Parked(1).carClass));
    EXPECT_NE(garage.namePlates[0].classText->Text(), firstClass);

    // The first tap shows impounded car 2 and the second finds no car after it. The selection
    // stays at 1, so from here the shown car and the selected car differ.
    Tap("NextCar");
    Tap("NextCar");
    garage.OpenWebPage();
    EXPECT_THAT(Toasts(), ElementsAre("Cannot select this car. Car is impounded."));
    EXPECT_EQ(garage.currentState, View::MainPos);
    EXPECT_EQ(Data().selectedCar, 1);

    garage.SaveCar();
    EXPECT_EQ(Parked(1).type, CarModel::Supra) << "the shown car must not overwrite the selected one";

    Tap("Release");
    Tap("PayNow");
    // The 5000 coins at the start less the fine of 900. Paying also makes the shown car the
    // selected one.
    EXPECT_EQ(Coins(), 4100);
    EXPECT_EQ(Data().selectedCar, 2);
    EXPECT_FALSE(garage.tuningDisabled);
    EXPECT_FALSE(Shown("ImpoundStamp"));
}

TEST_F(GarageTest, OtherScenesChooseTheCarOnTheStand) {
    Scenario::GiveCar(CarModel::Supra);
    // With cars 0 and 1 parked, -1 ends on the last car, while 7 lies past the end and falls back
    // to 0.
    for (const auto& [handedOver, shown] : {std::pair{0, 0}, {-1, 1}, {7, 0}}) {
        PayoutStates::CarIndexReset = true;
        PayoutStates::impoundedCarIndex = handedOver;
        EXPECT_EQ(Open().carIngarage, shown) << handedOver;
    }

    Data().goToGarage = true;
    Open();
    EXPECT_TRUE(Data().goToGarage) << "it waits for a placeholder";
    Scenario::GiveCar(CarModel::Polo);
    // Points the selection away from the new car, so that ending on car 2 must come from
    // goToGarage.
    Data().selectedCar = 0;
    EXPECT_EQ(Open().selectedCarObj->type, CarModel::Polo);
    EXPECT_EQ(Data().selectedCar, 2);
    EXPECT_FALSE(Data().goToGarage);

    DealerShip::openCarStorage = true;
    EXPECT_EQ(Open().currentState, View::CarStorage);
    EXPECT_TRUE(UiProbe::ShowsText("Lot 1"));
    EXPECT_FALSE(DealerShip::openCarStorage);
}

TEST_F(GarageTest, TheTourAndTheGiftAreShownOnce) {
    Data().gameInitialSettings.garageTutorialPlayed = false;
    Data().rivals_2[1]->storyPlayed[0] = true;
    Scenario::GiveCar(CarModel::VT_Civic);
    Data().carBlueprintEntries[1].carBuilded = true;
    Data().selectedBuild = 1;
    Preferences::SetInt("CarBuilded", 1);
    EXPECT_TRUE(Open().garageNew->ActiveSelf());
    Tap("GotIt");
    EXPECT_TRUE(Shown("Gift1"));
    Tap("TakeGift");
    EXPECT_FALSE(Shown("Gift1"));

    // Nothing but the two taps above lies between the visits, so they must have recorded both
    // windows as seen.
    Open();
    EXPECT_FALSE(Shown("FirstVisit") || Shown("Gift1"));
    EXPECT_TRUE(Shown("WorksLogo"));
}

TEST_F(GarageTest, ARepairThatEndsUnderTheShopKeepsTheViewAndThePreview) {
    Parked(0).engineHealth = 50;
    Garage& garage = Open();
    // Started before the shop opens, so that the repair ends during Run(3) with a tried part on
    // the stand. Its end must neither drop the preview nor bring the main view back.
    EngineRepairManager::instance->StartInstantRepair();
    Tap("Tuning");
    const PartPtr spoiler = Listed(Parked(0).type, CarParts::Spoiler, 2);
    garage.Try(spoiler);
    Run(3);
    EXPECT_EQ(Parked(0).engineHealth, 100);
    EXPECT_EQ(garage.currentState, View::WebPage);
    EXPECT_TRUE(garage.garrageCarManagement->car->DoHavePart(*spoiler));
    EXPECT_FALSE(Shown("MainView"));

    Tap("Items/Back");
    EXPECT_EQ(garage.currentState, View::MainPos);
    EXPECT_FALSE(garage.garrageCarManagement->car->DoHavePart(*spoiler));
}

TEST_F(GarageTest, NoRaceIsEnteredWithACarThatCannotBeUsed) {
    Garage& garage = Open();
    const std::pair<bool Car::*, const char*> busy[] = {
        {&Car::carBuildingInProgress, "Cannot use this car . Build In Progress"},
        {&Car::serviceInProgress, "Cannot use this car . Service In Progress"}};
    for (const auto& [flag, toast] : busy) {
        // Two flags and three exits give six passes. One flag is up at a time, so each pass
        // expects exactly its own toast.
        for (const auto leave : {&Garage::RaceButton, &Garage::MatchMaking, &Garage::Back}) {
            Parked(0).*flag = true;
            (garage.*leave)();
            EXPECT_THAT(Toasts(), ElementsAre(toast));
            Parked(0).*flag = false;
            // Leaves time for a departure to take effect if one was started, which the scene name
            // checked at the end would reveal.
            Run(3);
        }
    }
    Impound(0, 300);
    // An impounded car is answered with the payment window.
    garage.MatchMaking();
    Run(3);
    EXPECT_TRUE(Shown("PayNow"));
    EXPECT_EQ(Scenes::ActiveName(), "Garage");
    EXPECT_FALSE(Garage::raceButtonPressed);
}

TEST_F(GarageTest, APartIsChargedOnceAndGoesToItsOwnModel) {
    Garage& garage = Open();
    const PartPtr foreign = Listed(CarModel::Supra, CarParts::Turbo, 1);
    // One coin short is refused, while the exact price is accepted and leaves 0.
    Data().progress.SetCoins(foreign->Price() - 1);
    EXPECT_FALSE(garage.Buy(foreign));
    EXPECT_THAT(Toasts(), Contains("You dont have enough COINS."));

    Data().progress.SetCoins(foreign->Price());
    EXPECT_TRUE(garage.Buy(foreign));
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Data().purchased.DoHave(CarModel::Supra, foreign));
    // The part is filed under Supra and the parked car is another model, so owning a part is not
    // enough to equip it.
    EXPECT_FALSE(garage.Equip(foreign));

    Data().progress.SetCoins(100'000);
    garage.Buy(foreign);
    EXPECT_EQ(Coins(), 100'000);
}

TEST_F(GarageTest, AFittedPartIsACopyThatOutlivesARestart) {
    Garage& garage = Open();
    const PartPtr spoiler = Listed(Parked(0).type, CarParts::Spoiler, 1);
    const Color listedColor = spoiler->color;
    ASSERT_TRUE(garage.Buy(spoiler));
    ASSERT_TRUE(garage.Equip(spoiler));
    // Reaches the fitted parts as well. If the slot held the catalogue's pointer, the listed
    // spoiler would turn blue too.
    Parked(0).ChangeAllColour(Color::blue);
    EXPECT_EQ(spoiler->color, listedColor);

    Restart();
    EXPECT_TRUE(Parked(0).DoHavePart(*spoiler));
}

TEST_F(GarageTest, TheShelfSellsFitsAndRemovesPartsAndTheKeyRevertsThem) {
    const PartPtr turbo = Listed(Parked(0).type, CarParts::Turbo, 1);
    Garage& garage = Open();
    Tap("Dock/Parts");
    Tap("RemovePart");
    EXPECT_EQ(Parked(0).Slot(CarParts::Spoiler), nullptr);
    EXPECT_TRUE(Shown("RemovePart/Selected"));

    Tap("ShelfPerformance");
    Tap("ShelfKinds/Engine");
    EXPECT_EQ(UiProbe::Find("RemovePart"), nullptr) << "a car needs an engine";
    Tap("ShelfKinds/Turbo");
    Tap("Part1");
    Tap("BuyShelfPart");
    // Repeats the purchase the tap has just made. The price comes off once, and the repeat raises
    // no toast.
    garage.BuyCarPart();
    EXPECT_EQ(Coins(), 5000 - turbo->Price());
    Tap("Part1");
    EXPECT_TRUE(Parked(0).DoHavePart(*turbo));
    // DoHavePart compares what the part is, not which object it is, so this line is what proves
    // the slot holds a copy.
    EXPECT_NE(Parked(0).Slot(CarParts::Turbo), turbo);
    EXPECT_TRUE(Shown("Part1/Selected") && !Shown("Part0/Selected"));
    EXPECT_THAT(Toasts(), IsEmpty());

    Strike("k");
    EXPECT_TRUE(Shown("Part0/Selected"));
    EXPECT_EQ(Parked(0).turbo()->partnum, 0);
}

TEST_F(GarageTest, AnEmptyGarageOffersOnlyTheWayBack) {
    Data().garageSpaces = {};
    Open();
    EXPECT_FALSE(Shown("Dock") || Shown("MainView/Race"));
    Tap("Items/Back");
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Menu"; }));
}

TEST_F(GarageTest, TheInstantRepairRoundsHalvesToEven) {
    Garage& garage = Open();
    // Each missing point of health costs 2 coins. At 99.75 the cost is 0.5 and rounds to 0, and at
    // 98.75 it is 2.5 and rounds to 2; rounding halves up would charge 1 and 3.
    for (const auto& [health, cost] : {std::pair{99.75f, 0}, {98.75f, 2}, {50.0f, 100}}) {
        Data().progress.SetCoins(100);
        Parked(0).engineHealth = health;
        garage.FixEngineHealth();
        EXPECT_EQ(Coins(), 100 - cost);
        EXPECT_EQ(Parked(0).engineHealth, 100);
    }
}

}  // namespace
}  // namespace zv
