// Trying, buying, fitting and removing the shown car's parts.
#include "cars/CarManagement.h"
#include "core/AudioManager.h"
#include "core/shell/Notices.h"
#include "core/state/GameData.h"
#include "engine/ui/Slider.h"
#include "garage/CarStatusBars.h"
#include "garage/Garage.h"
#include "garage/shop/WebPage.h"
#include "online/PlayerActivityReader.h"

namespace zv {
namespace {

// The kinds that RevertToStockParts resets. Body kinds are left out, so the car keeps its looks.
constexpr std::array kStockPerformanceKinds{CarParts::Brake,   CarParts::ECU,         CarParts::Engine,
                                            CarParts::Exhaust, CarParts::InterCooler, CarParts::Nos,
                                            CarParts::Pistons, CarParts::Suspension,  CarParts::Turbo};

}  // namespace

// Works on a copy, so the player's car is untouched. Each try starts again from selectedCarObj,
// which means previews do not add up.
void Garage::Try(const PartPtr& part) {
    selectedCarTemp = selectedCarObj->Clone();
    selectedCarTemp->AddPart(part->Clone());
    ShowOnStand(selectedCarTemp);
}

// Adds the activity log to Purchase. The shelf's BuyCarPart calls Purchase directly and so logs
// nothing here.
bool Garage::Buy(const PartPtr& part) {
    if (!Purchase(part)) return false;
    PlayerActivityReader::LogCarUpgraded();
    return true;
}

// The part goes to the model whose catalogue holds it, which need not be the shown one.
bool Garage::Purchase(const PartPtr& part) {
    GameData& game = *GameData::gameData;
    const CarModel model = game.collection.FindCarType(part);
    // Ownership is tested before the coins are spent, so buying a part twice costs nothing the
    // second time.
    if (game.purchased.DoHave(model, part)) return false;
    if (!game.progress.SpendCoins(part->Price())) {
        Notices::Warn("garage.too-few-coins", Notices::kLongSeconds);
        return false;
    }
    game.purchased.AddCarPart(model, part);
    game.SaveData();
    return true;
}

bool Garage::Equip(const PartPtr& part) {
    // Ownership is looked up under the shown car's model, so a part bought for another model is
    // refused.
    if (!GameData::gameData->purchased.DoHave(selectedCarObj->type, part)) return false;
    selectedCarObj->AddPart(part->Clone());
    ShowOnStand(selectedCarObj);
    SaveCar();
    PlayClip(kFittingClip);
    return true;
}

bool Garage::UnEquip(const PartPtr& part) {
    selectedCarObj->RemovePart(*part);
    ShowOnStand(selectedCarObj);
    PlayClip(kFittingClip);
    return true;
}

void Garage::RevertToStockParts() {
    if (tuningDisabled || !selectedCarObj) return;
    for (const CarParts kind : kStockPerformanceKinds) {
        const PartPtr stock = selectedCarData->PartAt(kind, 0);
        // Skips a kind that has no stock part for this model, and one whose stock part is already
        // fitted.
        if (!stock || selectedCarObj->DoHavePart(*stock)) continue;
        selectedCarObj->AddPart(stock->Clone());
        // The preview gets its own copy, so that it also shows the stock part and shares no part
        // object with the real car.
        selectedCarTemp->AddPart(stock->Clone());
    }
    SaveCar();
    Initialize();
    ShowOnStand(garrageCarManagement->car);  // An open shop goes on showing its preview.
    webpage->SetSelected();
}

void Garage::LightSliderValue() {
    garrageCarManagement->ChangeRimLight(lightSlider->GetValue());
}

// Compares the fitted car with the preview, so both must exist before this is called.
void Garage::ShowStats() {
    CarStatusBars& bars = *statusMenu->GetInChildren<CarStatusBars>();
    bars.SetUpgradedValues(*selectedCarObj);
    bars.SetUpgradingValues(*selectedCarTemp);
}

}  // namespace zv
