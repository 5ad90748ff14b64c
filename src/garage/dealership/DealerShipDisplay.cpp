/*
 * Shows the car on stage: its name, price, status bars and badges, and an icon for each parking
 * slot. The carousel calls `ShowDetails` when a car is staged and `SetState` when the section
 * changes, and both end up in `SetTexts`, which picks the price from `state`. The prices and the
 * discount come from the trade methods, so the label agrees with what a purchase or sale will use.
 */
#include "core/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "garage/CarStatusBars.h"
#include "garage/dealership/DealerShip.h"
#include "garage/dealership/Trade.h"

namespace zv {
namespace {

constexpr Color kTooDear{1, 0, 0, 1}, kNotForSale{1, 235 / 255.0f, 4 / 255.0f, 1};
constexpr float kPriceX = -28, kStruckPriceY = 20, kStruckPriceScale = 0.8f;
constexpr float kNoBlueprintAlpha = 0.6f;

// The latest additions to the stock are marked for three days after the date that an update or a first look set.
bool IsNewModel(CarModel model) {
    constexpr char kDateKey[] = "LastSavedDate";
    constexpr double kNewForSeconds = 3 * 24 * 3600;
    if (!Preferences::HasKey(kDateKey)) {
        Preferences::SetString(kDateKey, WallClock::ToText(WallClock::Now()));
        Preferences::Save();
    }
    // A date that cannot be read leaves `since` empty, and then no model counts as new.
    const auto since = WallClock::FromText(Preferences::GetString(kDateKey));
    const bool isLatest = model == CarModel::BMW_M3_E46 || model == CarModel::BMW_M4 || model == CarModel::BMW_M2;
    return isLatest && since && WallClock::SecondsSince(*since) < kNewForSeconds;
}

}  // namespace

void DealerDisplay::CarCell::Bind(Binder& bind) {
    bind.Field("carImagerend", carImagerend);
    bind.Field("lck", lck);
    bind.Field("equipedColor", equipedColor);
    bind.Field("unequipedColor", unequipedColor);
    bind.Field("lockedColor", lockedColor);
}

void DealerDisplay::CarCell::Show(bool locked, Color color) const {
    lck->SetActive(locked);
    for (const Ref<Graphic>& image : carImagerend) image->SetColor(color);
}

void DealerDisplay::BindDisplay(Binder& bind) {
    bind.Field("carName", carName);
    bind.Field("price", price);
    bind.Field("discountPrice", discountPrice);
    bind.Field("priceStrike", priceStrike);
    bind.Field("purchaseImage", purchaseImage);
    bind.Field("purchaseDetails", purchaseDetails);
    bind.Field("sellDetails", sellDetails);
    bind.Field("vtmLogoImage", vtmLogoImage);
    bind.Field("bluePrintBadge", bluePrintBadge);
    bind.Field("bluePrintBadgeNotification", bluePrintBadgeNotification);
    bind.Field("newCarNotification", newCarNotification);
    bind.Field("carStatusBars", carStatusBars);
    bind.Field("carCells", carCells);
}

void DealerShip::SetState(DealerShipStage stage) {
    // Stored first, because `SetTexts` reads it to choose between the purchase and the sale price.
    state = stage;
    purchaseDetails->SetActive(state == DealerShipStage::Purchase);
    sellDetails->SetActive(state == DealerShipStage::Sell);
    SetTexts();
}

void DealerShip::SetTexts() {
    const Car& car = *StagedCar();
    const bool buying = state == DealerShipStage::Purchase, forSale = !Trade::IsBlueprintCar(car.type);
    // When selling, the label shows the sale value; when buying, the full price, or dashes for a
    // car that is built from a blueprint.
    price->SetText(!buying ? std::to_string(SaleValue(car)) : forSale ? std::to_string(car.price) : "---");

    // With the discount, a price of 5000 stays on the main label, struck through, smaller and
    // raised, and 4500 appears on the second label.
    const bool discounted = buying && forSale && DiscountApplies();
    discountPrice->SetText(std::to_string(PurchasePrice(car)));
    discountPrice->GetNode().SetActive(discounted);
    priceStrike->SetActive(discounted);
    // Both branches write position and scale, since the same label serves the next car, which may
    // have no discount.
    price->GetNode().SetLocalPosition({kPriceX, discounted ? kStruckPriceY : 0, 0});
    price->GetNode().SetLocalScale(Vec3(discounted ? kStruckPriceScale : 1));

    // Compares with the discounted price, and an exact match is enough, just as in
    // `PurchaseBTNClicked`.
    const bool affordable = GameData::gameData->progress.Diamonds() >= PurchasePrice(car);
    purchaseImage->SetColor(!forSale ? kNotForSale : affordable ? Color::white : kTooDear);
}

// Also called after a car is named, so that the new name shows without staging the car again.
void DealerShip::ShowDetails() {
    Car& car = *StagedCar();
    carName->SetPlainText(car.carName);
    carStatusBars->SetUpgradedValues(car);
    carStatusBars->SetUpgradingValues(car);
    SetTexts();

    vtmLogoImage->SetActive(Trade::IsBlueprintCar(car.type));
    // Full strength marks a model that a blueprint can turn into another one; for other models the
    // badge fades.
    bluePrintBadge->SetColor(Color::white.WithAlpha(Trade::IsPlaceholder(car.type) ? 1 : kNoBlueprintAlpha));
    bluePrintBadgeNotification->SetActive(Trade::IsPlaceholder(car.type));
    newCarNotification->SetActive(IsNewModel(car.type));
}

void DealerShip::UpdateCarSlots() {
    const GameData& game = *GameData::gameData;
    for (std::size_t slot = 0; slot < carCells.size(); ++slot) {
        // A parked car decides first, so its cell never shows as locked, whatever `ownedSpace`
        // says. There must be no more cells than garage spaces.
        if (game.garageSpaces.at(slot)) {
            carCells[slot].Equiped();
        } else if (game.ownedSpace[slot]) {
            carCells[slot].NotEquipedd();
        } else {
            carCells[slot].Locked();
        }
    }
}

}  // namespace zv
