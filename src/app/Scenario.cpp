/*
 * Brings the shared GameData to a known point without playing up to it. StartServices goes first,
 * as the other functions dereference GameData::gameData; ContinueGame or GivePlayer then fills it,
 * and GiveCar and FillGarage add cars to it.
 */
#include "app/Scenario.h"

#include <algorithm>

#include "core/state/GameData.h"
#include "engine/Runtime.h"
#include "engine/base/Random.h"
#include "engine/scene/Prefab.h"
#include "engine/storage/Preferences.h"
#include "services/ads/LocalConsent.h"

namespace zv::Scenario {

void StartServices() {
    // An existing GameData is the sign that the services run.
    if (GameData::gameData) return;
    LoadPrefab("core/Services")->Instantiate();
    Log::ThrowIfFatal();  // Broken content leaves no game state.
    GameData::gameData->toMainPannel = true;
}

void ContinueGame() {
    GameData& game = *GameData::gameData;
    if (const std::optional<GameDataForSaving> save = game.LoadDataFromLocal()) {
        game.SetLoadedData(*save);
    } else {
        game.SetDefault();
    }
}

void GivePlayer() {
    GameData& game = *GameData::gameData;
    game.SetDefault();
    game.nickname = "Tester";
    game.saveGameVersion = Application::Version();
    game.gameInitialSettings = {true, true, true, true, true, true, true, true, true};
    game.layoutNotification = game.localizationNotification = game.carNotification = game.inAppReviewOpen = true;
    // Copied after SetDefault, so both start equal to the new game's balances.
    game.cointemp = game.progress.Coins();
    game.diamondtemp = game.progress.Diamonds();
    Preferences::SetInt("LanguageSelected", 0);
    Runtime::Get<LocalConsent>().Answer(false);
    GiveCar(kStarterCar);
    game.SetLevelSpeeds();
}

CarPtr GiveCar(CarModel model) {
    GameData& game = *GameData::gameData;
    const auto slot = std::ranges::find(game.garageSpaces, nullptr);
    // Thrown before anything changes, so a full garage stays as it was.
    if (slot == game.garageSpaces.end()) throw std::runtime_error("the garage is full");
    *slot = game.stockCarCondition.Get(model)->Clone();
    (*slot)->CalculateAllSpecs();
    // The distance from the first slot is the index: a car parked in the third slot gives 2.
    game.selectedCar = static_cast<int>(slot - game.garageSpaces.begin());
    game.ownedSpace[game.selectedCar] = true;
    return *slot;
}

void FillGarage() {
    GameData& game = *GameData::gameData;
    game.purchased = game.collection;
    for (const CarModel model : Collection::Tuner) {
        // GiveCar takes the first gap, so it cannot find the garage full while the last slot is
        // empty.
        if (game.garageSpaces.back()) break;
        const CarPtr car = GiveCar(model);
        for (const CarParts kind : Car::AllParts) {
            const PartList& parts = game.collection.carData2.Get(model).GetAllOfType(kind);
            // Takes the last part of each list, as a clone, so the collection's own part is not
            // shared with the car.
            if (!parts.empty()) car->AddPart(parts.back()->Clone());
        }
        car->ChangeAllColour(FromHsv(Random::Value(), Random::Value(), 1));
        // GiveCar worked out the specs for the stock car; the parts added since call for it again.
        car->CalculateAllSpecs();
    }
}

}  // namespace zv::Scenario
