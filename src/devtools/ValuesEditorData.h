// The values editor's preset, and the rules that apply it to the live stock cars and catalogue parts and read it back.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/GameContent.h"
#include "core/save/SaveRecord.h"

namespace zv {

// The tuning of one catalogue part. Nothing but its place in the model's list says which part it is.
struct PerformanceValues {
    std::string name;
    int partType = 0;  // `CarParts`
    float speed = 0, torque = 0, suspension = 0, bhp = 0, weight = 0;
    float groundClearance = 0, brakeForce = 0, maxRPM = 0, nosPower = 0;  // Of their own kind only.
    float presetSuspension = 0;                                           // Written, never read.
};

// One model's parts, in the order of `Collection::CarData::GetAllCustParts`.
struct PerformanceCustParts {
    std::vector<PerformanceValues> custparts;
};

// One record per model of `Collection::carTypeInArray`, in that order, in both lists. Its cars are the save's car
// records with only the model, the fitted parts' indices, the dashboard and the gears set.
struct ValuesEditorData {
    std::vector<SavedCar> presetSavedCars;
    std::vector<PerformanceCustParts> cars;

    std::string ToJson() const;
    static ValuesEditorData FromJson(std::string_view text);  // Throws `JsonError`.
};

// A preset that cannot be applied: names the model and the place.
struct PresetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The car definition that the editor tunes for each model: always the live object itself, never a copy.
using SettingsCars = std::map<CarModel, CarPtr>;

// A model's definition is its stock car, else its traffic car; null for a model with neither.
CarPtr ModelDefinition(const GameContent& content, CarModel model);
// The model's catalogue parts in preset order; none for a model that the catalogue has no record of.
PartList PresetPartList(const GameContent& content, CarModel model);

// Fits each record's parts, dashboard and gears into its model's definition, and enters it in `settings` when given.
// An index of -1 empties a slot, except that the engine, brake and suspension, a dashboard and a gear list of fewer
// than two entries stay the car's own: nothing could drive without them.
void FitPresetCars(const ValuesEditorData& preset, const GameContent& content, SettingsCars* settings);
// Copies the values into the catalogue's parts. Each value must be of its part's kind.
void ApplyPartValues(const ValuesEditorData& preset, const GameContent& content);
void ApplyPartValue(const PerformanceValues& values, CustPart& part);
// Both of the above; then every model without an entry gets its definition, also after a failure. What was applied
// before a failure stays.
void ApplyPreset(const ValuesEditorData& preset, const GameContent& content, SettingsCars& settings);

// The current tuning as a preset: the entry of `settings` where there is one, else the definition.
ValuesEditorData MakePreset(const GameContent& content, const SettingsCars& settings);
PerformanceValues ValuesOf(const CustPart& part);

// How good a part is in its kind, to tell an upgrade; negative infinity for none.
float PartScore(const CustPart* part);

// A value as the editor's fields show it: cut, not rounded, to two decimals (7.999 gives "7.99").
std::string TwoDecimals(float value);

}  // namespace zv
