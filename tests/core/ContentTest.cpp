// The rules that assets/data must keep. The game would not complain: a missing model silently reads the first record.
#include <gmock/gmock.h>

#include <set>

#include "core/content/GameContent.h"
#include "core/model/CarLayout.h"
#include "core/state/Ranks.h"
#include "engine/base/Text.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace zv {
namespace {

using enum CarModel;
using testing::AllOf;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

class ContentTest : public EngineTest {
protected:
    const Car& Stock(CarModel model) const {
        return *(content.civilianCars.Contains(model) ? content.civilianCars : content.stockCarCondition).Get(model);
    }
    const Collection::CarData& Record(CarModel model) const { return content.collection.carData2.Get(model); }
    bool Ownable(CarModel model) const { return content.stockCarCondition.Contains(model) && !IsPolice(model); }

    std::vector<RivalPtr> AllRivals() const {
        std::vector<RivalPtr> all;
        for (const auto* series : {&content.rivals, &content.rivals_2, &content.rivals_3}) {
            all.insert(all.end(), series->begin(), series->end());
        }
        return all;
    }

    CarPtr FullyTuned(CarModel model) const {
        CarPtr car = Stock(model).Clone();
        for (const CarParts kind : Car::AllParts) car->AddPart(Record(model).GetAllOfType(kind).back());
        car->CalculateAllSpecs();
        return car;
    }

    float FastestTunedCar() const {
        float fastest = 0;
        for (const CarModel model : Collection::carTypeInArray) {
            if (Ownable(model)) fastest = std::max(fastest, FullyTuned(model)->topspeed);
        }
        return fastest;
    }

