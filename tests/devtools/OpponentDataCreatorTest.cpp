// The opponent data generator's combinations and files, and the log lines an on-screen log takes.
#include <gmock/gmock.h>

#include <thread>

#include "core/content/GameContent.h"
#include "core/model/PartKinds.h"
#include "devtools/OpponentDataCreator.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"

namespace zv {
namespace {

using Upgrade = OpponentDataCreator::carPartsUpgrade;
// Positions of these kinds in a record's indexNo. The value found there is a place in the kind's
// part list, or -1 for no part.
constexpr std::size_t kIntake = 0, kBrake = 1, kSuspension = 7;

template <class Kind>
PartPtr Listed(Collection::CarData& record, float speed = 0) {
    auto part = std::make_shared<Kind>();
    part->speed = speed;
    record.Addpart(part);
    return part;
}

// One model with an optional intake, two brakes and one suspension that a car must have; every other list empty.
struct Fixture {
    Fixture() {
        Collection::CarData record;
        record.Type = CarModel::Civic_EK7;
        Listed<Intake>(record, 10);
        Listed<Brake>(record);
        Listed<Brake>(record);
        Listed<Suspension>(record);
        // Called once all parts are in the record, before it is copied into the collection.
        record.UpdateParts();
        collection.carData2.Add(CarModel::Civic_EK7, record);
        // A kind listed here cannot be left empty, so its index never becomes -1. The intake is
        // not listed and can be absent.
        collection.mustCarParts = {CarParts::Brake, CarParts::Suspension};
        stock.Add(CarModel::Civic_EK7, content.stockCarCondition.Get(CarModel::Civic_EK7));
    }

    std::vector<Upgrade> Combinations() const {
        std::vector<Upgrade> all;
        OpponentDataCreator::ForEachCombination(collection, *stock.Get(CarModel::Civic_EK7),
                                                [&](const Upgrade& u) { all.push_back(u); });
        // Each record is copied out of the callback, so the list does not depend on the
        // generator's own object.
        return all;
    }

    GameContent content = LoadGameContent();
    Collection collection;
    Dictionary2<CarModel, CarPtr> stock;
};

TEST(OpponentDataCreator, StepsTheFirstKindFastestAndEndsOnTheStartingConfiguration) {
    const Fixture fixture;
    const std::vector<Upgrade> all = fixture.Combinations();
    ASSERT_EQ(all.size(), 4u);
    // The indices turn like an odometer that starts at (-1, 0) and steps before it reports. The
    // intake goes to 0, then wraps to -1 and moves the brake on to 1. After (0, 1) both wrap, and
    // the start comes last. Two intake states times two brakes make four records.
    const std::vector<std::pair<int, int>> expected{{0, 0}, {-1, 1}, {0, 1}, {-1, 0}};
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(std::pair(all[i].indexNo[kIntake], all[i].indexNo[kBrake]), expected[i]) << i;
        EXPECT_EQ(all[i].indexNo[kSuspension], 0);
        EXPECT_EQ(all[i].car_name, CarModel::Civic_EK7);
    }
    // The intake adds top speed, so the records with it are faster than those without.
    EXPECT_GT(all[0].topSpeed, all[1].topSpeed);
    // These pairs differ only in the brake, which must not change the top speed.
    EXPECT_EQ(all[0].topSpeed, all[2].topSpeed);
    EXPECT_EQ(all[1].topSpeed, all[3].topSpeed);
}

// A car cannot be rated without its suspension, so the one it must have stays.
TEST(OpponentDataCreator, AModelWithNothingToStepGivesOneRecord) {
    Fixture fixture;
    Collection::CarData record;
    Listed<Suspension>(record);
    // Replaces the whole record, so the intake and the brakes are gone and one suspension is left.
    fixture.collection.carData2.Get(CarModel::Civic_EK7) = record;
    fixture.collection.mustCarParts = {CarParts::Suspension};
    const std::vector<Upgrade> all = fixture.Combinations();
    ASSERT_EQ(all.size(), 1u);
    for (std::size_t i = 0; i < all[0].indexNo.size(); ++i) EXPECT_EQ(all[0].indexNo[i], i == kSuspension ? 0 : -1) << i;
}

TEST(OpponentDataCreator, WritesItsOwnRecordsAndAppendsALinePerModel) {
    const Fixture fixture;
    const TemporaryFolder folder;
    OpponentDataCreator creator;
    creator.folder = folder.path;
    creator.CreateData(fixture.collection, fixture.stock);
    // The second run shows how the two files differ: the JSON file is written anew, while the text
    // file grows by one line for the model.
    creator.CreateData(fixture.collection, fixture.stock);

    const Json data = Json::Parse(*ReadFile(folder.path / "All_Data.json"));
    ASSERT_EQ(data["arrayCarParts"].Size(), 4u);  // The second run's own, not both runs'.
    // Record 1 is the combination without an intake and with the second brake.
    EXPECT_EQ(data["arrayCarParts"][1]["indexNo"][kBrake].Int(), 1);
    EXPECT_EQ(data["arrayCarParts"][0]["car_name"].Int(), int(CarModel::Civic_EK7));
    const std::string lines = *ReadFile(folder.path / "AllCarStockTopSpeed.txt");
    EXPECT_THAT(lines, testing::StartsWith(" Name : Civic_EK7 && Top Speed : "));
    EXPECT_EQ(std::ranges::count(lines, '\n'), 2);
}

TEST(OpponentDataCreator, AMustKindWithoutPartsStopsAndLeavesTheOldFile) {
    Fixture fixture;
    // The fixture has no turbo, so a kind that must be filled has nothing to fill it.
    fixture.collection.mustCarParts.push_back(CarParts::Turbo);
    const TemporaryFolder folder;
    WriteFileAtomically(folder.path / "All_Data.json", "old");
    OpponentDataCreator creator;
    creator.folder = folder.path;
    EXPECT_THROW(creator.CreateData(fixture.collection, fixture.stock), std::runtime_error);
    EXPECT_EQ(ReadFile(folder.path / "All_Data.json"), "old");
    // The old file is the only entry, so the failed run has not started the text file either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);  // No temporary is left.
}

TEST(LogKeeping, KeepsWarningsFromAnyThreadForTheNextTake) {
    Log::KeepLines(Log::Level::Warning);
    // Empties what earlier code may have logged, so that only this test's lines are compared.
    Log::TakeKept();
    Log::Info("not kept");
    // Joined at once, so the worker's line is sure to come before the error.
    std::thread([] { Log::Warn("from a worker"); }).join();
    Log::Error("an error");
    EXPECT_THAT(Log::TakeKept(), testing::ElementsAre("from a worker", "an error"));
    // Taking the lines also removes them.
    EXPECT_THAT(Log::TakeKept(), testing::IsEmpty());
}

}  // namespace
}  // namespace zv
