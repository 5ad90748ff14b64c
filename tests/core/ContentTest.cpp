// The rules that assets/data must keep. The game would not complain: a missing model silently reads the first record.
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "app/Scenario.h"
#include "core/content/GameContent.h"
#include "core/model/CarLayout.h"
#include "core/state/GameData.h"
#include "core/state/Ranks.h"
#include "engine/base/Json.h"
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
    // Contains is asked first because Get on a missing model would quietly give the first record,
    // and a test would then check the wrong car.
    const Car& Stock(CarModel model) const {
        return *(content.civilianCars.Contains(model) ? content.civilianCars : content.stockCarCondition).Get(model);
    }
    const Collection::CarData& Record(CarModel model) const { return content.collection.carData2.Get(model); }
    // Police cars also have stock records, so they have to be ruled out separately.
    bool Ownable(CarModel model) const { return content.stockCarCondition.Contains(model) && !IsPolice(model); }

    std::vector<RivalPtr> AllRivals() const {
        std::vector<RivalPtr> all;
        for (const auto* series : {&content.rivals, &content.rivals_2, &content.rivals_3}) {
            all.insert(all.end(), series->begin(), series->end());
        }
        return all;
    }

    // Parts are fitted to a clone, so the loaded stock car stays as it was. The last part of a
    // list is its top stage, which the test of rising stages relies on too. Each list must hold at
    // least one part, since back() on an empty one is undefined.
    CarPtr FullyTuned(CarModel model) const {
        CarPtr car = Stock(model).Clone();
        for (const CarParts kind : Car::AllParts) car->AddPart(Record(model).GetAllOfType(kind).back());
        car->CalculateAllSpecs();
        return car;
    }

    // This is the yardstick for two rules: the strongest police car must beat it, and each rival
    // must stay below it.
    float FastestTunedCar() const {
        float fastest = 0;
        for (const CarModel model : Collection::carTypeInArray) {
            if (Ownable(model)) fastest = std::max(fastest, FullyTuned(model)->topspeed);
        }
        return fastest;
    }

    // GoogleTest builds a new fixture for each test, so the content is loaded afresh each time. An
    // error thrown while loading fails the test before its body runs.
    const GameContent content = LoadGameContent();
};

// How hard a car pulls in any gear, up to a factor: revs climb with torque, and speed follows the revs.
float Pull(const Car& car) {
    // With no bonuses and a limit of 7000 rpm this gives 100 * 100 / 6000, about 1.67; 10 percent
    // more torque makes it 1.83. The limit must lie above 1000, or the sign turns; the tests
    // demand more than 4000.
    return (100 + car.torqueIncPercent) * (100 + car.speed) / (car.engine()->MaxRPM - 1000);
}

void ExpectSoundGears(const Car& car) {
    const auto& gears = car.gearSet.gears;
    // Neutral counts as an entry, so a petrol car needs three real gears and an electric one a
    // single gear. A failure here leaves this helper before the entries are read, but the calling
    // test goes on.
    ASSERT_GE(gears.size(), car.electricVehicle ? 2U : 4U);
    EXPECT_EQ(gears[0].speed, 0) << "entry 0 is neutral";
    EXPECT_GE(gears.back().speed, 100) << "a slower car's deliveries are 0 miles long";
    for (const Gears::Gear& gear : gears) EXPECT_GT(gear.torque, 8) << "the gear panel takes up to 8 away";
    // Neighbouring gears may not lie too far apart: a gear that reaches 200 needs one below it
    // that reaches at least 110. The loop starts at 2 because neutral, with its speed of 0, would
    // fail as the lower gear.
    for (std::size_t i = 2; i < gears.size(); ++i) EXPECT_GE(gears[i - 1].speed, 0.55f * gears[i].speed) << i;
    if (car.electricVehicle) {
        EXPECT_THAT(gears, SizeIs(2));
    }
}