    const GameContent content = LoadGameContent();
};

// How hard a car pulls in any gear, up to a factor: revs climb with torque, and speed follows the revs.
float Pull(const Car& car) {
    return (100 + car.torqueIncPercent) * (100 + car.speed) / (car.engine()->MaxRPM - 1000);
}

void ExpectSoundGears(const Car& car) {
    const auto& gears = car.gearSet.gears;
    ASSERT_GE(gears.size(), car.electricVehicle ? 2U : 4U);
    EXPECT_EQ(gears[0].speed, 0) << "entry 0 is neutral";
    EXPECT_GE(gears.back().speed, 100) << "a slower car's deliveries are 0 miles long";
    for (const Gears::Gear& gear : gears) EXPECT_GT(gear.torque, 8) << "the gear panel takes up to 8 away";
    for (std::size_t i = 2; i < gears.size(); ++i) EXPECT_GE(gears[i - 1].speed, 0.55f * gears[i].speed) << i;
    if (car.electricVehicle) {
        EXPECT_THAT(gears, SizeIs(2));
    }
}

TEST_F(ContentTest, EveryModelHasACarThatCanRace) {
    EXPECT_EQ(content.collection.carData2.GetKeys(), Collection::carTypeInArray);
    EXPECT_EQ(content.initialPurchased.carData2.GetKeys(), Collection::carTypeInArray);
    EXPECT_THAT(content.civilianCars.GetKeys(), testing::ElementsAre(Ford_Taurus, Ford_Transist, Ford_Crown, Ford_Taxi,
                                                                     BoxTruck, Toyota_Comfort, Toyota_Taxi));
    for (const CarModel model : Collection::carTypeInArray) {
        SCOPED_TRACE(fmt::format("cars.json: {}", ToString(model)));
        const Car& car = Stock(model);
        ExpectSoundGears(car);
        EXPECT_EQ(car.electricVehicle, model == KiaEV6 || model == Taycan || model == NVision74);
        EXPECT_EQ(car.topspeed, car.gearSet.gears.back().speed) << "factory parts add no speed";
        EXPECT_GT(car.engine()->MaxRPM, 4000) << "the automatic gearbox shifts down 3000 below it";
        EXPECT_FALSE(car.nos()) << "traffic and police would burn it at once";
        EXPECT_EQ(car.sirenLightPrefab && car.carSironSound, IsPolice(model));
        EXPECT_THAT(Record(model).HUDs, testing::Contains(car.HUD));
        for (const CarParts kind :
             {CarParts::Brake, CarParts::Rims, CarParts::Wheel, CarParts::Engine, CarParts::Suspension}) {
            EXPECT_TRUE(car.Slot(kind) && content.collection.IsMustPart(kind)) << ToString(kind);
        }
        for (const PartPtr& part : car.GetAllParts()) {
            EXPECT_TRUE(content.collection.DoHave(model, part) && content.initialPurchased.DoHave(model, part))
                << part->partname << " is the catalogue's own object, and owned from the start";
        }
    }
}

TEST_F(ContentTest, EveryOwnableModelHasAFullCatalogueOfItsOwn) {
    std::set<const CustPart*> seen;
    for (const CarModel model : Collection::carTypeInArray) {
        for (const CarParts kind : Car::AllParts) {
            SCOPED_TRACE(fmt::format("parts.json: {} of {}", ToString(kind), ToString(model)));
            const PartList& parts = Record(model).GetAllOfType(kind);
            const std::size_t fewest = kind == CarParts::Rims ? 26 : Car::IsPerformance(kind) ? 5 : 4;
            EXPECT_GE(parts.size(), Ownable(model) ? fewest : 1);
            if (kind == CarParts::FlameThrower) {
                EXPECT_LE(parts.size(), 4U) << "there are four flame animations";
            }
            if (Car::IsPerformance(kind)) {
                EXPECT_LE(parts.size(), content.carPartsStageCol.size());
            }
            for (const PartPtr& part : parts) {
                EXPECT_TRUE(seen.insert(part.get()).second) << "a shared part is bought for the wrong model";
                EXPECT_GE(part->price, 100) << part->partname;
                EXPECT_THAT(part->keywords, testing::Contains(ToLower(part->parttype)));
            }
        }
    }
}

TEST_F(ContentTest, EveryStageCostsMoreAndHelps) {
    for (const CarModel model : {Civic_EK7, Taycan, Chiron}) {
        for (const CarParts kind : Car::performance) {
            const CarPtr car = Stock(model).Clone();
            int lastPrice = 0;
            std::array<float, 5> before{};
            for (const PartPtr& part : Record(model).GetAllOfType(kind)) {
                SCOPED_TRACE(fmt::format("parts.json: {} of {}", part->partname, ToString(model)));
                car->AddPart(part);
                car->CalculateAllSpecs();
                const std::array after{Pull(*car), car->grip, car->brake()->BrakeForce,
                                       car->coolingSystem()->coolingValue, car->nos() ? car->nos()->nospower : 0};
                EXPECT_THAT(after, AllOf(testing::Pointwise(Ge(), before), testing::Ne(before)));
                EXPECT_GT(part->price, std::exchange(lastPrice, part->price));
                before = after;
            }
        }
    }
    EXPECT_LE(FullyTuned(Civic_EK7)->grip, 100) << "parts.json: more grip has no effect";
}

TEST_F(ContentTest, CarsSuitThePlayersRoad) {
    SCOPED_TRACE("cars.json");
    for (const CarModel model : {Civic_EK7, Octavia}) EXPECT_LE(Stock(model).price, 3000) << "a new player's purse";
    for (const CarModel model : {Polo, I20, Camaro}) EXPECT_THAT(Stock(model).price, AllOf(Ge(3001), Le(5000)));
    EXPECT_GE(Stock(Civic_EK7).topspeed, 200) << "opponents start at that speed";
    EXPECT_GE(Stock(Police_Car_L1).topspeed, 260);
    EXPECT_GE(Stock(Police_Car_L2).topspeed, 340);
    EXPECT_GE(Stock(Police_Car_L3).topspeed, 1.1f * FastestTunedCar()) << "the police catch any car";

    const std::pair<const std::vector<CarModel>*, CarCategory> tabs[] = {{&Collection::Tuner, CarCategory::Tuner},
                                                                         {&Collection::Muscle, CarCategory::Muscle},
                                                                         {&Collection::Exotic, CarCategory::Exotic}};
    std::map<int, CarClass> classByPrice;
    std::map<CarCategory, float> fastestOnSale;
    for (const auto& [models, category] : tabs) {
        for (const CarModel model : *models) {
            EXPECT_TRUE(Ownable(model) && Stock(model).carType == category) << ToString(model);
            classByPrice[Stock(model).price] = Stock(model).carClass;
            fastestOnSale[category] = std::max(fastestOnSale[category], Stock(model).topspeed);
        }
    }
    EXPECT_GT(fastestOnSale[CarCategory::Tuner], 250) << "the story asks for such a car";
    EXPECT_GT(fastestOnSale[CarCategory::Exotic], 350) << "the story asks for such a car";
    EXPECT_TRUE(std::ranges::is_sorted(classByPrice, {}, [](const auto& entry) { return entry.second; }))
        << "prices rise with the class";

    for (const auto* customers :
         {&Collection::rookieCars, &Collection::VeteranCars, &Collection::semiProCars, &Collection::proCars,
          &Collection::masterCars, &Collection::championCars, &Collection::legendCars}) {
        for (const CarModel model : *customers) {
            EXPECT_TRUE(Stock(model).coolingSystem()) << ToString(model) << " must survive a delivery";
        }
    }
}

TEST_F(ContentTest, RivalsFitTheirScreensAndCanBeBeaten) {
    SCOPED_TRACE("rivals.json");
    const auto storyParts = [](const std::vector<RivalPtr>& series) {
        std::vector<std::size_t> counts;
        for (const RivalPtr& rival : series) counts.push_back(rival->storyPlayed.size());
        return counts;
    };
    ASSERT_THAT(content.rivals, SizeIs(10));
    ASSERT_THAT(storyParts(content.rivals_2), testing::ElementsAre(2, 6, 4, 4, 2));
    ASSERT_THAT(storyParts(content.rivals_3), testing::ElementsAre(3, 5, 3, 2));
    EXPECT_TRUE(std::ranges::is_sorted(content.rivals, {}, &Rival::unlockingLevel));
    for (const RivalPtr& rival : content.rivals) EXPECT_LE(rival->raceTypes.size(), 3U) << rival->rivalName;
    for (const RivalPtr& rival : content.rivals_2) EXPECT_GE(rival->raceTypes.size(), 3U) << rival->rivalName;
    EXPECT_THAT(content.rivals_2[1]->raceTypes, SizeIs(5));

    const std::set dragMaps{MapNames::DuskMap, MapNames::DuskMapDay, MapNames::DuskMapNight, MapNames::OnlineDragMap};
    const float fastest = FastestTunedCar();
    for (const RivalPtr& rival : AllRivals()) {
        SCOPED_TRACE(rival->rivalName);
        EXPECT_THAT(rival->raceTypes, SizeIs(AllOf(Ge(1), Le(5))));
        EXPECT_LT(rival->carSpeed, fastest);
        EXPECT_NE(rival->rivalCar.get(), &Stock(rival->rivalCar->type)) << "races rewrite a rival's gears";
        for (const Rival::RaceTypes& race : rival->raceTypes) {
            EXPECT_EQ(dragMaps.contains(race.mapname), race.raceType == Rival::RivalRaceType::Drag)
                << "only drag maps have a finish line";
        }
    }
}

TEST_F(ContentTest, LevelsRanksAndNamesAreComplete) {
    ASSERT_GE(content.XPDatas.size(), 15U) << "progression.json: a level past a shorter table needs no experience";
    EXPECT_LT(content.XPDatas.back().range, content.XPDatas.size() * 1000 - 14000) << "progression.json: ranges rise";
    EXPECT_EQ(content.rankSprites.size(), kRankRanges.size()) << "presentation.json";
    EXPECT_GE(content.avatarPics.size(), 12U) << "presentation.json";
    EXPECT_THAT(std::set(content.avatarNames.begin(), content.avatarNames.end()), SizeIs(600)) << "namesDataset.txt";
}

TEST_F(ContentTest, EveryPictureAndPrefabThatIsNamedExists) {
    std::set<std::string> pictures;
    std::set<PrefabPtr> prefabs;
    for (const CarModel model : Collection::carTypeInArray) {
        const Car& car = Stock(model);
        pictures.insert({car.body->frontBody.name, car.body->backShadow.name});
        for (const CarLayout::Marker& marker : Record(model).Positions().markers) pictures.insert(marker.sprite.name);
        prefabs.insert({car.carSoundPrefab, car.carHornPrefab, car.carShiftSoundPrefab, car.carBrakeSoundPrefab,
                        car.carSironSound, car.linechangeSoundPrefab, car.sirenLightPrefab, car.HUD});
        for (const PartPtr& part : Record(model).GetAllCustParts()) {
            pictures.insert(part->sprite.name);
            if (const auto* brake = part->As<Brake>()) pictures.insert(brake->caliper.name);
            if (const auto* nitrous = part->As<Nos>()) prefabs.insert(nitrous->nosSoundPrefab);
            if (const auto* turbo = part->As<Turbo>()) prefabs.insert(turbo->turboWissileSound);
            if (const auto* flames = part->As<FlameThrower>()) prefabs.insert(flames->flameThrowerSoundPrefab);
        }
    }
    for (const RivalPtr& rival : AllRivals()) pictures.insert({rival->personImage.name, rival->rivalImage.name});
    for (const std::vector<Picture>& list :
         {content.rankSprites, content.avatarPics, content.mapButtonSprites.GetValues(),
          content.collection.carCustmizaionSpritePicks.GetValues()}) {
        for (const Picture& picture : list) pictures.insert(picture.name);
    }
    pictures.erase("");
    prefabs.erase(nullptr);

    for (const std::string& name : pictures) EXPECT_TRUE(FindSprite(name)) << "no sprite " << name;
    // Building a prefab also finds the clips and sprites that it names.
    for (const PrefabPtr& prefab : prefabs) EXPECT_NO_THROW(prefab->Inspect()) << prefab->Name();
}

TEST_F(ContentTest, AMistakeIsReportedWithItsFileLineAndField) {
    struct Case {
        std::string file, right, wrong, named;
    };
    const Case cases[] = {
        {"cars.json", R"("hp": 290)", R"("hp": 290, "hoursepower": 1)", "hoursepower"},
        {"cars.json", R"("gearbox": "hyper")", R"("gearbox": "hypr")", "gearbox"},
        {"parts.json", R"("nospower": 3.5)", R"("nospower": "3.5")", "nospower"},
        {"rivals.json", R"("map": "ShipYard")", R"("map": "Docks")", "map"},
        {"rivals.json", R"("kit": 3)", R"("kit": 9)", "kit"},
        {"progression.json", R"("range": 5000)", R"("range": 0)", "range"},
    };
    AddAssetFolder(dataFolder);
    for (const Case& c : cases) {
        const Path file = Path("data") / c.file;
        std::string text = ReadAsset(AssetPath(file));
        const std::size_t at = text.find(c.right);
        const auto line = 1 + std::ranges::count(text.substr(0, at), '\n');
        WriteFileAtomically(dataFolder / file, text.replace(at, c.right.size(), c.wrong));

        EXPECT_THAT(LoadGameContent,
                    testing::ThrowsMessage<AssetError>(
                        AllOf(testing::HasSubstr(fmt::format("{}:{}:", c.file, line)), testing::HasSubstr(c.named))));
        std::filesystem::remove(dataFolder / file);
    }
    WriteFileAtomically(dataFolder / "data/namesDataset.txt", "Too\nFew");
    EXPECT_THAT(LoadGameContent, testing::ThrowsMessage<AssetError>(testing::HasSubstr("namesDataset.txt")));
}

}  // namespace
}  // namespace zv
