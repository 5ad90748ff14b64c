/*
 * Turns live cars, owned parts and rivals into plain records and back. Parts are saved as numbers
 * and looked up again in the catalogue when they are restored. A restored car begins as a clone of
 * the stock one, over which the saved values are laid; a part, gear list or dashboard that fails
 * its check leaves the stock one or an empty slot. Owned parts are rebuilt from scratch, while
 * rivals are updated in place. Nothing is kept between calls.
 */
#include "core/save/SavedGarage.h"

#include <algorithm>

#include "core/Extension.h"
#include "decals/Decal.h"

namespace zv {
namespace {

constexpr std::size_t kFewestGears = 2;  // Neutral and one more.

std::size_t At(CarParts kind) {
    return static_cast<std::size_t>(kind);
}

// A car without one of these cannot be rated or driven, so a damaged record leaves it the stock one.
bool IsVital(CarParts kind) {
    return kind == CarParts::Engine || kind == CarParts::Suspension || kind == CarParts::Brake;
}

// The car arrives with its stock parts, so a slot for which the catalogue has nothing must be
// cleared, or the stock part would show up where the player had none. Vital kinds are the
// exception.
void RestoreParts(const SavedCar& saved, const Collection::CarData& model, Car& car) {
    for (const CarParts kind : Car::AllParts) {
        const auto& [index, colour] = saved.parts[At(kind)];
        if (const PartPtr listed = model.PartAt(kind, index)) {
            // A clone, because the next line paints it: colouring the catalogue's own part would
            // change it for whoever else uses it.
            PartPtr part = listed->Clone();
            part->color = colour;
            car.AddPart(std::move(part));
        } else if (!IsVital(kind)) {
            car.ClearSlot(kind);
        }
    }
}

// A list that cannot be driven, or has gears that the model lacks, leaves the stock one.
void RestoreGears(const SavedCar& saved, Car& car) {
    const std::size_t count = saved.gears.gears.size();
    // With a stock set of 6 gears, a saved list of 2 to 6 is taken, and one of 1 or 7 is not.
    if (count >= kFewestGears && count <= car.gearSet.gears.size()) car.gearSet = saved.gears;
    std::vector<Gears::Gear>& gears = car.gearSet.gears;
    // The tweaks go onto whichever list now stands, saved or stock. With 6 gears and 4 tweaks, the
    // last two gears keep the tweak they have.
    for (std::size_t i = 0; i < std::min(gears.size(), saved.gearTweaks.size()); ++i) {
        gears[i].gearTweak = saved.gearTweaks[i];
    }
    car.finalDriveValue = saved.finalDriveValue;
    car.gearShiftDelay = saved.gearShiftDelayValue;
}

DecalPtr FindDecal(const Collection::CarData& model, const std::optional<std::string>& name) {
    const auto found = std::ranges::find_if(model.decals, [&](const DecalPtr& d) { return d->decalName == name; });
    return found == model.decals.end() ? nullptr : *found;
}

PartPtr FindNumbered(const PartList& parts, int number) {
    const auto found = std::ranges::find_if(parts, [&](const PartPtr& p) { return p && p->partnum == number; });
    return found == parts.end() ? nullptr : *found;
}

}  // namespace

SavedCar SaveCar(const Car& car, int slot, const Collection& catalogue) {
    SavedCar saved;
    saved.GaragePos = slot;
    saved.carType = car.type;
    saved.carname = car.carName;
    if (car.body) saved.bodyColour = car.body->color;
    for (const CarParts kind : Car::AllParts) {
        const PartPtr part = car.Slot(kind);
        saved.parts[At(kind)] = part ? SavedCar::Part{part->partnum, part->color} : SavedCar::Part{kNoPart};
    }
    saved.rimLightValue = car._rimLightValue;
    saved.hud = Extension::findIndex(catalogue.carData2.Get(car.type).HUDs, car.HUD);
    if (car.decal) saved.decal = car.decal->decalName;
    saved.gears = car.gearSet;
    for (const Gears::Gear& gear : car.gearSet.gears) saved.gearTweaks.push_back(gear.gearTweak);
    saved.finalDriveValue = car.finalDriveValue;
    saved.gearShiftDelayValue = car.gearShiftDelay;
    saved.isImpounded = car.isImpounded;
    saved.policeFine = car.policeFine;
    saved._engineHealth = car.engineHealth;
    return saved;
}

CarPtr RestoreCar(const SavedCar& saved, const GameContent& content) {
    const Collection::CarData& model = content.collection.carData2.Get(saved.carType);
    CarPtr car = content.stockCarCondition.Get(saved.carType)->Clone();
    car->type = saved.carType;
    car->carName = saved.carname;
    car->body->color = saved.bodyColour;
    car->_rimLightValue = saved.rimLightValue;
    RestoreParts(saved, model, *car);
    RestoreGears(saved, *car);
    car->decal = FindDecal(model, saved.decal);
    // Otherwise the stock dashboard stays: no race can be driven without one.
    if (saved.hud >= 0 && saved.hud < std::ssize(model.HUDs)) car->HUD = model.HUDs[saved.hud];
    car->isImpounded = saved.isImpounded;
    car->policeFine = saved.policeFine;
    car->engineHealth = saved._engineHealth;
    // Comes after the parts and gears are in place, so that the specs are those of the restored
    // car and not of the stock one.
    car->CalculateAllSpecs();
    return car;
}

// Null entries are skipped, and the result is never empty: parts numbered 3 and 5 give {3, 5}, no
// parts give {-1}.
std::vector<int> GetIndOfParts(const PartList& parts) {
    std::vector<int> indices;
    indices.reserve(parts.size());
    for (const PartPtr& part : parts) {
        if (part) indices.push_back(part->partnum);
    }
    if (indices.empty()) indices.push_back(kNoPart);
    return indices;
}

PartList GetPartsOfInd(const PartList& parts, const std::vector<int>& indices) {
    PartList found;
    for (const int index : indices) {
        PartPtr part = FindNumbered(parts, index);
        // Old saves recorded the stock part of these electric kinds under another number.
        const bool misnumbered =
            part && indices.size() == 1 && (part->parttype == "BCU" || part->parttype == "EV Suspension");
        // Only a lone number is changed: {4} on such a kind becomes part 0, while {0, 4} stays as
        // it is. A record that already holds a lone 0 comes out the same.
        if (misnumbered) part = FindNumbered(parts, 0);
        if (part) found.push_back(std::move(part));
    }
    return found;
}

std::vector<OwnedCarParts> SaveOwnedParts(const Collection& purchased) {
    std::vector<OwnedCarParts> saved;
    saved.reserve(purchased.carData2.Count());
    for (const auto& [model, record] : purchased.carData2) {
        OwnedCarParts& owned = saved.emplace_back();
        owned.carType = record.Type;
        for (const CarParts kind : Car::AllParts) owned.parts[At(kind)] = GetIndOfParts(record.GetAllOfType(kind));
    }
    return saved;
}

void RestoreOwnedParts(const std::vector<OwnedCarParts>& saved, const Collection& catalogue, Collection& purchased) {
    purchased.carData2.Clear();
    for (const OwnedCarParts& owned : saved) {
        if (!IsKnown(owned.carType)) continue;
        const Collection::CarData& model = catalogue.carData2.Get(owned.carType);
        Collection::CarData record;
        record.Type = owned.carType;
        for (const CarParts kind : Car::AllParts) {
            for (PartPtr& part : GetPartsOfInd(model.GetAllOfType(kind), owned.parts[At(kind)])) {
                record.Addpart(std::move(part));
            }
        }
        purchased.carData2.Add(owned.carType, std::move(record));
    }
}

std::vector<SingleRival> SaveRivals(const std::vector<RivalPtr>& series) {
    std::vector<SingleRival> saved;
    for (const RivalPtr& rival : series) {
        // Filled by position, so this order must match the fields of `SingleRival`; three of them
        // are bools, and a swap among those would still compile. `races` stays empty until the
        // loop below.
        saved.push_back({rival->haveBeaten, rival->isLocked, rival->carSpeed, rival->carClaimed, rival->storyPlayed});
        for (const Rival::RaceTypes& race : rival->raceTypes) saved.back().races.push_back({race.haveBeaten});
    }
    return saved;
}

void RestoreRivals(const std::vector<SingleRival>& saved, const std::vector<RivalPtr>& series) {
    for (std::size_t i = 0; i < std::min(saved.size(), series.size()); ++i) {
        Rival& rival = *series[i];
        rival.haveBeaten = saved[i].haveBeaten;
        rival.isLocked = saved[i].islocked;
        rival.carClaimed = saved[i].carClaimed;
        // Taken before the saved flags overwrite the list. With 5 story parts in the game and 2 in
        // the save, the list ends with 5, the last three false; without the resize it would be
        // shorter than the game's story.
        const std::size_t storyParts = std::max(rival.storyPlayed.size(), saved[i].storyPlayed.size());
        rival.storyPlayed = saved[i].storyPlayed;
        rival.storyPlayed.resize(storyParts);
        for (std::size_t j = 0; j < std::min(saved[i].races.size(), rival.raceTypes.size()); ++j) {
            rival.raceTypes[j].haveBeaten = saved[i].races[j].haveBeaten;
        }
    }
}

}  // namespace zv
