/*
 * Keeps the garage scene in step with one car. Two slots matter: carIngarage is the car on show,
 * and the game's selectedCar is the player's choice; they part when an impounded car is viewed.
 * Whatever changes the shown slot calls Initialize, which settles on an occupied slot, recomputes
 * the car, clones it as the preview selectedCarTemp and refreshes the readouts. Start lets a
 * pending impound pick the slot before the first Initialize, and a blueprint's placeholder may
 * replace it afterwards.
 */
#include "garage/Garage.h"

#include "cars/CarFactory.h"
#include "cars/CarManagement.h"
#include "core/AudioManager.h"
#include "core/shell/Notices.h"
#include "core/state/GameData.h"
#include "engine/input/Input.h"
#include "engine/scene/Prefab.h"
#include "garage/dealership/DealerShip.h"
#include "garage/dealership/Trade.h"
#include "garage/shop/WebPage.h"
#include "race/PayoutStates.h"

namespace zv {
namespace {

constexpr char kRevertToStockKey[] = "k";
constexpr char kStandLayer[] = "car1";

bool IsSlot(int slot) {
    return slot >= 0 && slot < GameData::kGarageSlots;
}

// Null for a slot out of range as well as for an empty one, so callers may step past either end
// without a check of their own.
CarPtr CarIn(int slot) {
    return IsSlot(slot) ? GameData::gameData->garageSpaces[slot] : nullptr;
}

// The first slot whose car passes the test; -1 when there is none.
template <class Test>
int FindSlot(Test test) {
    for (int slot = 0; slot < GameData::kGarageSlots; ++slot) {
        if (const CarPtr car = CarIn(slot); car && test(*car)) return slot;
    }
    return -1;
}

}  // namespace

void Garage::Awake() {
    GameData::gameData->currentScene = GameScene::Garage;
    CarFactory::CarReleased.Add(this, &Garage::ShowSelectedCar);
    CarFactory::CarReleased.Add(this, [this] { StartTask(DelayedPoliceTutorial()); });
}

void Garage::Start() {
    GameData& game = *GameData::gameData;
    // Has to run before Initialize, which would otherwise begin with the selected car and not the
    // impounded one.
    TakeOverImpound();
    if (!std::exchange(game.gameInitialSettings.garageTutorialPlayed, true)) tutPopUp->SetActive(true);
    ChooseWorkshop();
    // Set before Initialize, and tested by services that refresh the garage only while there is
    // one.
    Instance = this;
    Initialize();

    if (game.isMultiplayer) {
        DisableObjects(disableLobby);
        EnableObjects(enableLobby);
    } else if (std::exchange(DealerShip::openCarStorage, false)) {
        // Reached only outside multiplayer; in multiplayer the request stays set, because the
        // exchange is not evaluated.
        DealershipOpenCarStorage();
    }
    if (game.goToGarage) ShowNamedPlaceholder();
}

void Garage::Update() {
    if (Input::KeyPressed(kRevertToStockKey) && !Input::IsEnteringText()) RevertToStockParts();
    if (selectedCarObj) ShowEngineHealth();  // It climbs during a repair.
}

void Garage::TakeOverImpound() {
    if (std::exchange(PayoutStates::CarIndexReset, false)) {
        carIngarage = PayoutStates::impoundedCarIndex;
        if (!IsSlot(carIngarage)) {
            Log::Warn("[Garage] Invalid impound index {}, fallback to selectedCar", carIngarage);
            carIngarage = GameData::gameData->selectedCar;
        }
        // Makes ChooseSlot keep the slot chosen here and not overwrite it with the selection.
        GarageInitialized = true;
    }
    if (PayoutStates::finePaidRestart) StartTask(DelayedPoliceTutorial());
}

// The player moves to the new workshop on meeting the second rival of the second series.
void Garage::ChooseWorkshop() {
    const bool moved = GameData::gameData->rivals_2.at(1)->storyPlayed.at(0);
    garageOld->SetActive(!moved);
    garageNew->SetActive(moved);
    PlayBG(moved ? "NewGarageMusic" : "garagesound", true, true);
}

// Continuing to a build from the magazine lands on the car that its blueprint is built on.
void Garage::ShowNamedPlaceholder() {
    const int magazine = GameData::gameData->selectedMagazine;
    const bool known = magazine >= 0 && magazine < std::ssize(Trade::kBlueprints);
    const CarModel placeholder = known ? Trade::kBlueprints[magazine].placeholder : CarModel::Polo;
    const int slot = FindSlot([placeholder](const Car& parked) { return parked.type == placeholder; });
    // With no such car parked, the selection stays and goToGarage remains set.
    if (slot < 0) return;
    GameData::gameData->selectedCar = slot;
    GameData::gameData->goToGarage = false;
    ShowSelectedCar();
}

// Drops whatever car was being viewed and returns to the selected one.
void Garage::ShowSelectedCar() {
    carIngarage = GameData::gameData->selectedCar;
    Initialize();
}

void Garage::Initialize() {
    if (!ChooseSlot()) return;
    const bool shopping = currentState == GarrageStates::WebPage;
    // Must be worked out before the next line replaces selectedCarObj, since it asks whether the
    // same car is still on show.
    const bool keepPreview = shopping && selectedCarObj == CarIn(carIngarage);
    selectedCarObj = CarIn(carIngarage);
    selectedCarObj->CalculateAllSpecs();
    FindRecords();
    if (keepPreview) {
        // The preview keeps the parts being tried on and takes over only the health, which a
        // finished repair may have changed.
        selectedCarTemp->engineHealth = selectedCarObj->engineHealth;
    } else {
        // Cloned after the specifications are recomputed, so car and preview start out equal.
        selectedCarTemp = selectedCarObj->Clone();
        Customize(*carCustomizeMinPos);
        // A car built under an open shop is shown there as opening the shop shows it.
        if (shopping) {
            webpage->DisplaySelectedType();
            webpage->FillDecalButtons();
        }
    }
    tuningDisabled = selectedCarObj->isImpounded;

    CarNameObject->SetActive(!shopping);
    if (shopping) ShowStats();
    ShowNamePlates();
    ShowCondition();
    ShowGift();
    ShowLobby();
    MarkFittedPart();
    UpdateBlueprintBadge();
    if (std::exchange(GameData::gameData->backFromDecal, false)) StartTask(WaitBackFromDecal());
}

// Leaves carIngarage on an occupied slot, or returns false when the garage is empty. The first
// call takes the selected slot; later ones keep the slot on show as long as it is valid.
bool Garage::ChooseSlot() {
    const int selected = GameData::gameData->selectedCar;
    if (!std::exchange(GarageInitialized, true)) {
        carIngarage = selected;
    } else if (!IsSlot(carIngarage)) {
        Log::Warn("[Garage] Invalid carIngarage: {}, fallback to selectedCar", carIngarage);
        carIngarage = selected;
    }
    if (CarIn(carIngarage)) return true;

    Log::Warn("[Garage] Car at index {} is NULL, searching fallback...", carIngarage);
    const int occupied = FindSlot([](const Car&) { return true; });
    if (occupied < 0) {
        Log::Error("[Garage] No cars available in garage!");
        return false;
    }
    carIngarage = occupied;
    // The selection moves only if its own slot holds no car; a valid choice survives a fallback of
    // the view.
    if (!CarIn(selected)) GameData::gameData->selectedCar = occupied;
    return true;
}

// Looked up by model, so two cars of the same type share these records. The pointers must be
// renewed whenever the shown car changes.
void Garage::FindRecords() {
    selectedCarData = &GameData::gameData->collection.carData2.Get(selectedCarObj->type);
    selectedCarPartOwnData = &GameData::gameData->purchased.carData2.Get(selectedCarObj->type);
}

void Garage::CarChangeButtons(int value) {
    GameData& game = *GameData::gameData;
    const int target = carIngarage + (value != 0 ? 1 : -1);
    // Past either end, or at an empty slot, nothing moves: from slot 0 a value of 0 gives target
    // -1 and no car. The game is saved all the same.
    if (const CarPtr next = CarIn(target)) {
        carIngarage = target;
        Initialize();
        // An impounded car is put on show but not selected, and this way out skips the save.
        if (next->isImpounded) return Notices::Warn("garage.cannot-select");
        game.selectedCar = target;
    }
    game.SaveData();
}

void Garage::SaveCar() {
    GameData::gameData->garageSpaces.at(carIngarage) = selectedCarObj;
    GameData::gameData->SaveData();
}

// Replaces the view and the pointer to it together. ShowOnStand reuses that pointer, so this must
// have run before it.
void Garage::Customize(Node& position) {
    DestroyChildrenInParent(position);
    garrageCarManagement = BuildCarInPos(position, selectedCarObj).Get<CarManagement>();
    garrageCarManagement->ChangeSortingLayer(kStandLayer);
}

Node& Garage::BuildCarInPos(Node& parent, CarPtr shown) const {
    Node& view = car->Instantiate(&parent);
    view.SetLocalPosition(Vec3(0));
    view.Get<CarManagement>()->ShowParked(std::move(shown));
    return view;
}

void Garage::ShowOnStand(CarPtr shown) {
    garrageCarManagement->ShowParked(std::move(shown));
}

void Garage::DestroyChildrenInParent(Node& parent) {
    // Walks over a copy of the list, because destroying a child may change the original during the
    // loop.
    for (Node* child : std::vector(parent.Children())) {
        if (child->tag == "Deleteable" || child->tag == "Car") child->Destroy();
    }
}

void Garage::ButtonClickSound() {
    PlayClip("ButtonCllick2");
}

void Garage::PaintSound() {
    PlayClip("PaintSound");
}

}  // namespace zv
