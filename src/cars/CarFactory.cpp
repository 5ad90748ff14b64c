// Stock cars by model, and the release of impounded ones.
#include "cars/CarFactory.h"

#include "core/state/GameData.h"
#include "engine/base/Log.h"
#include "race/PayoutStates.h"

namespace zv {
namespace {

// Hands out stock cars by model, police tier or player rank, and releases impounded cars from the
// garage. Lookups end in GetCarByType, which logs a failure and returns an empty pointer, so
// callers have to check the result. The fine methods share FinedSlot, which makes IsFineDue and
// ReleaseCar speak of the same car as long as the indices stay put. ReleaseCar clears the fine but
// takes no money: charging is up to the caller, before the release.
struct DeliveryTier {
    std::string_view rank;
    const std::vector<CarModel>* cars;
};

// The names are matched as text against kRankRanges; a band without a namesake here is passed over
// and leaves the previous list in force.
constexpr std::array kDeliveryTiers{
    DeliveryTier{"Rookie", &Collection::rookieCars},    DeliveryTier{"Veteran", &Collection::VeteranCars},
    DeliveryTier{"Semi Pro", &Collection::semiProCars}, DeliveryTier{"Pro", &Collection::proCars},
    DeliveryTier{"Master", &Collection::masterCars},    DeliveryTier{"Champion", &Collection::championCars},
    DeliveryTier{"Legend", &Collection::legendCars}};

constexpr std::array kPoliceTiers{CarModel::Police_Car_L1, CarModel::Police_Car_L2, CarModel::Police_Car_L3};

// The list of the highest rank reached that has one; the rookies' below that.
const std::vector<CarModel>& DeliveryCarsAt(int score) {
    const std::vector<CarModel>* cars = &Collection::rookieCars;
    for (const RankRange& band : kRankRanges) {
        const auto* tier = std::ranges::find(kDeliveryTiers, band.name, &DeliveryTier::rank);
        // The last match wins, so the bands have to run from low to high. With minimums of 0, 100
        // and 200, a score of 150 ends on the second list.
        if (score >= band.min && tier != kDeliveryTiers.end()) cars = tier->cars;
    }
    return *cars;
}

// The slot of the car whose fine is in question; -1 when there is no car.
int FinedSlot(const GameData& game) {
    for (const int slot : {PayoutStates::impoundedCarIndex, game.selectedCar}) {
        // The range test has to come first, since either index may point outside the garage.
        if (slot >= 0 && slot < GameData::kGarageSlots && game.garageSpaces[slot]) return slot;
    }
    return -1;
}

}  // namespace

CarPtr CarFactory::GetCarByType(CarModel type, bool clone) {
    if (!GameData::gameData) {
        Log::Warn("GameData or stockCarCondition is null when requesting a car by type.");
        return nullptr;
    }
    const auto& stock = GameData::gameData->stockCarCondition;
    if (!stock.Contains(type)) {
        Log::Warn("Requested car type '{0}' not found in stockCarCondition.", ToString(type));
        return nullptr;
    }
    const CarPtr& car = stock.Get(type);
    if (!car) Log::Warn("stockCarCondition returned null for type '{0}'.", ToString(type));
    // Without clone the caller holds the stock car itself, and changes to it reach whoever asks
    // for that model next.
    return car && clone ? car->Clone() : car;
}

CarPtr CarFactory::GetPoliceCar(int tier) {
    // A tier outside 0..2 throws here instead of returning an empty pointer.
    return GetCarByType(kPoliceTiers.at(tier), true);
}

CarPtr CarFactory::GetCarForDelivery(bool clone) {
    if (!GameData::gameData) {
        Log::Warn("GameData or stockCarCondition is missing!");
        return nullptr;
    }
    const CarModel type = Random::Pick(DeliveryCarsAt(GameData::gameData->progress.onlineScore));
    const auto& stock = GameData::gameData->stockCarCondition;
    if (!stock.Contains(type)) {
        Log::Warn("No car found in stockCarCondition for type {0}!", ToString(type));
    } else if (!stock.Get(type)) {
        Log::Warn("Chosen car for type {0} is null!", ToString(type));
    } else {
        return GetCarByType(type, clone);
    }
    return nullptr;
}

CarPtr CarFactory::GetMySelectedCar() {
    return GameData::gameData->SelectedCar();
}

bool CarFactory::IsFineDue() {
    const GameData& game = *GameData::gameData;
    const int slot = FinedSlot(game);
    return slot >= 0 && game.garageSpaces[slot]->isImpounded;
}

void CarFactory::ReleaseCar() {
    if (!GameData::gameData) {
        Log::Error("[ReleaseCar] GameData or garageSpaces invalid!");
        return;
    }
    GameData& game = *GameData::gameData;
    const int slot = FinedSlot(game);
    if (slot < 0) {
        Log::Error("[ReleaseCar] No valid car found!");
        return;
    }
    Car& car = *game.garageSpaces[slot];
    // A car that is not impounded skips this block, yet is still selected, announced and saved.
    if (car.isImpounded) {
        car.isImpounded = false;
        car.policeFine = 0;
        PayoutStates::finePaidRestart = true;
    }
    // Browsing the dealership does not change which car the player drives.
    if (game.currentScene != GameScene::DelearShip) game.selectedCar = slot;
    // Raised after the fields are settled, so listeners already see a released car.
    CarReleased();
    game.SaveData();
}

}  // namespace zv
