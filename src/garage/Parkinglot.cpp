/*
 * Runs the parking lots, one page of slots at a time. A page turn closes the curtain, waits, then
 * shows the new page and rebuilds its slots from `GameData`, which holds the cars, the owned slots
 * and the selection. Tapping a car selects it and moves the mark from the old car to the new with
 * a short overlap. Slot purchases and renaming pay first, then change the game data and save it.
 */
#include "garage/Parkinglot.h"

#include <algorithm>

#include "cars/CarFactory.h"
#include "cars/CarManagement.h"
#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/Notices.h"
#include "core/state/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/TextInput.h"
#include "garage/Garage.h"
#include "online/ads/AdDialogBox.h"

namespace zv {
namespace {

constexpr int kCoinsPerOwnedSlot = 2500;
constexpr int kRenameDiamonds = 2;
constexpr int kShortestName = 3;
constexpr float kPageTurnSeconds = 0.5f;  // The curtain has closed by then.
constexpr float kUnmarkSeconds = 0.2f;
constexpr char kTurnCall[] = "TurnPage", kUnmarkCall[] = "Unmark";

}  // namespace

void Parkinglot::Bind(Binder& bind) {
    bind.Field("carTransforms", carTransforms);
    bind.Field("pages", pages);
    bind.Field("leftButton", leftButton);
    bind.Field("rightButton", rightButton);
    bind.Field("pagesText", pagesText);
    bind.Field("swipeArea", swipeArea);
    bind.Field("extraSlotMenu", extraSlotMenu);
    bind.Field("haveSlotText", haveSlotText);
    bind.Field("amountText", amountText);
    bind.Field("renameMenu", renameMenu);
    bind.Field("carName", carName);
    bind.Field("nameChangeInputField", nameChangeInputField);
    bind.Field("noCoinAdAnimator", noCoinAdAnimator);
    bind.Action("Tap", this, &Parkinglot::Tap);
    bind.Action("NextPage", this, &Parkinglot::NextPage);
    bind.Action("PrevPage", this, &Parkinglot::PrevPage);
    bind.Action("ExtraCarSlot", this, &Parkinglot::ExtraCarSlot);
    bind.Action("BuyCarSlot", this, &Parkinglot::BuyCarSlot);
    bind.Action("NoCoinWatchAd", this, &Parkinglot::NoCoinWatchAd);
    bind.Action("CloseNoCoinWatchAd", this, &Parkinglot::CloseNoCoinWatchAd);
    bind.Action("RenameCarMenuOpen", this, &Parkinglot::RenameCarMenuOpen);
    bind.Action("ChangeName", this, &Parkinglot::ChangeName);
    bind.Action("BackButton", this, &Parkinglot::BackButton);
}

void Parkinglot::Slot::Bind(Binder& bind) {
    bind.Field("parked", parked);
    bind.Field("carPosition", carPosition);
    bind.Field("nameLabel", nameLabel);
    bind.Field("vacant", vacant);
    bind.Field("lock", lock);
    bind.Field("impoundMarker", impoundMarker);
}

void Parkinglot::Awake() {
    CarFactory::CarReleased.Add(this, [this] {
        // A hidden parking lot can ignore the release, since `OnEnable` redraws the page anyway.
        if (IsActiveAndEnabled()) SetParkingLot();
    });
    // A drag, unlike a touch, begins only beyond the jitter of a tap.
    swipeArea->DragEnded.Add(this, [this](const Pointer& pointer) {
        const Vec2 travel = pointer.position - pointer.startPosition;
        // Mostly vertical drags are ignored. Dragging to the left has a negative x and brings the
        // next page.
        if (MainAxis(travel) == kHorizontal) TurnPage(travel.x < 0 ? 1 : -1);
    });
}

void Parkinglot::OnEnable() {
    Instance = this;
    ShowPage();
}

void Parkinglot::TurnPage(int step) {
    const int target = page + step;
    // Turns past either end are dropped, and so is any turn asked for while another is waiting, so
    // quick taps do not add up.
    if (target < 0 || target >= kPages || IsInvoking(kTurnCall)) return;
    if (selectedCarAnimator) selectedCarAnimator->SetTrigger("deselectcar");
    LoadingAndUnloading::instance->Unload(true);
    // The page changes only after the delay, so until then `page` still names the lot on screen.
    Invoke(kTurnCall, kPageTurnSeconds, [this, target] {
        page = target;
        ShowPage();
    });
}

void Parkinglot::ShowPage() {
    for (int i = 0; i < kPages; ++i) pages[i]->SetActive(i == page);
    leftButton->SetActive(page > 0);
    rightButton->SetActive(page + 1 < kPages);
    pagesText->SetText(Locale::Format("parking.lot", page + 1));
    selectedCarAnimator = nullptr;  // A hidden animator has lost its mark.
    SetParkingLot();
}

// Each model is a large picture, so only the lot on show has its cars built.
void Parkinglot::SetParkingLot() {
    for (int i = 0; i < kSlotsPerPage; ++i) ShowSlot(page * kSlotsPerPage + i);
    const GameData& game = *GameData::gameData;
    if (!game.SelectedCar()) return;
    // Restores the mark without touching the selection. Refreshing the lot leaves a mark that is
    // already in place alone.
    SelectACarUIOnly(carTransforms[game.selectedCar].parked->Get<Animator>(), game.selectedCar);
}

// Exactly one of the car, the vacant sign and the lock is shown. A car hides the lock even if its
// slot is not owned.
void Parkinglot::ShowSlot(int slot) {
    const GameData& game = *GameData::gameData;
    const Slot& view = carTransforms[slot];
    const CarPtr car = game.garageSpaces[slot];
    view.parked->SetActive(car != nullptr);
    view.vacant->SetActive(!car && game.ownedSpace[slot]);
    view.lock->SetActive(!car && !game.ownedSpace[slot]);
    view.impoundMarker->SetActive(car && car->isImpounded);
    // Done before the early return, so a slot whose car is gone loses its model, and a rebuilt
    // slot does not hold two.
    Garage::DestroyChildrenInParent(*view.carPosition);
    if (!car) return;

    view.nameLabel->SetPlainText(car->carName);
    // Layers run backwards along the page. With six slots to a page, slot 6 is first on the second
    // lot and gets "car6", and slot 11 is last and gets "car1".
    const std::string layer = fmt::format("car{}", kSlotsPerPage - slot % kSlotsPerPage);
    Garage::Instance->BuildCarInPos(*view.carPosition, car).Get<CarManagement>()->ChangeSortingLayer(layer);
}

void Parkinglot::Tap(int slot) {
    // An impounded car shows its fine and cannot be selected here. The slot must hold a car; the
    // button sits on `parked`, which is hidden otherwise.
    if (GameData::gameData->garageSpaces.at(slot)->isImpounded) return Garage::Instance->ShowFine(slot);
    SelectACar(carTransforms[slot].parked->Get<Animator>(), slot);
    GameData::gameData->SaveData();
}

void Parkinglot::SelectACar(Ref<Animator> animator, int slot) {
    // Set before the animator is checked, so the choice counts even when it cannot be marked.
    GameData::gameData->selectedCar = slot;
    if (!animator) return Log::Warn("[Parkinglot] SelectACar: animator is null for slot {}", slot);
    Mark(animator);
}

void Parkinglot::SelectACarUIOnly(Ref<Animator> animator, int slot) {
    if (!animator) return Log::Warn("[Parkinglot] SelectACarUIOnly: animator is null for slot {}", slot);
    if (animator != selectedCarAnimator) Mark(animator);
}

// The old car keeps its mark for 0.2 seconds. On quick taps from A to B to C, the tap on C unmarks
// A at once, and B becomes the previous car with a fresh delay.
void Parkinglot::Mark(const Ref<Animator>& animator) {
    if (animator != selectedCarAnimator) {
        UnmarkPrevious();
        previousCarAnimator = std::exchange(selectedCarAnimator, animator);
        Invoke(kUnmarkCall, kUnmarkSeconds, [this] { UnmarkPrevious(); });
    }
    // On a quick return from B to A, `UnmarkPrevious` has just told A to deselect. Without this
    // reset that trigger could still fire after the new selection.
    animator->ResetTrigger("deselectcar");
    animator->SetTrigger("selectcar");
}

void Parkinglot::UnmarkPrevious() {
    // Called early as well as by the timer, so the pending call is dropped; it would otherwise cut
    // short the overlap of the next car.
    CancelInvoke(kUnmarkCall);
    if (const Ref<Animator> previous = std::exchange(previousCarAnimator, {})) {
        previous->ResetTrigger("selectcar");
        previous->SetTrigger("deselectcar");
    }
}

int Parkinglot::CountSlots() {
    return int(std::ranges::count(GameData::gameData->ownedSpace, true));
}

int Parkinglot::SlotPrice() {
    // Grows with each slot: with three owned the next costs 7500 coins, with four 10000.
    return CountSlots() * kCoinsPerOwnedSlot;
}

void Parkinglot::ExtraCarSlot() {
    renameMenu->SetActive(false);
    if (CountSlots() == GameData::kGarageSlots) {
        haveSlotText->SetKey("parking.have-all");
        Notices::Show("what", "parking.own-all", Notices::kLongSeconds);
        return;
    }
    haveSlotText->SetText(Locale::Format("parking.owned", CountSlots()));
    amountText->SetText(std::to_string(SlotPrice()));
    extraSlotMenu->SetActive(true);
}

void Parkinglot::BuyCarSlot() {
    GameData& game = *GameData::gameData;
    const auto next = std::ranges::find(game.ownedSpace, false);
    // The menu must still be open, and it closes before payment, so a second tap on the button
    // buys nothing.
    if (next == game.ownedSpace.end() || !extraSlotMenu->ActiveSelf()) return;
    extraSlotMenu->SetActive(false);
    // The price is taken while the slot is still unowned; marking it first would charge for one
    // slot more.
    if (!game.progress.SpendCoins(SlotPrice())) return noCoinAdAnimator->SetBool("open", true);
    *next = true;
    SetParkingLot();
    game.SaveData();
}

void Parkinglot::NoCoinWatchAd() {
    // If no ad can be started the box closes at once; otherwise it stays open until the reward or
    // the player closes it.
    if (!AdDialogBox::adDialogBox->TryRewardedAd(AdDialogBox::AdRewards::ParkingLotNoCoinWatchAd)) CloseNoCoinWatchAd();
}

void Parkinglot::CloseNoCoinWatchAd() {
    noCoinAdAnimator->SetBool("open", false);
}

void Parkinglot::AdReward() {
    // Gives the coins for one slot at the current price but does not buy it; the player has to
    // open the menu again.
    GameData::gameData->GiveMoney(SlotPrice(), 0);
    CloseNoCoinWatchAd();
}

void Parkinglot::RenameCarMenuOpen() {
    // Needs a selected car. Names are typed by the player, so they are shown as plain text.
    carName->SetPlainText("(" + GameData::gameData->SelectedCar()->carName + ")");
    nameChangeInputField->SetText("");
    extraSlotMenu->SetActive(false);
    renameMenu->SetActive(true);
    nameChangeInputField->Focus();
}

void Parkinglot::ChangeName() {
    GameData& game = *GameData::gameData;
    const std::string name(Trim(nameChangeInputField->Text()));
    // Checked before payment, so a name that is too short costs nothing. Spaces at the ends do not
    // count: " ab " has two characters and is refused.
    if (!renameMenu->ActiveSelf() || CharCount(name) < kShortestName) return;
    if (!game.progress.SpendDiamonds(kRenameDiamonds)) return;
    game.SelectedCar()->carName = name;
    carTransforms[game.selectedCar].nameLabel->SetPlainText(name);
    renameMenu->SetActive(false);
    game.SaveData();
}

void Parkinglot::BackButton() {
    extraSlotMenu->SetActive(false);
    renameMenu->SetActive(false);
}

}  // namespace zv
