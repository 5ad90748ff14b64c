/*
 * Moves car tuning between the live game content and a JSON preset. ToJson and FromJson convert
 * the text, MakePreset reads the current cars and catalogue parts into records, and ApplyPreset
 * writes such records back into the same objects. Nothing in a preset identifies a part except its
 * position, so both directions walk Collection::carTypeInArray and PresetPartList in the same
 * order; changing either order gives old presets another meaning. Applying works in place and
 * without rollback, so a PresetError leaves behind whatever was written before it.
 */
#include "devtools/ValuesEditorData.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "core/Extension.h"
#include "core/model/PartKinds.h"
#include "core/save/RecordIo.h"

namespace zv {

// One field list serves whichever Io type is passed in, so the strings are part of the preset's
// format: renaming one breaks presets that are already written.
template <class Io>
void Keys(Io& io, PerformanceValues& r) {
    io("name", r.name);
    io("partType", r.partType);
    io("speed", r.speed);
    io("torque", r.torque);
    io("suspension", r.suspension);
    io("bhp", r.bhp);
    io("weight", r.weight);
    io("groundClearance", r.groundClearance);
    io("brakeForce", r.brakeForce);
    io("maxRPM", r.maxRPM);
    io("nosPower", r.nosPower);
    io("presetSuspension", r.presetSuspension);
}

template <class Io>
void Keys(Io& io, PerformanceCustParts& r) {
    io("custparts", r.custparts);
}

template <class Io>
void Keys(Io& io, ValuesEditorData& r) {
    io("presetSavedCars", r.presetSavedCars);
    io("cars", r.cars);
}

namespace {

constexpr std::size_t kFewestGears = 2;  // Neutral and one more.

// SavedCar::parts is indexed by the enum value of the kind, not by the kind's place in
// Car::AllParts.
std::size_t At(CarParts kind) {
    return static_cast<std::size_t>(kind);
}

bool IsVital(CarParts kind) {
    return kind == CarParts::Engine || kind == CarParts::Suspension || kind == CarParts::Brake;
}

// The result points into content itself, so it is valid only as long as the catalogue's entry
// stays where it is.
const Collection::CarData* CatalogueOf(const GameContent& content, CarModel model) {
    return content.collection.carData2.Contains(model) ? &content.collection.carData2.Get(model) : nullptr;
}

CarPtr DefinitionOrFail(const GameContent& content, CarModel model) {
    CarPtr car = ModelDefinition(content, model);
    if (!car) throw PresetError(fmt::format("{} has neither a stock nor a traffic car", ToString(model)));
    return car;
}

// The kind's field, where the part is of the class that has it.
template <class Kind, class Field>
void SetOwn(CustPart& part, Field Kind::*field, float value) {
    if (auto* own = dynamic_cast<Kind*>(&part)) own->*field = value;
}
template <class Kind, class Field>
float GetOwn(const CustPart& part, Field Kind::*field) {
    const Kind* own = part.As<Kind>();
    return own ? own->*field : 0;
}

}  // namespace

std::string ValuesEditorData::ToJson() const {
    RecordWriter writer;
    writer.Write(*this);
    // The text is a member of a local object, which return would copy without the explicit move.
    return std::move(writer.text);
}

ValuesEditorData ValuesEditorData::FromJson(std::string_view text) {
    const Json root = Json::Parse(text);
    // Valid JSON that is an array or a bare number stops here, before any record is read from it.
    if (!root.IsObject()) throw JsonError("a preset is a JSON object");
    ValuesEditorData preset;
    RecordReader::Read(root, preset);
    return preset;
}

CarPtr ModelDefinition(const GameContent& content, CarModel model) {
    if (content.stockCarCondition.Contains(model)) return content.stockCarCondition.Get(model);
    if (content.civilianCars.Contains(model)) return content.civilianCars.Get(model);
    return nullptr;
}

PartList PresetPartList(const GameContent& content, CarModel model) {
    const Collection::CarData* catalogue = CatalogueOf(content, model);
    return catalogue ? catalogue->GetAllCustParts() : PartList();
}

void FitPresetCars(const ValuesEditorData& preset, const GameContent& content, SettingsCars* settings) {
    for (const SavedCar& record : preset.presetSavedCars) {
        // Checked before the model is looked up or named, so the message prints the raw number.
        if (!IsKnown(record.carType)) throw PresetError(fmt::format("unknown model {}", int(record.carType)));
        const CarPtr car = DefinitionOrFail(content, record.carType);
        if (const Collection::CarData* catalogue = CatalogueOf(content, record.carType)) {
            for (const CarParts kind : Car::AllParts) {
                const int index = record.parts[At(kind)].index;
                // The index counts within the parts of one kind, not within the whole
                // PresetPartList. A number without a part is an error unless it is kNoPart; that
                // empties the slot, while a vital kind keeps the part it has.
                if (PartPtr part = catalogue->PartAt(kind, index)) {
                    car->AddPart(std::move(part));
                } else if (index != kNoPart) {
                    throw PresetError(
                        fmt::format("{}: no {} number {}", ToString(record.carType), ToString(kind), index));
                } else if (!IsVital(kind)) {
                    car->ClearSlot(kind);
                }
            }
            // Unlike a part index, a dashboard index out of range is no error: with 3 HUDs, 3 and
            // -1 both leave the car's own in place.
            if (record.hud >= 0 && record.hud < std::ssize(catalogue->HUDs)) car->HUD = catalogue->HUDs[record.hud];
        }
        if (record.gears.gears.size() >= kFewestGears) car->gearSet = record.gears;
        // Entered last, so a record that throws adds no entry, although its car may already have
        // some new parts. Two records for one model change the same car, the later one on top of
        // the earlier.
        if (settings) (*settings)[record.carType] = car;
    }
}

void ApplyPartValue(const PerformanceValues& values, CustPart& part) {
    // The kind is compared before the first write, so a mismatch leaves this part untouched. It is
    // the one sign that a preset's list has shifted against the catalogue; a shift among parts of
    // the same kind passes unnoticed.
    if (values.partType != int(part.part)) {
        throw PresetError(fmt::format("the value \"{}\" is for kind {}, its part \"{}\" a {}", values.name,
                                      values.partType, part.partname, ToString(part.part)));
    }
    part.partname = values.name;
    part.speed = values.speed;
    part.torqueIncPercent = values.torque;
    // ValuesOf reads bhp from this same field; the two functions must stay mirror images, or
    // saving and loading would alter the tuning.
    part.brakeForceIncPercent = values.bhp;
    part.suspensionPercent = values.suspension;
    part.weight = values.weight;
    SetOwn(part, &Brake::BrakeForce, values.brakeForce);
    SetOwn(part, &Engine::MaxRPM, values.maxRPM);
    SetOwn(part, &Nos::nospower, values.nosPower);
    SetOwn(part, &Suspension::groundClearance, values.groundClearance);
}

void ApplyPartValues(const ValuesEditorData& preset, const GameContent& content) {
    const std::vector<CarModel>& models = Collection::carTypeInArray;
    // A shorter preset is accepted and leaves the remaining models as they are; a longer one is
    // refused before any part changes.
    if (preset.cars.size() > models.size()) throw PresetError("more part lists than models");
    for (std::size_t i = 0; i < preset.cars.size(); ++i) {
        const PartList parts = PresetPartList(content, models[i]);
        const std::vector<PerformanceValues>& values = preset.cars[i].custparts;
        for (std::size_t j = 0; j < values.size(); ++j) {
            // Tested inside the loop, so the parts before the surplus value are already changed:
            // with 3 parts and 4 values, three are written and the fourth throws. Fewer values
            // than parts is fine, and the rest keep their tuning.
            if (j >= parts.size()) {
                throw PresetError(
                    fmt::format("{} has {} parts, the preset {}", ToString(models[i]), parts.size(), values.size()));
            }
            ApplyPartValue(values[j], *parts[j]);
        }
    }
}

// Every model has its entry afterwards, also when the preset fails on the way: the panels show any model.
void ApplyPreset(const ValuesEditorData& preset, const GameContent& content, SettingsCars& settings) {
    const auto fillTheRest = [&] {
        for (const CarModel model : Collection::carTypeInArray) {
            // Existing entries are kept. A model with neither a stock nor a traffic car still gets
            // none, so a lookup in settings can come up empty.
            if (!settings.contains(model)) {
                if (CarPtr car = ModelDefinition(content, model)) settings[model] = std::move(car);
            }
        }
    };
    try {
        // The cars go first, so a bad car record also keeps every part value from being written.
        FitPresetCars(preset, content, &settings);
        ApplyPartValues(preset, content);
    } catch (...) {
        fillTheRest();
        throw;
    }
    fillTheRest();
}

PerformanceValues ValuesOf(const CustPart& part) {
    PerformanceValues values;
    values.name = part.partname;
    values.partType = int(part.part);
    values.speed = part.speed;
    values.torque = part.torqueIncPercent;
    values.suspension = part.suspensionPercent;
    values.bhp = part.brakeForceIncPercent;
    values.weight = part.weight;
    // A field that the part's class lacks is saved as 0, and SetOwn ignores that 0 when the preset
    // is applied.
    values.groundClearance = GetOwn(part, &Suspension::groundClearance);
    values.brakeForce = GetOwn(part, &Brake::BrakeForce);
    values.maxRPM = GetOwn(part, &Engine::MaxRPM);
    values.nosPower = GetOwn(part, &Nos::nospower);
    return values;
}

ValuesEditorData MakePreset(const GameContent& content, const SettingsCars& settings) {
    ValuesEditorData preset;
    for (const CarModel model : Collection::carTypeInArray) {
        const auto entry = settings.find(model);
        const CarPtr car = entry != settings.end() && entry->second ? entry->second : ModelDefinition(content, model);
        const Collection::CarData* catalogue = CatalogueOf(content, model);
        // Each model adds one record to both lists, even without a car or catalogue entry.
        // Skipping one would shift all later part lists, since ApplyPartValues pairs them with
        // models by index.
        SavedCar& record = preset.presetSavedCars.emplace_back();
        record.carType = model;
        for (const CarParts kind : Car::AllParts) {
            const PartPtr fitted = car ? car->Slot(kind) : nullptr;
            record.parts[At(kind)].index =
                fitted && catalogue ? Extension::findIndex(catalogue->GetAllOfType(kind), fitted) : kNoPart;
        }
        record.hud = car && catalogue ? Extension::findIndex(catalogue->HUDs, car->HUD) : kNoPart;
        if (car) record.gears = car->gearSet;

        PerformanceCustParts& parts = preset.cars.emplace_back();
        for (const PartPtr& part : PresetPartList(content, model)) parts.custparts.push_back(ValuesOf(*part));
    }
    return preset;
}

float PartScore(const CustPart* part) {
    // Lower than any finite score, so filling an empty slot counts as an upgrade even when the
    // part scores below zero.
    if (!part) return -std::numeric_limits<float>::infinity();
    switch (part->part) {
        // The kind and the class are separate facts: a part marked as a brake but not of class
        // Brake falls back to its general percentage. Scores of different kinds use different
        // units and can't be compared.
        case CarParts::Brake: return part->As<Brake>() ? part->As<Brake>()->BrakeForce : part->brakeForceIncPercent;
        case CarParts::Engine: return part->As<Engine>() ? part->As<Engine>()->MaxRPM : part->power;
        case CarParts::Nos: return part->As<Nos>() ? part->As<Nos>()->nospower : part->power;
        case CarParts::Suspension: return part->suspensionPercent;
        case CarParts::ECU:
        case CarParts::InterCooler:
        case CarParts::Pistons:
        case CarParts::Turbo:
        case CarParts::CoolingSystem:
        case CarParts::FuelSystem: return part->torqueIncPercent + part->power;
        default:
            // Weight counts against the part: speed 4, torque 2 and weight 1.5, with the rest 0,
            // score 4.5.
            return part->speed + part->torqueIncPercent + part->power + part->suspensionPercent +
                   part->brakeForceIncPercent - part->weight;
    }
}

std::string TwoDecimals(float value) {
    if (!std::isfinite(value)) return "0";
    // In single precision, as the value is kept: 0.29 shows 0.29, where a double would see 28.99999 hundredths.
    const float cut = std::trunc(value * 100.0f) / 100.0f;
    // Adding zero turns a negative zero into a plain one: -0.004 is cut to -0 and would otherwise
    // show a minus sign. Trailing zeros are not padded, so 7.5 shows as 7.5.
    return fmt::format("{}", cut + 0.0f);
}

}  // namespace zv
