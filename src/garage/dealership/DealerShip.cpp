/*
 * Runs the dealership scene: it sets up touch tracking, picks the cars on offer and links
 * blueprint cars with the magazine in the menu. `Start` fills the list from the tutorial or the
 * normal stock, lets a visit from the magazine replace it, and only then displays it. Later
 * releases of cars refill the list through `Restock`. Blueprint lookups go from the staged car's
 * model to an index in `Trade::kBlueprints`, and from there to the player's entry in `GameData`.
 */
#include "garage/dealership/DealerShip.h"

#include "cars/CarFactory.h"
#include "cars/CarManagement.h"
#include "cars/InputActions.h"
#include "core/AudioManager.h"
#include "core/shell/GamePlayLog.h"
#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/Notices.h"
#include "core/shell/SceneLoader.h"
#include "core/state/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/locale/Locale.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scenes.h"
#include "garage/dealership/Trade.h"
#include "online/PlayerActivityReader.h"

namespace zv {
namespace {

constexpr std::array kTutorialCars{CarModel::Octavia, CarModel::Civic_EK7, CarModel::I20, CarModel::Polo,
                                   CarModel::Camaro};
constexpr std::array kTrackedTouchSlots{0, 2, 3};

}  // namespace

// Records one touch from contact to release, in screen and world coordinates. `position` is
// captured by reference, so the action must outlive these handlers.
void DealerTouchInput::Follow(InputAction& contact, const InputAction& position) {
    contact.started.Add(this, [this, &position] {
        startPos = position.ReadValue();
        startWorldPos = Camera::Main()->ScreenToWorld(startPos);
        active = true;
    });
    contact.canceled.Add(this, [this, &position] {
        endPos = position.ReadValue();
        if (Camera::Main()) endWorldPos = Camera::Main()->ScreenToWorld(endPos);  // Gone when the scene is left.
        // Measured only on release, so while `active` is true both distances still belong to the
        // previous touch.
        distance = glm::distance(startPos, endPos);
        distanceWorld = glm::distance(startWorldPos, endWorldPos);
        active = false;
    });
}

void DealerShip::Bind(Binder& bind) {
    BindCarousel(bind);
    BindDisplay(bind);
    BindTrade(bind);
    bind.Field("allButtons", allButtons);
    bind.Field("tutorialAdDialogBoxAnimator", tutorialAdDialogBoxAnimator);

    bind.Action("MoveRightAndLeft", this, &DealerShip::MoveRightAndLeft);
    bind.Action("SelectTuner", this, &DealerShip::SelectTuner);
    bind.Action("SelectMuscle", this, &DealerShip::SelectMuscle);
    bind.Action("SelectExotic", this, &DealerShip::SelectExotic);
    bind.Action("SellWindow", this, &DealerShip::SellWindow);
    bind.Action("PurchaseBTNClicked", this, &DealerShip::PurchaseBTNClicked);
    bind.Action("Purchase", this, &DealerShip::Purchase);
    bind.Action("SetYourCarName", this, &DealerShip::SetYourCarName);
    bind.Action("SellBTNClicked", this, &DealerShip::SellBTNClicked);
    bind.Action("SellCar", this, &DealerShip::SellCar);
    bind.Action("BuyCarSlot", this, &DealerShip::BuyCarSlot);
    bind.Action("BluePrintPopUp", this, &DealerShip::BluePrintPopUp);
    bind.Action("OpenBlueprintMagazine", this, &DealerShip::OpenBlueprintMagazine);
    bind.Action("LoadScene", this, &DealerShip::LoadScene);
    bind.Action("OpenCarStorageButton", this, &DealerShip::OpenCarStorageButton);
    bind.Action("ButtonClickSound", this, &DealerShip::ButtonClickSound);
}

void DealerShip::Start() {
    instance = this;
    GameData& game = *GameData::gameData;
    game.currentScene = GameScene::DelearShip;
    // Passes false so that a release during the visit does not ask for the index to be reset.
    CarFactory::CarReleased.Add(this, [this] { Restock(false); });

    inputActions = std::make_shared<InputActions>();
    inputActions->Enable();
    for (std::size_t i = 0; i < touchInputs.size(); ++i) {
        // Each tracker takes its slot from the table by its own index, so `touchInputs` must not
        // have more entries than `kTrackedTouchSlots`.
        const int slot = kTrackedTouchSlots[i];
        touchInputs[i].Follow(inputActions->Touch().TouchContact(slot), inputActions->Touch().TouchPostion(slot));
    }

    for (const Ref<CarManagement>& view : carManagements) view->ChangeSortingLayer("car3");
    currentPos = carParent->Position();

    tutorialOn = !game.gameInitialSettings.dealerShipTutorialPlayed;
    // The tutorial offers just its five models; an empty span is passed otherwise.
    FillSelectedCars(tutorialOn ? kTutorialCars : std::span<const CarModel>());
    if (tutorialOn) SetTutorial();
    // Comes after the normal fill, because it replaces the list with a single car, and before
    // `SetCars`, which displays the result.
    if (game.goToDealership) ShowMagazineCar();
    SetCars(true);
}

void DealerShip::OnDisable() {
    // The component can be disabled before `Start` has created the actions.
    if (inputActions) inputActions->Disable();
}

void DealerShip::ShowMagazineCar() {
    GameData& game = *GameData::gameData;
    // The index comes from the game data and is used on a fixed table, so it is checked first. An
    // index outside the table is logged and the list already filled stays.
    if (game.selectedMagazine >= 0 && game.selectedMagazine < std::ssize(Trade::kBlueprints)) {
        // A span of one element that points into the table itself, so nothing is copied here.
        FillSelectedCars({&Trade::kBlueprints[game.selectedMagazine].placeholder, 1});
        OpenBPPurhcasePopUp();
    } else {
        // The pattern is a translated text known only at run time, hence `fmt::runtime`.
        const std::string text = fmt::format(fmt::runtime(Locale::Text("dealer.no-entry")), game.selectedMagazine);
        GamePlayLog::instance->LogError("what", text, Notices::kShortSeconds);
    }
    // Cleared on both paths, so the next visit starts with the normal stock.
    game.goToDealership = false;
}

// The list is filled before it is displayed.
void DealerShip::Restock(bool resetIndex) {
    FillSelectedCars();
    SetCars(resetIndex);
}

// Matches on the finished car's model, not its placeholder. Returns null for a negative index or
// when the player has no such entry. The index must be below the table's size, and the pointer
// points into `carBlueprintEntries`, so it should not be kept across changes to that list.
const CarBlueprintEntry* DealerShip::FindBlueprintEntry(int magazine) {
    if (magazine < 0) return nullptr;
    const auto& entries = GameData::gameData->carBlueprintEntries;
    const auto found = std::ranges::find(entries, Trade::kBlueprints[magazine].built, &CarBlueprintEntry::carType);
    return found == entries.end() ? nullptr : &*found;
}

void DealerShip::BluePrintPopUp() {
    // Only a placeholder is looked up here; the finished blueprint car counts as having no
    // blueprint.
    const int magazine = Trade::FindMagazine(StagedCar()->type, &Trade::Blueprint::placeholder);
    if (magazine < 0) return Notices::Show("what", "dealer.blueprint-none");
    const CarBlueprintEntry* entry = FindBlueprintEntry(magazine);
    // A missing entry and an entry not yet acquired give the same message.
    Notices::Show("what",
                  entry && entry->blueprintAcquired ? "dealer.blueprint-available" : "dealer.blueprint-missing");
}

// Serves the blueprint car as well as its placeholder.
void DealerShip::OpenBlueprintMagazine() {
    // A model that is not found gives a negative index, so the larger of the two results is the
    // one that matched: -1 and 4 give 4. If neither matches, the result stays negative and
    // `FindBlueprintEntry` returns null.
    const int magazine = std::max(Trade::FindMagazine(StagedCar()->type, &Trade::Blueprint::placeholder),
                                  Trade::FindMagazine(StagedCar()->type, &Trade::Blueprint::built));
    const CarBlueprintEntry* entry = FindBlueprintEntry(magazine);
    if (!entry) return Notices::Show("Blueprint", "dealer.blueprint-no-entry");
    if (entry->blueprintAcquired) return Notices::Show("Blueprint", "dealer.blueprint-claimed");
    // Set before the scene changes, so the menu can read which magazine to open.
    GameData::gameData->goToLastPageMagazine = true;
    GameData::gameData->selectedMagazine = magazine;
    LoadScene(SceneNames::kMenu);
}

void DealerShip::OpenBPPurhcasePopUp() {
    if (const Node* portraits = Scenes::FindWithTag("TutObject")) portraits->Child(0).SetActive(true);
    buyBPPurchasePopUp->SetActive(true);
}

void DealerShip::LoadScene(const std::string& sceneName) {
    const CarPtr selected = GameData::gameData->SelectedCar();
    // Only the way to the menu requires the selected car to be idle; other scenes open regardless,
    // and without a selected car there is nothing to check.
    if (sceneName == SceneNames::kMenu && selected && !Notices::RequireIdle(*selected)) return;
    SceneLoader::ChangeScene(sceneName);
}

void DealerShip::OpenCarStorageButton() {
    // Raised before the garage scene is loaded, so the request is in place when the garage starts.
    openCarStorage = true;
    LoadingAndUnloading::instance->Unload();
    SceneLoader::Instance->LoadScene(SceneNames::kGarage);
    PlayerActivityReader::LogGarageVisited();
}

void DealerShip::ButtonClickSound() {
    PlayClip("ButtonCllick2");
}

}  // namespace zv
