/*
 * Carries out purchases, sales and the buying of parking slots. A button method checks the car on
 * stage, stores it in `offered` and opens a dialog; the confirmation takes it out of there, so it
 * trades the car that the dialog named, whatever the carousel shows by then. Each completed deal
 * changes the garage and the money first, then saves. The garage is kept packed from the front,
 * and naming a new car relies on that.
 */
#include "core/shell/Notices.h"
#include "core/shell/SceneLoader.h"
#include "core/state/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "frontend/menu/MainMenu.h"
#include "garage/EngineRepairManager.h"
#include "garage/Parkinglot.h"
#include "garage/dealership/DealerShip.h"
#include "garage/dealership/Trade.h"
#include "race/police/PayoutPanelController.h"

namespace zv {
namespace {

void Open(Animator& dialog) {
    dialog.GetNode().SetActive(true);
    dialog.SetTrigger("open");
}

// The slot that holds this very car, or -1.
int SlotOf(const CarPtr& car) {
    // Compares pointers, so a stock car does not match an owned one of the same model. Null is
    // ruled out below, because it would otherwise match the first empty space.
    const auto& cars = GameData::gameData->garageSpaces;
    const auto found = std::ranges::find(cars, car);
    return !car || found == cars.end() ? -1 : int(found - cars.begin());
}

}  // namespace

void DealerTrade::BindTrade(Binder& bind) {
    bind.Field("differenceInPurchaseAndSell", differenceInPurchaseAndSell);
    bind.Field("buyDialogBoxAnim", buyDialogBoxAnim);
    bind.Field("sellDialogBoxAnim", sellDialogBoxAnim);
    bind.Field("openCarStrgDialogBox", openCarStrgDialogBox);
    bind.Field("nameYourCarAnim", nameYourCarAnim);
    bind.Field("nameYourCarINpf", nameYourCarINpf);
    bind.Field("priceText", priceText);
    bind.Field("offerNames", offerNames);
    bind.Field("offerPrices", offerPrices);
    bind.Field("payOutPanel", payOutPanel);
    bind.Field("buyBPPurchasePopUp", buyBPPurchasePopUp);
}

int DealerShip::CountSlots() {
    return Parkinglot::CountSlots();
}

int DealerShip::numofownedCars() {
    return int(
        std::ranges::count_if(GameData::gameData->garageSpaces, [](const CarPtr& car) { return car != nullptr; }));
}

// Holds until `Purchase` sets `discountGiven`, so one purchase gets the lower price.
bool DealerShip::DiscountApplies() {
    const GameData& game = *GameData::gameData;
    return !game.discountGiven && game.rivals_2.at(1)->haveBeaten;
}

int DealerShip::PurchasePrice(const Car& car) {
    // The tenth is rounded down before it is taken off: 4999 becomes 4999 - 499 = 4500.
    return DiscountApplies() ? Trade::Discounted(car.price) : car.price;
}

int DealerShip::SaleValue(const Car& car) const {
    // Based on the full price, even for a car bought at a discount, and cut to a whole number: at
    // a share of 0.75, 2501 gives 1875.
    return TruncToInt(differenceInPurchaseAndSell * float(car.price));
}

void DealerShip::Offer(Animator& dialog, int diamonds) {
    offered = StagedCar();
    for (const Ref<Label>& label : offerNames) label->SetPlainText(offered->carName);
    for (const Ref<Label>& label : offerPrices) label->SetText(std::to_string(diamonds));
    Open(dialog);
}

void DealerShip::PurchaseBTNClicked() {
    // Stops first, so that the checks below and the offer concern one car that no longer changes.
    StopWalk();
    // Emptied before the checks, so that a refusal leaves it null; the tutorial tells by this
    // whether the dialog opened.
    offered = nullptr;
    const Car& car = *StagedCar();
    if (StagedCarIsOwned()) return;  // A walk was still passing it; the buttons have switched now.
    if (Trade::IsBlueprintCar(car.type)) return Notices::Warn("dealer.build-it");
    if (numofEmptySpaces() <= 0) {
        Notices::Warn("dealer.no-space");
        // A slot is offered while there are still some to buy; `BuyCarSlot` then comes back to
        // this method.
        if (CountSlots() < PlayerGarage::kGarageSlots) DialogBoxPopUpCarSlot();
        return;
    }
    if (GameData::gameData->progress.Diamonds() < PurchasePrice(car)) return Notices::Warn("dealer.no-diamonds");
    Offer(*buyDialogBoxAnim, PurchasePrice(car));
}

void DealerShip::Purchase() {
    GameData& game = *GameData::gameData;
    const CarPtr stock = std::exchange(offered, nullptr);
    // The conditions are tested again, since this runs later than the button that opened the
    // dialog.
    if (!stock || numofEmptySpaces() <= 0 || game.progress.Diamonds() < PurchasePrice(*stock)) return;

    // The whole deal is done before the experience, since a level-up saves.
    const CarPtr car = stock->Clone();
    // The garage receives a clone, so its health and name can change without touching the stock's
    // entry.
    car->engineHealth = Car::kFullHealth;
    *(tutorialOn ? game.garageSpaces.begin() : std::ranges::find(game.garageSpaces, nullptr)) = car;
    game.progress.SetDiamonds(game.progress.Diamonds() - PurchasePrice(*stock));
    // Must follow the payment: `PurchasePrice` asks `DiscountApplies` again, and with the flag
    // already set it would charge the full price.
    if (DiscountApplies()) game.discountGiven = true;
    if (tutorialOn) {
        game.gameInitialSettings.dealerShipTutorialPlayed = true;
        game.selectedCar = 0;
    }
    game.progress.IncreaseXP(float(car->xpPoint));
    MainMenu::PayLevelUpNow();
    if (tutorialOn) game.SetLevelSpeeds();
    game.SaveData();

    Open(*nameYourCarAnim);
    nameYourCarINpf->SetText(car->carName.empty() ? Locale::Text("dealer.type-a-name") : car->carName);
    Restock(true);
}

void DealerShip::SetYourCarName() {
    if (nameYourCarINpf->Text().empty()) return Notices::Warn("dealer.name-something");
    GameData& game = *GameData::gameData;
    nameYourCarAnim->SetTrigger("close");
    // The newest car is the last one, because a purchase fills the first gap and sales leave none:
    // with 3 cars parked it lands in space 3, and the count is then 4. A gap between the cars
    // would name the wrong one.
    Car& newest = *game.garageSpaces.at(numofownedCars() - 1);
    newest.carName = nameYourCarINpf->Text();
    game.SaveData();
    ShowDetails();

    const CarBlueprintEntry* entry =
        FindBlueprintEntry(Trade::FindMagazine(newest.type, &Trade::Blueprint::placeholder));
    // Goes on to the garage just for a model whose blueprint the player already has; for others
    // the dealership stays open.
    if (!entry || !entry->blueprintAcquired) return;
    game.goToGarage = true;
    LoadScene(SceneNames::kGarage);
}

void DealerShip::DialogBoxPopUpCarSlot() {
    // Kept in `amount`, so `BuyCarSlot` charges the sum that the dialog showed.
    amount = Parkinglot::SlotPrice();
    priceText->SetText(Locale::Text("dealer.coins") + std::to_string(amount));
    Open(*openCarStrgDialogBox);
}

void DealerShip::BuyCarSlot() {
    GameData& game = *GameData::gameData;
    openCarStrgDialogBox->SetTrigger("close");
    // With room to spare, this is the second tap of a double one.
    if (CountSlots() >= PlayerGarage::kGarageSlots || numofEmptySpaces() > 0 || game.progress.Coins() < amount) return;
    // The count serves as the index of the next slot: with 4 bought, 0 to 3, it sets 4. This needs
    // the bought slots to run from the front without gaps.
    game.ownedSpace[CountSlots()] = true;
    game.progress.SetCoins(game.progress.Coins() - amount);
    game.SaveData();
    UpdateCarSlots();
    // Resumes the purchase that had failed for want of space.
    PurchaseBTNClicked();
}

void DealerShip::SellBTNClicked() {
    StopWalk();
    const Car& car = *StagedCar();
    const int slot = SlotOf(StagedCar());
    // A stock car has no slot and cannot be sold.
    if (slot < 0) return;
    if (car.isImpounded) return PayoutPanelController::DemandFine(*payOutPanel, slot);
    if (Trade::IsPrizeCar(car.type)) return Notices::Warn("dealer.not-this-car");
    if (!Notices::RequireIdle(car)) return;
    // The last car stays, so a sale never empties the garage.
    if (numofownedCars() < 2) return Notices::Warn("dealer.not-every-car");
    Offer(*sellDialogBoxAnim, SaleValue(car));
}

void DealerShip::SellCar() {
    GameData& game = *GameData::gameData;
    const CarPtr car = std::exchange(offered, nullptr);
    // A second confirmation finds `offered` empty, gets -1 and stops here.
    if (SlotOf(car) < 0) return;

    // The car goes before the experience comes, since a level-up saves.
    Trade::RemoveAndPack(game, SlotOf(car));
    // Comes after the packing, which has moved the cars behind the sold one forward by a space.
    EngineRepairManager::FollowCars();
    // The reward pop-up would take a level that is still to be paid for its own, and clear it.
    const bool levelIsDue = std::exchange(game.levelUpped, false);
    game.GiveMoney(0, SaleValue(*car));
    // Put back before the experience is added, so that it cannot overwrite what the sale's own
    // experience sets.
    game.levelUpped = levelIsDue;
    game.progress.IncreaseXP(Trade::kExperienceShareOfSale * float(car->xpPoint));
    MainMenu::PayLevelUpNow();
    game.SaveData();
    Restock(true);
}

}  // namespace zv
