/*
 * Holds the catalogue: for each model a record with one list of parts per kind. Parts keep the
 * order in which they were added, and `UpdateParts` then numbers them by position, which is how
 * cars and rivals refer to them. The methods of `Collection` mostly pick a model's record and pass
 * the work on to it.
 */
#include "core/model/Collection.h"

#include <algorithm>

#include "core/model/CarLayout.h"

namespace zv {
namespace {

// The order in which a record lists all its parts, and so the order of the shop's pages.
constexpr std::array kListOrder{
    CarParts::Spoiler,       CarParts::Front_Bumber, CarParts::Rear_Bumber, CarParts::Front_Fender,
    CarParts::Rear_Fender,   CarParts::Intake,       CarParts::Mirror,      CarParts::Rims,
    CarParts::Skirt,         CarParts::Hood,         CarParts::Brake,       CarParts::ECU,
    CarParts::Engine,        CarParts::Exhaust,      CarParts::InterCooler, CarParts::Nos,
    CarParts::Pistons,       CarParts::Suspension,   CarParts::Turbo,       CarParts::Wheel,
    CarParts::CoolingSystem, CarParts::Camshaft,     CarParts::FuelSystem,  CarParts::FlameThrower};

// Relies on the enumeration running from 0 without gaps.
std::vector<CarModel> AllModels() {
    std::vector<CarModel> models;
    for (int i = 0; i < kCarModelCount; ++i) models.push_back(static_cast<CarModel>(i));
    return models;
}

// Compares pointers, not contents, so the clone of a catalogue part that a car wears is not found.
bool Holds(const Collection::CarData& record, const PartPtr& part) {
    return part && std::ranges::count(record.GetAllOfType(part->part), part) > 0;
}

}  // namespace

using enum CarModel;

// Filled during static initialisation, so initialisers in other source files cannot count on it
// being ready.
const std::vector<CarModel> Collection::carTypeInArray = AllModels();

// The police models and others such as BoxTruck are in none of these three lists, so a walk
// through them does not meet every model.
const std::vector<CarModel> Collection::Exotic{KiaEV6,     AudiTT,   Taycan,  R8,        AMG_GT, Huracan,
                                               La_ferrari, Huayra,   SLR,     Aventador, Sena,   Chiron,
                                               NVision74,  VT_Civic, VT_Polo, VT_R35};
const std::vector<CarModel> Collection::Muscle{Camaro, Viper, Corvette_C6, Mustang69};
const std::vector<CarModel> Collection::Tuner{Civic_EK7,   Octavia, Polo,       Miata, I20, Lancia,    RX_7_01,
                                              Civic_TypeR, S2000,   SubaruWRX,  Evo,   NSX, Supra_Mk5, Supra,
                                              BMW_E30,     BMW_M2,  BMW_M3_E46, R34,   R35, BMW_M4};

// These pools overlap: Camaro is in both the rookie and the veteran list, and NSX in both semiPro
// and pro.
const std::vector<CarModel> Collection::rookieCars{Camaro, I20, Octavia, Miata, BMW_E30, Viper, Mustang69};
const std::vector<CarModel> Collection::VeteranCars{Mustang69, Lancia, R8, Polo, AudiTT, Camaro};
const std::vector<CarModel> Collection::semiProCars{AMG_GT, Viper, BMW_M3_E46, RX_7_01, S2000, NSX};
const std::vector<CarModel> Collection::proCars{Huracan, Corvette_C6, SubaruWRX, NSX, BMW_M3_E46};
const std::vector<CarModel> Collection::masterCars{SLR, Evo, Corvette_C6, BMW_M2};
const std::vector<CarModel> Collection::championCars{Aventador, BMW_M4, R34};
const std::vector<CarModel> Collection::legendCars{Sena, R35, Supra};

const PartList& Collection::CarData::GetAllOfType(CarParts kind) const {
    // Static, because the function returns a reference that must outlive the call.
    static const PartList kNone;
    return HasSlot(kind) ? lists[static_cast<std::size_t>(kind)] : kNone;
}

PartPtr Collection::CarData::PartAt(CarParts kind, int index) const {
    const PartList& parts = GetAllOfType(kind);
    // Out of range reads as null rather than failing; the rival reader turns that into its error
    // about a missing part.
    return index >= 0 && index < std::ssize(parts) ? parts[index] : nullptr;
}

PartList Collection::CarData::GetAllCustParts() const {
    PartList all;
    // Only kinds named in `kListOrder` are gathered, so a new kind with a slot must be added there
    // to show up.
    for (const CarParts kind : kListOrder) {
        const PartList& parts = GetAllOfType(kind);
        all.insert(all.end(), parts.begin(), parts.end());
    }
    return all;
}

// The part has no valid number yet; `UpdateParts` has to run once the lists are complete.
void Collection::CarData::Addpart(PartPtr part) {
    if (!part || !HasSlot(part->part)) return;
    PartList& parts = lists[static_cast<std::size_t>(part->part)];
    parts.push_back(std::move(part));
}

void Collection::CarData::UpdateParts() {
    for (const PartList& parts : lists) SetPartnum(parts);
}

// Starting from 0 makes a part's number equal to the index that `PartAt` takes. `Car::DoHavePart`
// compares these numbers, so inserting a part ahead of others changes what theirs mean.
void Collection::CarData::SetPartnum(const PartList& parts) {
    int number = 0;
    for (const PartPtr& part : parts) part->partnum = number++;
}

const CarLayout& Collection::CarData::Positions() const {
    return CarLayout::Of(Type);
}

bool Collection::DoHave(CarType model, const PartPtr& part) const {
    return Holds(carData2.Get(model), part);
}

void Collection::AddCarPart(CarType model, PartPtr part) {
    carData2.Get(model).Addpart(std::move(part));
}

Collection::CarType Collection::FindCarType(const PartPtr& part) const {
    for (const auto& [model, record] : carData2) {
        if (Holds(record, part)) return model;
    }
    // A part that no record holds, or a null one, gives the first model, AMG_GT, just like a part
    // found there; `DoHave` tells the two apart.
    return CarType{};
}

bool Collection::IsMustPart(CarParts kind) const {
    return std::ranges::count(mustCarParts, kind) > 0;
}

}  // namespace zv
