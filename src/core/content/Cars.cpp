/*
 * Builds every car model from cars.json, drivetrains.json and the part designs. For each model,
 * `LoadModel` stacks the authored objects into one `Fields`, reads the car, fills a catalogue
 * record with parts and fits the factory ones from that record. A second record then lists only
 * what the car carries, as the parts owned from the start. The order matters: parts need the
 * finished car's power and drive, fitting needs the filled record, and unknown fields can be
 * refused only after the last read.
 */
#include <algorithm>

#include "core/content/CarContent.h"
#include "core/content/Fields.h"
#include "core/content/GameContent.h"
#include "core/content/PartDesigns.h"
#include "core/model/CarLayout.h"
#include "engine/base/Text.h"

namespace zv {
namespace {

// `ReadChoice` returns a position that is cast to these enums, so their order must match the word
// lists given to it: "traffic" is at 1, which is `Role::Traffic`.
enum class Role { Dealership, Traffic, Police };
enum class Drive { Front, Rear, All };


// The files and tables that the models are built from.
struct Sources {
    // Loaded once for all the models. `Fields` keeps pointers into these objects, so they must
    // outlive every reader made from them.
    Json cars = LoadDataFile("cars.json");
    Json drivetrains = LoadDataFile("drivetrains.json");
    PartDesigns parts;
};

// Multiplies the values and keeps the times: a key of 0.8 at time 0.5 with a factor of 400 becomes
// 320 at 0.5. The result is smooth whatever the source says.
Curve Scaled(const Json& keys, float factor) {
    Curve scaled;
    scaled.smooth = true;
    const Curve shape = Curve::FromJson(keys);
    for (const Curve::Key& key : shape.Keys()) scaled.AddKey(key.time, key.value * factor);
    return scaled;
}

// The gearbox's ratios stretched to the top speed, with every driving gear's torque multiplied by `pull`.
Gears ReadGears(const Json& gearbox, float topSpeed, float pull) {
    const Json& speeds = gearbox["speeds"];
    const Json& torques = gearbox["torques"];
    // Entry 0 is neutral, so two entries make the shortest gearbox: neutral and one gear.
    if (speeds.Size() < 2) speeds.Fail("needs neutral and at least one gear");
    if (torques.Size() != speeds.Size()) torques.Fail("needs one torque for each speed");
    Gears set;
    for (std::size_t i = 0; i < speeds.Size(); ++i) {
        if (i > 0 && speeds[i].Float() <= speeds[i - 1].Float()) speeds[i].Fail("must be above the gear before");
        // Neutral keeps its authored torque. With a pull of 1.5, a driving gear's torque of 2
        // becomes 3.
        set.gears.push_back({static_cast<std::uint8_t>(i), torques[i].Float() * (i > 0 ? pull : 1), speeds[i].Float()});
    }
    set.ScaleTo(topSpeed);
    return set;
}

void ReadDrivetrain(Car& car, Fields& fields, const Json& drivetrains) {
    const Json& gearbox = EntryNamed(drivetrains["gearboxes"], fields["gearbox"]);
    car.accelerationSpeed = fields.Positive("pull");
    car.gearSet = ReadGears(gearbox, fields.Positive("topSpeed"), car.accelerationSpeed);
    car.gearShiftDelay = drivetrains["gearShiftDelay"].Float();
    // Without this field the car keeps the window it was made with. [20, 5] is accepted; [5, 20]
    // and [5, 5] are refused.
    if (const Json* window = fields.Find("shiftWindow")) {
        if (window->Size() != 2 || (*window)[0].Float() <= (*window)[1].Float()) window->Fail("needs [begin, end], begin the further below");
        car.shiftWindow = {(*window)[0].Float(), (*window)[1].Float()};
    }
    car.torqueModifier = Curve::FromJson(drivetrains["torqueModifier"]);
    car.torqueRoll = Curve::FromJson(drivetrains["torqueRoll"]);

    const auto drive = static_cast<Drive>(ReadChoice(fields["drive"], {"front", "rear", "all"}));
    // "all" sets all three flags, "front" or "rear" only its own one.
    car.frontWheelDrive = drive != Drive::Rear;
    car.backWheelDrive = drive != Drive::Front;
    car.allWheelDrive = drive == Drive::All;

    // The mere presence of this field makes a car electric, which later picks the electric part
    // designs. It must be read after the gears, since the last gear gives the greatest torque and
    // the top speed.
    if (const Json* weakest = fields.Find("minTorqueEv")) {
        car.electricVehicle = true;
        car.minTorqueEv = weakest->Float();
        car.maxTorqueEv = car.gearSet.gears.back().torque;
        car.topSpeedEV = car.gearSet.gears.back().speed;
    }
}

void ReadDynoCurves(Car& car, Fields& fields) {
    car.topHp = fields.Positive("hp");
    car.topTq = car.topHp * fields.Positive("torquePerHp");
    car.hpCurve = Scaled(fields["hpCurve"], car.topHp);
    car.torqueCurve = Scaled(fields["torqueCurve"], car.topTq);
    car.bottomHp = car.hpCurve.Evaluate(0);
    // Torque may be lower at the end of the curve than at its start, so the lower of both counts.
    // With a factor of 500 and a shape of 0.4 at 0 and 0.3 at 1, that is the lesser of 200 and
    // 150: 150.
    car.bottomTq = std::min(car.torqueCurve.Evaluate(0), car.torqueCurve.Evaluate(1));
}

void ReadSounds(Car& car, Fields& fields, Role role) {
    car.carSoundPrefab = LoadPrefab(fields["sound"].String());
    car.carHornPrefab = fields.PrefabNamed("horn");
    car.carShiftSoundPrefab = fields.PrefabNamed("shiftSound");
    car.carBrakeSoundPrefab = fields.PrefabNamed("brakeSound");
    car.linechangeSoundPrefab = fields.PrefabNamed("laneChangeSound");
    // Read before the role is checked, so that both keys count as asked for. Otherwise
    // `RefuseOthers` would reject a car of another role whose layers hold them.
    const PrefabPtr siren = fields.PrefabNamed("siren");
    const PrefabPtr lamps = fields.PrefabNamed("sirenLight");
    if (role != Role::Police) return;
    car.carSironSound = siren;
    car.sirenLightPrefab = lamps;
}

std::shared_ptr<Body> ReadBody(CarModel model, Fields& fields) {
    const auto picture = [&](std::string_view key) {
        // The placeholder lets a layer shared by many models name a picture for each of them.
        return Picture{Replace(fields[key].String(), "{model}", ToString(model))};
    };
    return std::make_shared<Body>(Body{.backShadow = picture("backShadow"),
                                       .frontBody = picture("frontBody"),
                                       .weight = fields.Positive("weight"),
                                       .paintable = true,
                                       .color = CarLayout::FactoryOf(model).paint});
}

// Everything but the parts.
CarPtr ReadCar(CarModel model, Role role, Fields& fields, const Sources& sources) {
    auto car = std::make_shared<Car>();
    car->type = model;
    car->carName = fields["name"].String();
    car->carType = ReadEnum<CarCategory>(fields["category"], kCarCategoryCount);
    car->carClass = ReadEnum<CarClass>(fields["class"], kCarClassCount);
    car->price = fields["price"].Int();
    car->xpPoint = fields["xpPoint"].Int();
    car->engineHealth = Car::kFullHealth;
    car->_rimLightValue = 1;
    car->minWeight = fields.Positive("minWeight");
    car->maxWeight = fields.Positive("maxWeight");
    car->body = ReadBody(model, fields);
    car->HUD = LoadPrefab(fields["dashboard"].String());
    ReadDrivetrain(*car, fields, sources.drivetrains);
    ReadDynoCurves(*car, fields);
    ReadSounds(*car, fields, role);
    return car;
}

Collection::CarData RecordFor(const Car& car) {
    Collection::CarData record;
    record.name = car.carName;
    record.Type = car.type;
    record.body = car.body;
    record.HUDs = {car.HUD};
    return record;
}

// Fits the first design of each kind that comes fitted, then empties the slots listed under
// "without". The specs are worked out last, once the slots are settled.
void FitFactoryParts(Car& car, Fields& fields, const Collection::CarData& record, const PartDesigns& parts) {
    for (const CarParts kind : Car::AllParts) {
        if (parts.ComesFitted(kind)) car.AddPart(record.PartAt(kind, 0));
    }
    if (const Json* without = fields.Find("without")) {
        for (const Json& kind : *without) car.ClearSlot(ReadEnum<CarParts>(kind, kCarPartsCount));
    }
    car.CalculateAllSpecs();
}

// Traffic cars end up in `civilianCars`; dealership and police cars share `stockCarCondition`.
void LoadModel(CarModel model, const Sources& sources, GameContent& content) {
    const Json& cars = sources.cars;
    const Json& own = cars["models"][ToString(model)];
    // The first layer that has a field wins, so the order runs from the special to the general:
    // the model itself, its engine, its class, its category, then what is common to all. A field
    // in the model's entry overrides the same one in its class.
    Fields fields({&own, &EntryNamed(sources.drivetrains["engines"], own["engine"]),
                   &EntryNamed(cars["classes"], own["class"]), &EntryNamed(cars["categories"], own["category"]),
                   &cars["common"]});
    const auto role = static_cast<Role>(ReadChoice(fields["role"], {"dealership", "traffic", "police"}));
    const CarPtr car = ReadCar(model, role, fields, sources);

    Collection::CarData record = RecordFor(*car);
    sources.parts.AddPartsTo(record, {.type = model,
                                      .name = car->carName,
                                      .electric = car->electricVehicle,
                                      .tunable = role == Role::Dealership,
                                      .maxRpm = fields.Positive("MaxRPM"),
                                      .horsePower = car->topHp,
                                      .priceFactor = fields.Positive("partPrices"),
                                      .paint = car->body->color,
                                      .factoryRim = CarLayout::FactoryOf(model).rim});
    FitFactoryParts(*car, fields, record, sources.parts);
    // Marks two keys that are not read through `fields`, so that the check below accepts them.
    // "engine" was read straight from `own`.
    for (const char* readElsewhere : {"engine", "quarterMile"}) fields.Find(readElsewhere);
    fields.RefuseOthers();

    // Made after the fitting, because it takes its parts from the car's slots. If a model has
    // three exhausts and the first is fitted, the catalogue lists three and this record one.
    Collection::CarData owned = RecordFor(*car);
    for (const PartPtr& part : car->GetAllParts()) owned.Addpart(part);
    content.collection.carData2.Add(model, std::move(record));
    content.initialPurchased.carData2.Add(model, std::move(owned));
    (role == Role::Traffic ? content.civilianCars : content.stockCarCondition).Add(model, car);
}

}  // namespace

void LoadCars(GameContent& content) {
    const Sources sources;
    for (const CarModel model : Collection::carTypeInArray) LoadModel(model, sources, content);
    sources.parts.AddKindsTo(content.collection);
    sources.parts.AddKindsTo(content.initialPurchased);
}

}  // namespace zv
