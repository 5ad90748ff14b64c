// The values editor's presets against the real content: what they write, what they apply, and what they refuse.
#include <gmock/gmock.h>

#include "core/model/PartKinds.h"
#include "devtools/ValuesEditorData.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "support/EngineTest.h"

namespace zv {
namespace {

using enum CarModel;

class ValuesEditorDataTest : public EngineTest {
protected:
    const Collection::CarData& Record(CarModel model) const { return content.collection.carData2.Get(model); }

    // The preset's two car lists follow the order of carTypeInArray, so one index serves both. The
    // model must be in that array; otherwise the result is one past the end.
    std::size_t ModelIndex(CarModel model) const {
        return std::size_t(std::ranges::find(Collection::carTypeInArray, model) - Collection::carTypeInArray.begin());
    }

    // Each test loads its own content, so parts and cars changed in one test do not reach the
    // next.
    GameContent content = LoadGameContent();
    SettingsCars settings;
};

TEST_F(ValuesEditorDataTest, EveryModelRoundTripsAndSavingTwiceWritesTheSameText) {
    const ValuesEditorData preset = MakePreset(content, settings);
    ASSERT_EQ(preset.presetSavedCars.size(), Collection::carTypeInArray.size());
    ASSERT_EQ(preset.cars.size(), Collection::carTypeInArray.size());
    const std::string text = preset.ToJson();
    EXPECT_EQ(MakePreset(content, settings).ToJson(), text);

    // Tune every part of every model and a gear of each car, save, load into fresh content, and read back the same.
    for (const CarModel model : Collection::carTypeInArray) {
        // The list holds pointers to the content's own parts, so the change is made in the content
        // itself and appears in the next preset.
        for (const PartPtr& part : PresetPartList(content, model)) part->speed += 1.5f;
        // A model may have no definition, in which case only its parts are tuned.
        if (const CarPtr car = ModelDefinition(content, model)) car->gearSet.gears.back().speed += 7;
    }
    const std::string tuned = MakePreset(content, settings).ToJson();
    // If the tuning did not show in the text, the comparison after loading would pass without
    // proving anything.
    ASSERT_NE(tuned, text);

    GameContent fresh = LoadGameContent();
    SettingsCars freshSettings;
    ApplyPreset(ValuesEditorData::FromJson(tuned), fresh, freshSettings);
    EXPECT_EQ(freshSettings.size(), Collection::carTypeInArray.size());
    EXPECT_EQ(MakePreset(fresh, freshSettings).ToJson(), tuned);
    // The settings must hold the very car objects of the fresh content, not copies of them.
    for (const auto& [model, car] : freshSettings) EXPECT_EQ(car, ModelDefinition(fresh, model)) << ToString(model);
}

TEST_F(ValuesEditorDataTest, ATrafficModelIsItsOwnCarNotTheFirstModel) {
    const CarPtr taurus = ModelDefinition(content, Ford_Taurus);
    ASSERT_TRUE(taurus);
    EXPECT_EQ(taurus->type, Ford_Taurus);
    // Read before the preset is applied, to show later that the other model's gear has not moved.
    const float amgSpeed = content.stockCarCondition.Get(AMG_GT)->gearSet.gears.back().speed;

    ValuesEditorData preset = MakePreset(content, settings);
    preset.presetSavedCars[ModelIndex(Ford_Taurus)].gears.gears.back().speed = 42;
    ApplyPreset(preset, content, settings);
    // The car fetched at the start shows the new speed, so the preset changes the existing object
    // in place.
    EXPECT_EQ(taurus->gearSet.gears.back().speed, 42);
    EXPECT_EQ(content.stockCarCondition.Get(AMG_GT)->gearSet.gears.back().speed, amgSpeed);
    EXPECT_EQ(settings.at(Ford_Taurus), taurus);
}

TEST_F(ValuesEditorDataTest, AValueOfAnotherKindFailsAfterTheValuesBeforeIt) {
    ValuesEditorData preset = MakePreset(content, settings);
    std::vector<PerformanceValues>& values = preset.cars[ModelIndex(AMG_GT)].custparts;
    ASSERT_GE(values.size(), 3u);
    values[0].name = "First";
    // Picks a kind that is certain to differ from the part's own: turbo for a brake, and brake for
    // anything else.
    values[2].partType = values[1].partType == int(CarParts::Brake) ? int(CarParts::Turbo) : int(CarParts::Brake);
    values[2].name = "Wrong";
    EXPECT_THROW(ApplyPreset(preset, content, settings), PresetError);
    const PartList parts = PresetPartList(content, AMG_GT);
    // Values are applied in list order and are not taken back on failure. The first part keeps its
    // new name although the call threw.
    EXPECT_EQ(parts[0]->partname, "First");
    EXPECT_NE(parts[2]->partname, "Wrong");
}

TEST_F(ValuesEditorDataTest, AShortListChangesOnlyItsFirstPartsAndALongOneFails) {
    ValuesEditorData preset = MakePreset(content, settings);
    std::vector<PerformanceValues>& values = preset.cars[ModelIndex(Civic_EK7)].custparts;
    const PartList parts = PresetPartList(content, Civic_EK7);
    const std::string lastName = parts.back()->partname;
    // One value is left, so only the first part may change and the rest of the list keeps what it
    // had.
    values.resize(1);
    values[0].weight = 123;
    ApplyPreset(preset, content, settings);
    EXPECT_EQ(parts[0]->weight, 123);
    EXPECT_EQ(parts.back()->partname, lastName);

    ValuesEditorData longer = MakePreset(content, settings);
    // One value more than there are parts is an error, even though the extra one is a valid copy
    // of an existing part.
    longer.cars[ModelIndex(Civic_EK7)].custparts.push_back(ValuesOf(*parts[0]));
    EXPECT_THROW(ApplyPreset(longer, content, settings), PresetError);
}

TEST_F(ValuesEditorDataTest, KindValuesGoOnlyToTheirOwnKind) {
    ValuesEditorData preset = MakePreset(content, settings);
    const PartList parts = PresetPartList(content, Civic_EK7);
    for (std::size_t j = 0; j < parts.size(); ++j) {
        PerformanceValues& v = preset.cars[ModelIndex(Civic_EK7)].custparts[j];
        // Every record gets all four values whatever its kind. Applying them must pick out the one
        // that belongs to the part.
        v.brakeForce = 3, v.maxRPM = 9100, v.nosPower = 4, v.groundClearance = 0.25f;
    }
    ApplyPreset(preset, content, settings);
    for (const PartPtr& part : parts) {
        if (const auto* brake = part->As<Brake>()) {
            EXPECT_EQ(brake->BrakeForce, 3);
        }
        if (const auto* engine = part->As<Engine>()) {
            EXPECT_EQ(engine->MaxRPM, 9100);
        }
        if (const auto* nos = part->As<Nos>()) {
            EXPECT_EQ(nos->nospower, 4);
        }
        if (const auto* suspension = part->As<Suspension>()) {
            EXPECT_EQ(suspension->groundClearance, 0.25f);
        }
    }
    // In the other direction, a part that is not a brake reports a brake force of 0, not the 3
    // that was in its record.
    const PerformanceValues saved = ValuesOf(*parts.front());
    if (!parts.front()->As<Brake>()) {
        EXPECT_EQ(saved.brakeForce, 0);
    }
}

TEST_F(ValuesEditorDataTest, AnEmptyVitalSlotDashboardOrShortGearListKeepsTheCarDrivable) {
    const CarPtr civic = ModelDefinition(content, Civic_EK7);
    const PartPtr engine = civic->Slot(CarParts::Engine), brake = civic->Slot(CarParts::Brake);
    const PrefabPtr hud = civic->HUD;
    // A copy, so the comparison at the end is with the gears as they were before the preset.
    const Gears gears = civic->gearSet;

    ValuesEditorData preset = MakePreset(content, settings);
    SavedCar& record = preset.presetSavedCars[ModelIndex(Civic_EK7)];
    // The first three are kinds the car needs to drive, and the spoiler is not. An empty index
    // therefore leaves the engine and brake as they were and the suspension slot filled, while the
    // spoiler is really removed.
    for (const CarParts kind : {CarParts::Engine, CarParts::Brake, CarParts::Suspension, CarParts::Spoiler}) {
        record.parts[std::size_t(kind)].index = kNoPart;
    }
    record.hud = kNoPart;
    // A single gear is too short a list, so the car keeps its whole earlier gear set and does not
    // take over a part of it.
    record.gears.gears.resize(1);
    ApplyPreset(preset, content, settings);
    EXPECT_EQ(civic->Slot(CarParts::Engine), engine);
    EXPECT_EQ(civic->Slot(CarParts::Brake), brake);
    EXPECT_TRUE(civic->Slot(CarParts::Suspension));
    EXPECT_FALSE(civic->Slot(CarParts::Spoiler));
    EXPECT_EQ(civic->HUD, hud);
    EXPECT_EQ(civic->gearSet, gears);
    EXPECT_NO_THROW(civic->CalculateAllSpecs());
}

TEST_F(ValuesEditorDataTest, APartFromElsewhereSavesAsNoneAndAnIndexOutsideTheListFails) {
    const CarPtr civic = ModelDefinition(content, Civic_EK7);
    // The clone has the same values but is another object, and parts are matched to the list by
    // identity. It has no index there, so it is saved as none.
    civic->AddPart(Record(Civic_EK7).GetAllOfType(CarParts::Spoiler).front()->Clone());  // Not the catalogue's own.
    ValuesEditorData preset = MakePreset(content, settings);
    EXPECT_EQ(preset.presetSavedCars[ModelIndex(Civic_EK7)].parts[std::size_t(CarParts::Spoiler)].index, kNoPart);

    // An index that is neither none nor inside the list is refused, not treated as an empty slot.
    preset.presetSavedCars[ModelIndex(Civic_EK7)].parts[std::size_t(CarParts::Turbo)].index = 999;
    EXPECT_THROW(ApplyPreset(preset, content, settings), PresetError);
}

TEST(ValuesEditorText, CutsToTwoDecimalsAndReadsFormsNumbers) {
    // Digits are cut towards zero and not rounded, so -0.019 gives -0.01. The float nearest to
    // 0.29 lies slightly below it, and plainly cutting its exact value would show 0.28. A whole
    // number is shown without decimals.
    for (const auto& [value, shown] : std::vector<std::pair<float, std::string>>{
             {7.999f, "7.99"}, {-7.999f, "-7.99"}, {12.349f, "12.34"}, {-0.019f, "-0.01"}, {0.29f, "0.29"}, {20, "20"}}) {
        EXPECT_EQ(TwoDecimals(value), shown) << value;
    }
    // Brackets or a minus on either side make a number negative, and spaces, thousands commas and
    // a currency sign are skipped. 1e40 is well formed but beyond the range of a float, so it
    // gives nothing, just like the words for infinity and not a number.
    for (const auto& [text, read] : std::vector<std::pair<std::string, std::optional<float>>>{
             {"2e1", 20.f}, {" 1,234.5 ", 1234.5f}, {"(3)", -3.f}, {"3-", -3.f}, {"-3", -3.f}, {"+4", 4.f},
             {"$5", 5.f}, {"\u00a46", 6.f}, {".5", 0.5f}, {"abc", std::nullopt}, {"nan", std::nullopt},
             {"Infinity", std::nullopt}, {"1e40", std::nullopt}, {"", std::nullopt}, {"--3", std::nullopt},
             {"1.2.3", std::nullopt}}) {
        EXPECT_EQ(ParseLenientFloat(text), read) << text;
    }
}

TEST(ValuesEditorScore, TellsAnUpgradeByItsKind) {
    Brake weak, strong;
    weak.BrakeForce = 2, strong.BrakeForce = 3;
    EXPECT_LT(PartScore(&weak), PartScore(&strong));
    // An empty slot scores below even a weak part, so fitting something there counts as an
    // upgrade.
    EXPECT_LT(PartScore(nullptr), PartScore(&weak));
    Turbo turbo;
    // The score is 5 + 2 = 7: the speed of 100 does not count for a turbo.
    turbo.torqueIncPercent = 5, turbo.power = 2, turbo.speed = 100;
    EXPECT_EQ(PartScore(&turbo), 7);
    Spoiler spoiler;
    // Weight counts against a spoiler: 1 - 3 = -2, so a score can be negative.
    spoiler.speed = 1, spoiler.weight = 3;
    EXPECT_EQ(PartScore(&spoiler), -2);
}

}  // namespace
}  // namespace zv
