/*
 * Turns parts.json into designs, and designs into the parts of one car model. The constructor
 * reads each kind into a petrol and an electric list. `AddPartsTo` then clones the fitting list
 * for a model, and `MakePart` adapts price, power, paint and picture to it. The designs serve all
 * models and hold some values relative to a car, so only the clones may be changed.
 */
#include "core/content/PartDesigns.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/content/Fields.h"
#include "core/model/Car.h"
#include "engine/base/Text.h"

namespace zv {
namespace {

constexpr int kPriceStep = 10;  // Coins.

struct Bonus {
    std::string_view key, label, unit;
    float CustPart::*value;
};

// In the order in which a part's three specification texts pick them.
constexpr std::array kBonuses{Bonus{"speed", "Speed", "%", &CustPart::speed},
                              Bonus{"torque", "Torque", "%", &CustPart::torqueIncPercent},
                              Bonus{"braking", "Braking", "%", &CustPart::brakeForceIncPercent},
                              Bonus{"spring", "Spring", "%", &CustPart::suspensionPercent},
                              Bonus{"grip", "Grip", "", &CustPart::grip},
                              Bonus{"weight", "Weight", " lb", &CustPart::weight}};

// Keywords are kept in lower case and without duplicates, so callers may add overlapping words
// freely.
void AddKeyword(CustPart& part, std::string_view word) {
    std::string keyword = ToLower(word);
    if (std::ranges::count(part.keywords, keyword) == 0) part.keywords.push_back(std::move(keyword));
}

// The search matches whole keywords, so a name goes in whole and word by word.
void AddNameAsKeywords(CustPart& part, std::string_view name) {
    // "Sport Exhaust" gives "sport exhaust", "sport" and "exhaust"; a name of one word is added
    // once.
    AddKeyword(part, name);
    for (const std::string& word : Split(name, " ")) AddKeyword(part, word);
}

void ReadBonuses(CustPart& part, Fields& fields) {
    const std::array texts{&part.spes1, &part.spes2, &part.spes3};
    std::size_t written = 0;
    for (const Bonus& bonus : kBonuses) {
        // All six values are stored, but only the first three that are not zero get a text. With
        // speed 5, torque 0 and braking 10, the texts are "Speed +5%" and "Braking +10%", and the
        // third is left as it was.
        const float value = part.*bonus.value = fields.Number(bonus.key);
        if (value == 0 || written == texts.size()) continue;
        *texts[written++] = fmt::format("{} {:+}{}", bonus.label, value, bonus.unit);
    }
}

// The fields that only one kind has. An engine's revs and power are still relative to the model's.
void ReadOwnFields(CustPart& part, Fields& fields, const std::string& number) {
    // Only the fields of the part's own kind are asked for, so "nospower" on a brake is later
    // refused as unknown.
    if (auto* engine = dynamic_cast<Engine*>(&part)) {
        engine->MaxRPM = fields.Number("extraRpm");
        engine->horsePower = fields.Positive("powerShare");
        engine->idleRPM = fields.Positive("idleRPM");
        engine->idleRPMFlexRange = fields.Number("idleRPMFlexRange");
    } else if (auto* brake = dynamic_cast<Brake*>(&part)) {
        brake->BrakeForce = fields.Positive("BrakeForce");
        brake->caliper = {Replace(fields["disc"].String(), "{n}", number)};
    } else if (auto* suspension = dynamic_cast<Suspension*>(&part)) {
        suspension->suspension = fields.Positive("suspension");
        suspension->groundClearance = fields.Number("groundClearance");
    } else if (auto* nitrous = dynamic_cast<Nos*>(&part)) {
        nitrous->nospower = fields.Positive("nospower");
        nitrous->nosLimit = fields.Positive("nosLimit");
        nitrous->nosSoundPrefab = fields.PrefabNamed("sound");
    } else if (auto* turbo = dynamic_cast<Turbo*>(&part)) {
        turbo->turboWissileSound = fields.PrefabNamed("sound");
    } else if (auto* flames = dynamic_cast<FlameThrower*>(&part)) {
        flames->flameThrowerSoundPrefab = fields.PrefabNamed("sound");
    } else if (auto* cooling = dynamic_cast<CoolingSystem*>(&part)) {
        cooling->coolingValue = fields.Positive("coolingValue");
    } else if (auto* exhaust = dynamic_cast<Exhaust*>(&part)) {
        exhaust->soundPitch = fields.Positive("soundPitch");
        // Copied from the bonus, so `ReadBonuses` must have run before.
        exhaust->torque = part.torqueIncPercent;
    } else if (auto* ecu = dynamic_cast<ECU*>(&part)) {
        ecu->efficiency = fields.Positive("efficiency");
    } else if (auto* tyre = dynamic_cast<Wheel*>(&part)) {
        tyre->tyreGrip = fields.Positive("tyreGrip");
    }
}

PartPtr ReadDesign(CarParts kind, int index, Fields fields) {
    const std::string number = std::to_string(index);
    const PartPtr part = CustPart::Create(kind);
    part->parttype = fields["type"].String();
    // The type must be set first, as the name may contain it.
    part->partname = Replace(fields["name"].String(), "{type}", part->parttype);
    part->description = fields["description"].String();
    if (const Json* note = fields.Find("note")) part->description += " " + note->String();
    const std::string icon = fields["icon"].String();
    const std::string sprite = fields.Text("sprite");
    // Without a sprite of its own, a part shows the icon. A "{model}" in the name stays until
    // `MakePart` fills it in.
    part->sprite = {sprite.empty() ? icon : Replace(sprite, "{n}", number)};
    part->price = RoundToInt(fields.Positive("basePrice") * fields.Positive("priceFactor"));
    part->paintable = fields.Flag("paintable");
    ReadBonuses(*part, fields);
    ReadOwnFields(*part, fields, number);

    AddNameAsKeywords(*part, part->parttype);
    AddNameAsKeywords(*part, part->partname);
    for (const Json& word : fields["keywords"]) AddKeyword(*part, word.String());
    AddKeyword(*part, Car::IsPerformance(kind) ? "performance" : "body");

    // These belong to the whole kind and are read in `ReadKind`. The kind's object is also a layer
    // here, so they must be marked as asked for or the check would refuse them.
    for (const char* ofTheKind : {"parts", "electric", "required", "fitted"}) fields.Find(ofTheKind);
    fields.RefuseOthers();
    return part;
}

PartPtr MakePart(const CustPart& design, const PartDesigns::Model& model) {
    PartPtr part = design.Clone();
    part->CarName = model.name;
    part->sprite.name = Replace(part->sprite.name, "{model}", ToString(model.type));
    // Rounded to whole steps: a design price of 250 with a factor of 1.35 is 337.5, or 33.75
    // steps, which becomes 34 steps and 340 coins. Anything well below half a step becomes 0.
    part->price = kPriceStep * RoundToInt(static_cast<float>(design.price) * model.priceFactor / kPriceStep);
    // The torque bonus as a share of the car's power: 8 percent on 400 hp gives 32.
    part->power = Round(model.horsePower * design.torqueIncPercent / 100);
    // Rims keep the design's colour even when they are paintable.
    if (part->paintable && part->part != CarParts::Rims) part->color = model.paint;
    if (auto* engine = dynamic_cast<Engine*>(part.get())) {
        // Here the engine's relative values become absolute. With a model of 7000 rpm and 400 hp,
        // 500 extra rpm give 7500, and a power share of 1.25 gives 500 hp.
        engine->MaxRPM += model.maxRpm;
        engine->horsePower = Round(engine->horsePower * model.horsePower);
    }
    return part;  // The shop's search files it under its car's name too, if it is ever searched.
}

}  // namespace

PartDesigns::PartDesigns() {
    const Json file = LoadDataFile("parts.json");
    for (const CarParts kind : Car::AllParts) {
        kinds[static_cast<std::size_t>(kind)] = ReadKind(kind, file["kinds"][ToString(kind)], file["lists"]);
    }
}

PartDesigns::Kind PartDesigns::ReadKind(CarParts part, const Json& source, const Json& sharedLists) {
    // Unless the data says otherwise, a kind is not required and comes fitted. The two empty lists
    // are filled below.
    Kind kind{{source["icon"].String()}, source.Get("required", false), source.Get("fitted", true), {}, {}};
    // "parts" is either the list itself or the name of a shared one.
    const Json& entries = source["parts"].IsString() ? EntryNamed(sharedLists, source["parts"]) : source["parts"];
    if (entries.Size() == 0) entries.Fail("needs at least one part");
    const Json* electric = source.Find("electric");
    const Json* electricEntries = electric ? electric->Find("parts") : nullptr;
    for (std::size_t i = 0; i < entries.Size(); ++i) {
        const int index = static_cast<int>(i);
        // The electric entries run parallel to the common ones: entry 2 there adjusts entry 2
        // here.
        const Json* electricEntry = electricEntries ? &(*electricEntries)[i] : nullptr;
        kind.petrol.push_back(ReadDesign(part, index, Fields({&entries[i], &source})));
        // An electric design looks first in its own entry, then in the electric block, then in the
        // common entry and the kind. Without an electric block both null layers drop out, and it
        // reads the same data as the petrol one, but as a separate object.
        kind.electric.push_back(ReadDesign(part, index, Fields({electricEntry, electric, &entries[i], &source})));
    }
    return kind;
}

// Appends to the required kinds, so it should run once for each collection.
void PartDesigns::AddKindsTo(Collection& collection) const {
    for (const CarParts kind : Car::AllParts) {
        collection.carCustmizaionSpritePicks.Add(kind, KindOf(kind).icon);
        if (KindOf(kind).required) collection.mustCarParts.push_back(kind);
    }
}

void PartDesigns::AddPartsTo(Collection::CarData& record, const Model& model) const {
    for (const CarParts kind : Car::AllParts) {
        // Parts keep the order of the designs, so index 0 is the one that may come fitted. A car
        // that is not tunable gets only that first part of each kind.
        for (const PartPtr& design : model.electric ? KindOf(kind).electric : KindOf(kind).petrol) {
            record.Addpart(MakePart(*design, model));
            if (!model.tunable) break;
        }
    }
    // The first rim shows the model's factory design, and gives its own picture to the rim that would repeat it.
    Picture& first = record.PartAt(CarParts::Rims, 0)->sprite;
    // The twin must take the first rim's picture before that is overwritten. With a factory rim of
    // 3, rim 3 gets the picture of rim 0, and rim 0 that of design 3. The check covers a record
    // without that rim.
    if (const PartPtr twin = record.PartAt(CarParts::Rims, model.factoryRim)) twin->sprite = first;
    // Taken from the design, because the twin has just lost its own picture. `at` throws if the
    // factory rim is not among the designs.
    first = KindOf(CarParts::Rims).petrol.at(model.factoryRim)->sprite;
    record.UpdateParts();
}

}  // namespace zv
