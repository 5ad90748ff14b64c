/*
 * Checks how a car adds up its parts, how copies stay apart from their source, how a rating
 * becomes a class, and how the parts catalogue numbers and recognises parts. Fitting or removing a
 * part does not by itself settle the figures: the tests call CalculateAllSpecs before they read
 * topspeed. Parts are held by shared pointer, so the tests compare identity as well as values to
 * show what was copied and what is shared.
 */
#include "core/model/Car.h"

#include <gmock/gmock.h>

#include "core/model/Collection.h"

namespace zv {
namespace {

using testing::ElementsAre;

PartPtr PartWithSpeed(CarParts kind, float speed) {
    PartPtr part = CustPart::Create(kind);
    part->speed = speed;
    return part;
}

// A gear is listed as number, torque and speed, so the last one gives a top speed of 200 before
// any parts count. The engine is needed for CalculateAllSpecs, which throws without it.
Car BareCar() {
    Car car;
    car.body = std::make_shared<Body>();
    car.gearSet.gears = {{0, 600, 0}, {1, 100, 80}, {2, 20, 200}};
    car.AddPart(CustPart::Create(CarParts::Engine));
    car.AddPart(CustPart::Create(CarParts::Suspension));
    return car;
}

TEST(CarTest, EveryFittedPartButNitrousCountsOnce) {
    Car car = BareCar();
    car.AddPart(PartWithSpeed(CarParts::Turbo, 50));
    // The second turbo takes the slot of the first. With its 10 percent, 200 becomes 220. Counting
    // the nitrous as well, or adding to the last result on the second call, would give more.
    car.AddPart(PartWithSpeed(CarParts::Turbo, 10));
    car.AddPart(PartWithSpeed(CarParts::Nos, 10));
    car.CalculateAllSpecs();
    car.CalculateAllSpecs();
    EXPECT_FLOAT_EQ(car.topspeed, 220);

    // A freshly made Turbo is enough to remove the fitted one, so removal goes by kind and not by
    // object.
    car.RemovePart(Turbo());
    car.CalculateAllSpecs();
    EXPECT_FLOAT_EQ(car.topspeed, 200);

    car.ClearSlot(CarParts::Engine);
    EXPECT_THROW(car.CalculateAllSpecs(), std::logic_error);
}

TEST(CarTest, PaintingACloneLeavesItsSourceAndUnpaintablePartsAlone) {
    Car stock = BareCar();
    stock.AddPart(CustPart::Create(CarParts::Hood));
    stock.Slot(CarParts::Hood)->paintable = true;
    stock.Slot(CarParts::Hood)->partnum = 2;
    stock.engine()->MaxRPM = 7000;

    const CarPtr clone = stock.Clone();
    clone->ChangeAllColour(Color::red);

    EXPECT_EQ(clone->body->color, Color::red);
    EXPECT_EQ(clone->Slot(CarParts::Hood)->color, Color::red);
    EXPECT_EQ(clone->Slot(CarParts::Hood)->partnum, 2);
    // The engine was not marked paintable, so it keeps its white.
    EXPECT_EQ(clone->engine()->color, Color::white);
    EXPECT_EQ(clone->engine()->MaxRPM, 7000);
    EXPECT_EQ(stock.body->color, Color::white);
    EXPECT_EQ(stock.Slot(CarParts::Hood)->color, Color::white);
}

TEST(CarTest, CopiedPerformanceIsWeakenedAndLeavesBodyWorkBehind) {
    Car source = BareCar();
    source.AddPart(PartWithSpeed(CarParts::Turbo, 10));
    source.AddPart(CustPart::Create(CarParts::Hood));
    source.gearSet.gears[2].gearTweak = 3;
    source.CalculateAllSpecs();

    Car copy;
    copy.CopyPerformanceFrom(source, 0.5f);

    // The source reaches 220 with its turbo, and half of that is 110. The gear is halved in torque
    // and speed too, while its tweak of 3 is not carried over.
    EXPECT_FLOAT_EQ(copy.topspeed, 110);
    EXPECT_EQ(copy.gearSet.gears[2], (Gears::Gear{2, 10, 100}));
    EXPECT_TRUE(copy.turbo() && copy.turbo() != source.turbo());
    EXPECT_FALSE(copy.Slot(CarParts::Hood));
}

TEST(CarTest, ARatingGivesTheClassAndThePlaceWithinIt) {
    struct Case {
        float rating;
        CarClass carClass;
        float place;
    };
    // The place counts from the lower edge of the class: C starts at 600, so 650 gives 50, and SS
    // starts at 1000, so 2000 gives 1000. The edge itself belongs to the higher class, as 400
    // shows.
    for (const Case& c :
         {Case{399.5f, CarClass::F, 399}, {400, CarClass::E, 0}, {650, CarClass::C, 50}, {2000, CarClass::SS, 1000}}) {
        Car car;
        car.SetRank(c.rating);
        EXPECT_EQ(car.carClass, c.carClass) << c.rating;
        EXPECT_EQ(car.CarClassRank(), c.place) << c.rating;
    }
}

TEST(CollectionTest, NumbersPartsByPositionAndKnowsThemByIdentity) {
    const PartPtr first = CustPart::Create(CarParts::Engine), second = first->Clone();
    const PartPtr spoiler = CustPart::Create(CarParts::Spoiler);
    Collection catalogue;
    catalogue.carData2.Add(CarModel::Camaro, {});
    catalogue.carData2.Add(CarModel::Supra, {});
    // This copy is taken before any part is added, to show at the end that copies do not share
    // their records.
    const Collection before = catalogue;
    for (const PartPtr& part : {first, second, spoiler, PartPtr(std::make_shared<EBooster>())}) {
        catalogue.AddCarPart(CarModel::Supra, part);
    }
    Collection::CarData& record = catalogue.carData2.Get(CarModel::Supra);
    record.UpdateParts();

    // The list goes by kind and not by the order of adding, and the booster is left out. Numbers
    // count from 0 within a kind, so the second engine gets 1.
    EXPECT_THAT(record.GetAllCustParts(), ElementsAre(spoiler, first, second));
    EXPECT_EQ(second->partnum, 1);
    EXPECT_EQ(catalogue.FindCarType(second), CarModel::Supra);
    EXPECT_FALSE(catalogue.DoHave(CarModel::Supra, second->Clone()));
    EXPECT_FALSE(before.DoHave(CarModel::Supra, second));
}

}  // namespace
}  // namespace zv
