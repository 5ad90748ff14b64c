/*
 * Checks which cars the factory hands out and how it tunes them, from opponents and deliveries to
 * stock copies and released cars. The tests write the player's progress, garage and scores into
 * the shared game state through Data(), then call the factory and look at the result. Random picks
 * are drawn many times and judged either one by one or as the set of models seen.
 */
#include "cars/CarFactory.h"

#include <gmock/gmock.h>

#include <set>

#include "core/state/GameData.h"
#include "race/PayoutStates.h"
#include "support/GameTest.h"

namespace zv {
namespace {

using enum CarModel;
using testing::Contains;
using testing::Not;
using testing::UnorderedElementsAreArray;

// The exact sets below need every candidate to turn up. With 30 equally likely models, a given one
// stays away from 300 draws about 4 times in 100,000.
constexpr int kDraws = 300;

// Both ends count, so Within(1, 1) asks for exactly 1.
auto Within(float low, float high) {
    return testing::AllOf(testing::Ge(low), testing::Le(high));
}

// Keeps each model once, so the result tells what can be drawn and not how often.
std::set<CarModel> ModelsFrom(const std::function<CarPtr()>& make) {
    std::set<CarModel> models;
    for (int i = 0; i < kDraws; ++i) models.insert(make()->type);
    return models;
}

class CarFactoryTest : public GameTest {
protected:
    // Returns the parked car itself, so a test's changes reach the car that the factory finds in
    // the garage.
    static Car& Park(CarModel model, int slot = 0) {
        return *(Data().garageSpaces[slot] = CarFactory::GetPresetCarClone(model));
    }
    static std::set<CarModel> OpponentsOf(CarClass carClass, int count = 2) {
        return ModelsFrom([=] { return CarFactory::GetCarAccordingToClass(carClass, count); });
    }
};

TEST_F(CarFactoryTest, OpponentsComeFromNearbyClassesAndAreNeverSpecialCars) {
    EXPECT_THAT(OpponentsOf(CarClass::SS), UnorderedElementsAreArray({Chiron, Sena, Huayra, La_ferrari, Aventador}));
    // A larger count widens the pool: AMG_GT is absent from the five models above and joins at 5,
    // while R8 is still out.
    EXPECT_THAT(OpponentsOf(CarClass::SS, 5), testing::AllOf(Contains(AMG_GT), Not(Contains(R8))));
    EXPECT_THAT(OpponentsOf(CarClass::F, 1000), Contains(Chiron)) << "the search ends once it covers every class";

    EXPECT_THAT(OpponentsOf(CarClass::C), Not(Contains(Taycan)));
    // Nothing else changes between the two checks, so it is this flag that lets Taycan in.
    Data().rivals_2[1]->haveBeaten = true;
    EXPECT_THAT(OpponentsOf(CarClass::C), Contains(Taycan));
}

TEST_F(CarFactoryTest, ADragOpponentTakesThePlayersRatiosAtASpeedToSuitTheirProgress) {
    struct Case {
        int level, wins;
        bool online;
        float slowest, fastest;
    };
    Car& player = Park(Civic_EK7);
    // Taken before the draws, so that tuning an opponent can't move the values it is compared
    // with.
    const Gears::Gear first = player.gearSet.gears[1];
    // The wins stay at 250 throughout. Going from level 3 to 4 raises the speeds from 130-200 to
    // 280-320, and playing online at level 4 brings them to 170-230.
    for (const Case& c : {Case{3, 250, false, 130, 200}, {4, 250, false, 280, 320}, {4, 250, true, 170, 230}}) {
        Data().progress.xp = c.level;
        Data().numOfDragRaceWon = c.wins;
        Data().isMultiplayer = c.online;
        for (int i = 0; i < kDraws; ++i) {
            const CarPtr opponent = CarFactory::GetCarWithCarTopSpeedDrag(player);
            const float ratio = opponent->topspeed / player.topspeed;
            ASSERT_THAT(opponent->topspeed, Within(c.slowest, c.fastest));
            ASSERT_NEAR(opponent->gearSet.gears[1].speed, first.speed * ratio, 0.01);
            // Torque grows by five times the extra speed and never shrinks: a ratio of 1.2 doubles
            // it, a ratio of 0.8 leaves it alone.
            ASSERT_NEAR(opponent->gearSet.gears[1].torque, first.torque * (1 + 5 * std::max(ratio - 1, 0.f)), 0.01);
            // Nitrous of part number 2 or higher must be there online and must not be there
            // offline.
            ASSERT_EQ(opponent->nos() && opponent->nos()->partnum >= 2, c.online);
        }
    }
}

TEST_F(CarFactoryTest, ATougeOpponentIsWeakenedForBeginnersAndKeepsItsOwnGearsAgainstAnElectricCar) {
    Car& player = Park(Taycan);
    // The two sides of the limit: at level 5 first gear has 60 to 99.9 percent of the stock
    // torque, at level 6 all of it.
    for (const int level : {5, 6}) {
        Data().progress.xp = level;
        const CarPtr opponent = CarFactory::GetCarWithCarTopSpeedTouge(player);
        const auto& stock = CarFactory::GetCarByType(opponent->type, false)->gearSet.gears;
        ASSERT_EQ(opponent->gearSet.gears.size(), stock.size());
        EXPECT_THAT(opponent->gearSet.gears[1].torque / stock[1].torque,
                    level == 5 ? Within(0.6f, 0.999f) : Within(1, 1));
    }
}

TEST_F(CarFactoryTest, RandomCarsWearCopiesAndNeverRepaintTheCatalogue) {
    std::set<CarModel> models;
    for (int i = 0; i < kDraws; ++i) {
        CarPtr car;
        CarFactory::GetRandomCar(car);
        models.insert(car->type);
        for (const PartPtr& part : car->GetAllParts()) {
            // A part found in the collection would be the catalogue's own, and painting it would
            // change later cars.
            ASSERT_FALSE(Data().collection.DoHave(car->type, part)) << part->partname;
            ASSERT_TRUE(car->DoHavePart(*part)) << part->partname;
        }
    }
    // Trucks and taxis belong to the random pool, though police cars do not.
    EXPECT_THAT(models, testing::IsSupersetOf({BoxTruck, Ford_Taxi}));
    EXPECT_TRUE(std::ranges::none_of(models, IsPolice));
}

TEST_F(CarFactoryTest, ADeliveryUsesTheListOfTheNearestRankBelow) {
    // The scores include one below zero, which still gets the rookie list, and 999, which has not
    // yet left it.
    const std::pair<int, const std::vector<CarModel>*> cases[] = {{-1, &Collection::rookieCars},
                                                                  {0, &Collection::rookieCars},
                                                                  {999, &Collection::rookieCars},
                                                                  {1200, &Collection::proCars},
                                                                  {5000, &Collection::legendCars}};
    for (const auto& [score, cars] : cases) {
        Data().progress.onlineScore = score;
        EXPECT_THAT(ModelsFrom([] { return CarFactory::GetCarForDelivery(true); }), UnorderedElementsAreArray(*cars))
            << score;
    }
}

TEST_F(CarFactoryTest, StockCarsComeFromTheLiveGameState) {
    const CarPtr before = CarFactory::GetCarByType(Police_Car_L2, false);
    Restart();

    EXPECT_NE(CarFactory::GetCarByType(Police_Car_L2, false), before);
    EXPECT_EQ(CarFactory::GetPoliceCar(1)->type, Police_Car_L2);
    // A failed lookup has to give null, so callers must check before using the car.
    EXPECT_FALSE(CarFactory::GetCarByType(BoxTruck, true)) << "not the first record";
}

TEST_F(CarFactoryTest, AFineReleasesTheCarThatWasChargedAndOnlyOnce) {
    Car& onStand = Park(Civic_EK7, 0);
    Car& tapped = Park(Polo, 1);
    // Both cars are impounded but only the tapped one owes money, so releasing the wrong one would
    // show.
    onStand.isImpounded = tapped.isImpounded = true;
    tapped.policeFine = 1000;
    Data().currentScene = GameScene::Garage;
    PayoutStates::impoundedCarIndex = 1;

    ASSERT_TRUE(CarFactory::IsFineDue());
    CarFactory::ReleaseCar();

    EXPECT_FALSE(tapped.isImpounded || tapped.policeFine > 0 || CarFactory::IsFineDue());
    EXPECT_TRUE(onStand.isImpounded && PayoutStates::finePaidRestart);
    EXPECT_EQ(Data().selectedCar, 1);

    // With no tapped car, the release falls to the selected one, here the car in slot 0.
    PayoutStates::impoundedCarIndex = -1;
    Data().selectedCar = 0;
    CarFactory::ReleaseCar();
    EXPECT_FALSE(onStand.isImpounded);
}

}  // namespace
}  // namespace zv