TEST_F(ContentTest, EveryModelHasACarThatCanRace) {
    // The keys are compared in order as well, so the records must follow the order of
    // carTypeInArray.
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
        // A police car needs both the light and the sound of the siren.
        EXPECT_EQ(car.sirenLightPrefab && car.carSironSound, IsPolice(model));
        EXPECT_THAT(Record(model).HUDs, testing::Contains(car.HUD));
        // These kinds have to be fitted at the factory and also be marked as parts that a car
        // cannot go without.
        for (const CarParts kind :
             {CarParts::Brake, CarParts::Rims, CarParts::Wheel, CarParts::Engine, CarParts::Suspension}) {
            EXPECT_TRUE(car.Slot(kind) && content.collection.IsMustPart(kind)) << ToString(kind);
        }
        for (const PartPtr& part : car.GetAllParts()) {
            // DoHave knows parts by identity, so an equal copy of a catalogue part would fail
            // here. The loader has to fit the very objects that the catalogue holds.
            EXPECT_TRUE(content.collection.DoHave(model, part) && content.initialPurchased.DoHave(model, part))
                << part->partname << " is the catalogue's own object, and owned from the start";
        }
    }
}

TEST_F(ContentTest, EveryOwnableModelHasAFullCatalogueOfItsOwn) {
    // The set lives across the loops over models and kinds, so one object listed under two models
    // is caught. It holds addresses, so two separate parts with the same values are fine.
    std::set<const CustPart*> seen;
    for (const CarModel model : Collection::carTypeInArray) {
        for (const CarParts kind : Car::AllParts) {
            SCOPED_TRACE(fmt::format("parts.json: {} of {}", ToString(kind), ToString(model)));
            const PartList& parts = Record(model).GetAllOfType(kind);
            // Rims need 26 choices, performance parts 5 stages and other kinds 4. A model that
            // cannot be owned gets by with a single part of each kind.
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
    for (const CarModel model : Collection::carTypeInArray) {
        if (!Ownable(model)) continue;
        for (const CarParts kind : Car::performance) {
            // Each kind starts from a fresh clone, so the gains of one kind do not hide what
            // another does.
            const CarPtr car = Stock(model).Clone();
            int lastPrice = 0;
            std::array<float, 5> before{};
            for (const PartPtr& part : Record(model).GetAllOfType(kind)) {
                SCOPED_TRACE(fmt::format("parts.json: {} of {}", part->partname, ToString(model)));
                // A new stage replaces the previous one in its slot, so two neighbouring stages
                // are compared and their effects do not pile up.
                car->AddPart(part);
                car->CalculateAllSpecs();
                // A part may help in any one of these five figures. A car without cooling or
                // nitrous counts as 0 there, so fitting the first such part already shows as a
                // gain.
                const std::array after{Pull(*car), car->grip, car->brake()->BrakeForce,
                                       car->coolingSystem() ? car->coolingSystem()->coolingValue : 0,
                                       car->nos() ? car->nos()->nospower : 0};
                // No figure may fall and at least one must change, which together means that
                // something rose. The first stage is measured against zeros.
                EXPECT_THAT(after, AllOf(testing::Pointwise(Ge(), before), testing::Ne(before)));
                // std::exchange gives the price of the stage before and stores this one for the
                // next round. The first stage is compared with 0.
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
    int cheapestUpgrade = std::numeric_limits<int>::max();
    for (const CarParts kind : Car::performance) {
        const PartList& stages = Record(Scenario::kStarterCar).GetAllOfType(kind);
        // Index 1 is the step above the lowest stage; kinds with a single stage have no such step.
        // If no kind had one, the starting maximum would stay and the check below would fail.
        if (stages.size() > 1) cheapestUpgrade = std::min(cheapestUpgrade, stages[1]->price);
    }
    EXPECT_LE(cheapestUpgrade, GameData::kStartingCoins)
        << "parts.json: the starter's first upgrade is in reach at once";
    EXPECT_GE(Stock(Police_Car_L1).topspeed, 260);
    EXPECT_GE(Stock(Police_Car_L2).topspeed, 340);
    // Were the fastest tuned car to reach 400, this police car would need 440 before any tuning.
    EXPECT_GE(Stock(Police_Car_L3).topspeed, 1.1f * FastestTunedCar()) << "the police catch any car";

    const std::pair<const std::vector<CarModel>*, CarCategory> tabs[] = {{&Collection::Tuner, CarCategory::Tuner},
                                                                         {&Collection::Muscle, CarCategory::Muscle},
                                                                         {&Collection::Exotic, CarCategory::Exotic}};
    // The map sorts by price, so walking through it meets the classes from the cheapest car to the
    // dearest. Neighbours of the same class are allowed.
    std::map<int, CarClass> classByPrice;
    std::map<CarCategory, float> fastestOnSale;
    for (const auto& [models, category] : tabs) {
        for (const CarModel model : *models) {
            EXPECT_TRUE(Ownable(model) && Stock(model).carType == category) << ToString(model);
            classByPrice[Stock(model).price] = Stock(model).carClass;
            // A category seen for the first time starts at 0, because operator[] creates its
            // entry.
            fastestOnSale[category] = std::max(fastestOnSale[category], Stock(model).topspeed);
        }
    }
    EXPECT_GT(fastestOnSale[CarCategory::Tuner], 250) << "the story asks for such a car";
    EXPECT_GT(fastestOnSale[CarCategory::Exotic], 350) << "the story asks for such a car";
    EXPECT_TRUE(std::ranges::is_sorted(classByPrice, {}, [](const auto& entry) { return entry.second; }))
        << "prices rise with the class";
    std::set<CarClass> classesOnSale;
    for (const auto& entry : classByPrice) classesOnSale.insert(entry.second);
    EXPECT_THAT(classesOnSale, testing::IsSupersetOf({CarClass::A, CarClass::B})) << "the story asks for such cars";

    // A customer's car is driven as it comes from the factory, so the cooling has to be on the
    // stock car and not merely in the catalogue.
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
    // Reducing each series to its story counts lets one comparison check the number of rivals,
    // their order and the length of each story.
    const auto storyParts = [](const std::vector<RivalPtr>& series) {
        std::vector<std::size_t> counts;
        for (const RivalPtr& rival : series) counts.push_back(rival->storyPlayed.size());
        return counts;
    };
    ASSERT_THAT(content.rivals, SizeIs(10));
    // These sizes are asserted, not merely expected, because a later line reads the second rival
    // by index.
    ASSERT_THAT(storyParts(content.rivals_2), testing::ElementsAre(2, 6, 4, 4, 2));
    ASSERT_THAT(storyParts(content.rivals_3), testing::ElementsAre(3, 5, 3, 2));
    // The list must follow the order in which rivals unlock; two rivals at the same level may
    // stand next to each other.
    EXPECT_TRUE(std::ranges::is_sorted(content.rivals, {}, &Rival::unlockingLevel));
    for (const RivalPtr& rival : content.rivals) EXPECT_LE(rival->raceTypes.size(), 3U) << rival->rivalName;
    for (const RivalPtr& rival : content.rivals_2) EXPECT_GE(rival->raceTypes.size(), 3U) << rival->rivalName;
    EXPECT_THAT(content.rivals_2[1]->raceTypes, SizeIs(5));

    const std::set dragMaps{MapNames::DuskMap, MapNames::DuskMapDay, MapNames::DuskMapNight, MapNames::OnlineDragMap};
    const float fastest = FastestTunedCar();
    for (const RivalPtr& rival : AllRivals()) {
        SCOPED_TRACE(rival->rivalName);
        EXPECT_THAT(rival->raceTypes, SizeIs(AllOf(Ge(1), Le(5))));
        // Strictly below the best tuned car, so there is at least one car with which the player
        // can win.
        EXPECT_LT(rival->carSpeed, fastest);
        // The addresses are compared: a rival must drive a clone. If it shared the stock car, a
        // change to the rival's gears would also change the car in the shop.
        EXPECT_NE(rival->rivalCar.get(), &Stock(rival->rivalCar->type)) << "races rewrite a rival's gears";
        for (const Rival::RaceTypes& race : rival->raceTypes) {
            // The comparison works both ways: a drag race on another map fails, and so does any
            // other race on a drag map.
            EXPECT_EQ(dragMaps.contains(race.mapname), race.raceType == Rival::RivalRaceType::Drag)
                << "only drag maps have a finish line";
        }
    }
}

TEST_F(ContentTest, LevelsRanksAndNamesAreComplete) {
    ASSERT_GE(content.XPDatas.size(), 15U) << "progression.json: a level past a shorter table needs no experience";
    // The last range may grow by 1000 with each further level: with 15 levels it must stay below
    // 1000, with 20 below 6000. The sum is unsigned and would wrap around below 14 levels, which
    // the assertion before it rules out.
    EXPECT_LT(content.XPDatas.back().range, content.XPDatas.size() * 1000 - 14000) << "progression.json: ranges rise";
    EXPECT_EQ(content.rankSprites.size(), kRankRanges.size()) << "presentation.json";
    EXPECT_GE(content.avatarPics.size(), 12U) << "presentation.json";
    // A repeated name would count once in the set and leave it short of 600.
    EXPECT_THAT(std::set(content.avatarNames.begin(), content.avatarNames.end()), SizeIs(600)) << "namesDataset.txt";
}

TEST_F(ContentTest, EveryPictureAndPrefabThatIsNamedExists) {
    // Names and prefabs are gathered in sets first, so one that many cars share is looked up once
    // and reported once.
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
            // As gives null for a part of another kind, so each part adds the extra picture or
            // sound of its own kind alone.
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
    // Optional sounds and lights are null on many cars, and a null prefab cannot be inspected.
    prefabs.erase(nullptr);

    for (const std::string& name : pictures) EXPECT_TRUE(FindSprite(name)) << "no sprite " << name;
    // Building a prefab also finds the clips and sprites that it names.
    for (const PrefabPtr& prefab : prefabs) EXPECT_NO_THROW(prefab->Inspect()) << prefab->Name();
}

// The ranges within which the simulation, the dyno and the shop work as intended.
TEST_F(ContentTest, EveryCarAndPartStaysWithinItsRanges) {
    // Keys must lie between 0 and 1 in time and within the given limits in value. An empty curve
    // ends this lambda, not the test, so the remaining curves are still checked.
    const auto expectCurve = [](const Curve& curve, float lowest, float highest, const char* rule) {
        ASSERT_FALSE(curve.Keys().empty()) << rule;
        for (const Curve::Key& key : curve.Keys()) {
            EXPECT_THAT(key.time, AllOf(Ge(0), Le(1))) << rule;
            EXPECT_THAT(key.value, AllOf(Ge(lowest), Le(highest))) << rule;
        }
    };
    for (const CarModel model : Collection::carTypeInArray) {
        SCOPED_TRACE(fmt::format("cars.json: {}", ToString(model)));
        const Car& car = Stock(model);
        EXPECT_EQ(car.engineHealth, 100) << "a new car is in full health";
        EXPECT_EQ(car._rimLightValue, 1) << "rims are drawn at full light";
        EXPECT_TRUE(car.frontWheelDrive || car.backWheelDrive) << "a car drives some wheels";
        EXPECT_THAT(car.gearShiftDelay, AllOf(Ge(0.1f), Le(0.3f))) << "a shift takes a moment";
        expectCurve(car.torqueModifier, 0.05f, 1, "the torque curve is a share, never 0");
        expectCurve(car.torqueRoll, 0, 3, "the body squats 0 to 3 degrees");
        expectCurve(car.torqueCurve, 1, 1150, "the dyno draws torque up to 1150");
        expectCurve(car.hpCurve, 1, 1150, "the dyno draws power up to 1150");
        EXPECT_GT(car.price, 0) << "a price in diamonds";
        EXPECT_GT(car.xpPoint, 0) << "experience for buying it";
        if (car.electricVehicle) {
            // at() throws when the gear is missing, where plain indexing would read past the end.
            EXPECT_EQ(car.gearSet.gears.at(1).speed, car.topSpeedEV) << "an electric car's one gear is its top speed";
            EXPECT_GT(car.maxTorqueEv, car.minTorqueEv);
        }
    }
    for (const CarModel model : Collection::carTypeInArray) {
        for (const PartPtr& part : Record(model).GetAllCustParts()) {
            SCOPED_TRACE(fmt::format("parts.json: {} of {}", part->partname, ToString(model)));
            EXPECT_FALSE(part->keywords.empty()) << "the shop's search needs keywords";
            for (const std::string& word : part->keywords) EXPECT_EQ(word, ToLower(word)) << "keywords are lower case";
            // The blocks from here on pick out one kind each: the cast is null for the others, so
            // a part goes through the checks that fit it and skips the rest.
            if (const auto* engine = part->As<Engine>()) {
                EXPECT_GT(engine->MaxRPM, 4000) << "the automatic gearbox shifts down 3000 below the limit";
            }
            if (const auto* brake = part->As<Brake>()) {
                EXPECT_THAT(brake->BrakeForce, AllOf(Ge(2), Le(5))) << "brakes shed 2000 to 5000 rpm a second";
            }
            if (const auto* suspension = part->As<Suspension>()) {
                EXPECT_THAT(suspension->suspension, AllOf(Ge(4), Le(10))) << "the body squats and dives by 4 to 10";
                EXPECT_THAT(suspension->groundClearance, AllOf(Ge(-0.5f), Le(0.5f))) << "the ride height";
            }
            if (const auto* cooling = part->As<CoolingSystem>()) {
                EXPECT_THAT(cooling->coolingValue, AllOf(Ge(0), Le(100))) << "cooling is a percentage";
            }
            if (const auto* nitrous = part->As<Nos>()) {
                EXPECT_THAT(nitrous->nospower, AllOf(Ge(2), Le(8))) << "nitrous adds 2 to 8 rpm a sixtieth";
                EXPECT_GT(nitrous->nosLimit, 0) << "a tank holds something";
            }
        }
        EXPECT_LE(Record(model).GetAllOfType(CarParts::Engine).size(), 5U)
            << "parts.json: " << ToString(model) << ": flames are drawn for five engine sizes";
    }
}

TEST_F(ContentTest, RivalRacesChargeHalfTheirPurseOverAKnownDistance) {
    SCOPED_TRACE("rivals.json");
    for (const RivalPtr& rival : AllRivals()) {
        SCOPED_TRACE(rival->rivalName);
        EXPECT_GT(rival->carSpeed, 0);
        for (const Rival::RaceTypes& race : rival->raceTypes) {
            // Doubling the fee avoids rounding: a purse of 1000 goes with a fee of 500, and an odd
            // purse can match no whole fee.
            EXPECT_EQ(race.fee * 2, race.coins) << "the menu checks half the purse, the dialog charges the fee";
            // The number is a choice from a list of three: 0, 1 or 2.
            EXPECT_THAT(race.distance, AllOf(Ge(0), Le(2))) << "a quarter, a half or a whole mile";
            EXPECT_TRUE(content.mapButtonSprites.Contains(race.mapname)) << "the race's button shows its map";
        }
    }
    std::vector<CarModel> secondSeries;
    for (const RivalPtr& rival : content.rivals_2) secondSeries.push_back(rival->rivalCar->type);
    // The order counts too: the same five cars in another order would fail.
    EXPECT_THAT(secondSeries, testing::ElementsAre(R11_i20, R12_Miata, R13_R35, R14_Aventador, R15_SLR))
        << "the story gives these cars away";
}

TEST_F(ContentTest, PresentationCoversEveryClassMapAndLot) {
    SCOPED_TRACE("presentation.json");
    std::set<CarClass> classes;
    // The set drops repeats. When the set and the list both have as many entries as there are
    // classes, no class is missing and none is listed twice.
    for (const ClassColors& entry : content.calssColors) classes.insert(entry.carClass);
    EXPECT_THAT(classes, SizeIs(kCarClassCount)) << "one colour for each class";
    EXPECT_THAT(content.calssColors, SizeIs(kCarClassCount));
    EXPECT_THAT(content.mapButtonSprites.GetKeys(), SizeIs(9)) << "a button picture for each map";
    for (const CarParts kind : Car::AllParts) {
        EXPECT_TRUE(content.collection.carCustmizaionSpritePicks.Contains(kind))
            << "parts.json: an icon for " << ToString(kind);
    }

    std::set<std::string> avatars;
    for (const Picture& avatar : content.avatarPics) avatars.insert(avatar.name);
    EXPECT_EQ(avatars.size(), content.avatarPics.size()) << "a random avatar is drawn until it differs";

    ASSERT_GE(content.carSortingLayers.size(), 2U);
    const Json declared = Json::LoadAsset(AssetPath("data/sorting-layers.json"));
    for (const std::string& layer : content.carSortingLayers) {
        // The expression has to match the whole name: car12 passes, while car alone or car1b does
        // not.
        EXPECT_THAT(layer, testing::MatchesRegex("car[0-9]+")) << "cars sort by layers named car and a number";
        // A layer that the content uses but the declared list lacks is caught here; extra declared
        // layers do no harm.
        EXPECT_TRUE(std::ranges::any_of(declared, [&](const Json& name) { return name.String() == layer; }))
            << layer << " is declared in sorting-layers.json";
    }
    // The value 10 lies far beyond the end of the share range, to check that the curve still gives
    // a usable number there. A result that is infinite or not a number fails.
    for (const float share : {0.f, 0.25f, 0.5f, 0.75f, 1.f, 10.f}) {
        EXPECT_TRUE(std::isfinite(content.opponentSpeedSettingCurve.Evaluate(share))) << "progression.json";
    }
}

TEST_F(ContentTest, NamesAreOneALineWithNothingAfterTheLast) {
    const std::string text = ReadAsset(AssetPath("data/namesDataset.txt"));
    EXPECT_EQ(text.find('\r'), std::string::npos) << "namesDataset.txt: lines end in LF alone";
    EXPECT_EQ(text.find("\n\n"), std::string::npos) << "namesDataset.txt: no blank line";
    // front() and back() are undefined on an empty string, so the test has to stop here if the
    // file is empty.
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.back(), '\n') << "namesDataset.txt: no newline after the last name, or an empty name is drawn";
    EXPECT_NE(text.front(), '\n') << "namesDataset.txt: no blank line";
}

TEST_F(ContentTest, AMistakeIsReportedWithItsFileLineAndField) {
    // `right` is text that must stand in the shipped file, `wrong` takes its place, and `named` is
    // the field that the message has to mention.
    struct Case {
        std::string file, right, wrong, named;
    };
    // The cases cover different mistakes: an unknown field, unknown words, text in place of a
    // number, and numbers outside their range.
    const Case cases[] = {
        {"cars.json", R"("hp": 290)", R"("hp": 290, "hoursepower": 1)", "hoursepower"},
        {"cars.json", R"("gearbox": "hyper")", R"("gearbox": "hypr")", "gearbox"},
        {"parts.json", R"("nospower": 3.5)", R"("nospower": "3.5")", "nospower"},
        {"rivals.json", R"("map": "ShipYard")", R"("map": "Docks")", "map"},
        {"rivals.json", R"("kit": 3)", R"("kit": 9)", "kit"},
        {"progression.json", R"("range": 5000)", R"("range": 0)", "range"},
    };
    // Files in this folder take precedence over the shipped ones, so a spoilt copy can be loaded
    // while the real data stays untouched.
    AddAssetFolder(dataFolder);
    for (const Case& c : cases) {
        const Path file = Path("data") / c.file;
        std::string text = ReadAsset(AssetPath(file));
        // Only the first match is changed. If the data is edited and the text is no longer found,
        // replace throws and the test fails, so this table has to be kept in step with the files.
        const std::size_t at = text.find(c.right);
        const auto line = 1 + std::ranges::count(text.substr(0, at), '\n');
        WriteFileAtomically(dataFolder / file, text.replace(at, c.right.size(), c.wrong));

        EXPECT_THAT(LoadGameContent,
                    testing::ThrowsMessage<AssetError>(
                        AllOf(testing::HasSubstr(fmt::format("{}:{}:", c.file, line)), testing::HasSubstr(c.named))));
        // Without the copy the next round reads the shipped file again, so the mistakes do not add
        // up.
        std::filesystem::remove(dataFolder / file);
    }
    WriteFileAtomically(dataFolder / "data/namesDataset.txt", "Too\nFew");
    EXPECT_THAT(LoadGameContent, testing::ThrowsMessage<AssetError>(testing::HasSubstr("namesDataset.txt")));
}

TEST_F(ContentTest, PreloadedContentBringsItsErrorAndIsTakenOnlyOnce) {
    AddAssetFolder(dataFolder);
    WriteFileAtomically(dataFolder / "data/namesDataset.txt", "Too\nFew");
    // The broken file does not make this call throw; the error is kept and comes out when the
    // content is taken.
    PreloadGameContent();
    EXPECT_THAT(TakeGameContent, testing::ThrowsMessage<AssetError>(testing::HasSubstr("namesDataset.txt")));
    // With the file gone, a second preload must succeed, so an earlier failure leaves nothing
    // behind.
    std::filesystem::remove(dataFolder / "data/namesDataset.txt");

    PreloadGameContent();
    // The two calls run in this order. The first takes what was preloaded and the second has to
    // load its own, so the rivals in them are different objects.
    const GameContent first = TakeGameContent(), second = TakeGameContent();
    ASSERT_FALSE(first.rivals.empty());
    EXPECT_NE(first.rivals.front(), second.rivals.front()) << "each game state gets objects of its own";
}

}  // namespace
}  // namespace zv
