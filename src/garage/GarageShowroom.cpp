// Operations for developers: several cars side by side, placeholder cars and free money. No scene offers them.
#include "cars/CarManagement.h"
#include "core/Extension.h"
#include "core/state/GameData.h"
#include "garage/Garage.h"

namespace zv {

void GarageShowroom::GarageLots::Select() const {
    selected->SetActive(true);
}

void GarageShowroom::GarageLots::Deselect() const {
    selected->SetActive(false);
}

void Garage::DisplayInGarage() {
    const GameData& game = *GameData::gameData;
    for (int slot = 0; slot < std::ssize(lots); ++slot) {
        const GarageLots& lot = lots[slot];
        const CarPtr parked = game.garageSpaces.at(slot);
        DestroyChildrenInParent(*lot.position);
        lot.defaultButton->SetActive(parked != nullptr);
        if (!parked) continue;
        if (slot == game.selectedCar) SelectCar(slot);
        BuildCarInPos(*lot.position, parked).Get<CarManagement>()->ChangeSortingLayer(game.carSortingLayers.at(slot));
    }
}

void Garage::SelectCar(int slot) {
    for (const GarageLots& lot : lots) lot.Deselect();
    if (slot < std::ssize(lots)) lots.at(slot).Select();
    GameData::gameData->selectedCar = slot;
    GameData::gameData->SaveData();
    ShowSelectedCar();
}

void Garage::CreateNewCar() {
    const GameData& game = *GameData::gameData;
    const int empty = Extension::findIndex(game.garageSpaces, nullptr);
    selectedEmptySpace = empty >= 0 ? empty : game.selectedCar;
}

void Garage::CreateDummyCar(CarModel type) {
    GameData& game = *GameData::gameData;
    // A stock car has the first of every part, and with its gears and suspension it can be rated and saved.
    const CarPtr dummy = game.stockCarCondition.Get(type)->Clone();
    dummy->SetBasic();
    game.garageSpaces.at(selectedEmptySpace) = dummy;
    DisplayInGarage();
}

void Garage::GiveCoin(int amount) {
    GameData::gameData->GiveMoney(amount, 0);
    GameData::gameData->SaveData();
}

void Garage::GiveDiamond(int amount) {
    GameData::gameData->GiveMoney(0, amount);
    GameData::gameData->SaveData();
}

}  // namespace zv
