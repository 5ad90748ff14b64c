// How the garage starts a blueprint build on the car on the stand, and where it sends a player without the blueprint.
#include "core/shell/GamePlayLog.h"
#include "core/shell/Notices.h"
#include "core/shell/SceneLoader.h"
#include "core/state/GameData.h"
#include "engine/locale/Locale.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/CarBuilder.h"
#include "garage/Garage.h"
#include "garage/dealership/Trade.h"

namespace zv {
namespace {

// The badge's opacity while the shown car has no acquired blueprint to build from.
constexpr float kDimmedBadge = 0.6f;

// The magazine of the car's blueprint when the car is its placeholder; -1 otherwise.
int PlaceholderMagazine(const Car& car) {
    // The pointer to member selects which of a blueprint's models is compared with the car's type.
    return Trade::FindMagazine(car.type, &Trade::Blueprint::placeholder);
}

// Accepts the -1 of PlaceholderMagazine, so callers can chain the two and test only the resulting
// pointer. It can still be null for a valid magazine, when the builder has no entry for that
// model.
const CarBlueprintEntry* EntryFor(int magazine) {
    return magazine < 0 ? nullptr : CarBuilder::FindEntry(Trade::kBlueprints.at(magazine).built);
}

// Needs a real magazine: -1 is out of range for at(), so callers rule it out first.
std::string BlueprintName(int magazine) {
    return std::string(ToString(Trade::kBlueprints.at(magazine).built));
}

void Toast(const char* icon, const std::string& text, float seconds = Notices::kShortSeconds) {
    GamePlayLog::instance->LogError(icon, text, seconds);
}

}  // namespace

bool Garage::IsAnyCarBeingBuilt() {
    return CarBuilder::FindBuildingSlot() >= 0;
}

// The car on the stand counts only while it is also the selected one. With carIngarage at 3 and
// selectedCar at 1 the result is null, and no build is offered for the shown car.
const Car* Garage::BuildableCar() {
    if (!selectedCarObj || carIngarage != GameData::gameData->selectedCar) return nullptr;
    return selectedCarObj.get();
}

// A running build comes first and leads to its progress instead of a refusal. The later tests
// depend on their order: the magazine must be known before its name can be written, and the entry
// must exist before its flags are read.
void Garage::BluePrintPopUp() {
    if (IsAnyCarBeingBuilt()) return CarBuilder::instance->SimulateSliderFromGarage();
    const Car* car = BuildableCar();
    if (!car) return Toast("Blueprint", Locale::Text("blueprint.no-car"));
    const int magazine = PlaceholderMagazine(*car);
    if (magazine < 0) return ShowBlueprintMessage(Locale::Text("blueprint.not-linked"));
    const CarBlueprintEntry* entry = EntryFor(magazine);
    if (!entry) return Toast("Blueprint", Locale::Format("blueprint.no-entry", BlueprintName(magazine)));
    if (!entry->blueprintAcquired) return ShowBlueprintMessage(Locale::Format("blueprint.missing", BlueprintName(magazine)));
    if (entry->carBuilded) return Toast("Blueprint", Locale::Text("blueprint.built"));
    blueprintConfirmPopUp->SetActive(true);
}

void Garage::ShowBlueprintMessage(const std::string& text) {
    bluePrintPopUpText->SetPlainText(text);
    bluePrintPopUp->SetActive(true);
}

// Reaches the same confirmation with fewer distinct messages: no car, no linked blueprint and a
// blueprint not yet acquired all give the same toast. A running build is not tested here, but
// BuildBluePrintCar still refuses it.
void Garage::CheckBluePrintCar() {
    const Car* car = BuildableCar();
    const int magazine = car ? PlaceholderMagazine(*car) : -1;
    const CarBlueprintEntry* entry = EntryFor(magazine);
    if (!entry || !entry->blueprintAcquired) return Toast("what", Locale::Text("blueprint.none"));
    if (entry->carBuilded) return Toast("what", Locale::Text("blueprint.built"));
    blueprintConfirmPopUp->SetActive(true);
}

// The confirmation closes on the first tap, and a build that runs refuses another, so a second tap charges nothing.
void Garage::BuildBluePrintCar() {
    blueprintConfirmPopUp->SetActive(false);
    const Car* car = BuildableCar();
    const CarBlueprintEntry* entry = EntryFor(car ? PlaceholderMagazine(*car) : -1);
    // Tested again because the state may have changed since the confirmation opened. This return
    // is silent, whereas RequireIdle below tells the player its reason.
    if (IsAnyCarBeingBuilt() || !entry || !entry->blueprintAcquired || entry->carBuilded) return;
    if (!Notices::RequireIdle(*car)) return;

    GamePlayProgress& purse = GameData::gameData->progress;
    // Both balances are checked before either is reduced, so a player with enough coins but too
    // few diamonds loses nothing and is told which one is short.
    const bool coins = purse.Coins() >= CarBuilder::kCoinPrice, diamonds = purse.Diamonds() >= CarBuilder::kDiamondPrice;
    if (!coins || !diamonds) {
        const char* key = !coins && !diamonds ? "blueprint.short-both" : !coins ? "blueprint.short-coins"
                                                                                : "blueprint.short-diamonds";
        return Toast("what", Locale::Text(key), Notices::kLongSeconds);
    }
    purse.SetCoins(purse.Coins() - CarBuilder::kCoinPrice);
    purse.SetDiamonds(purse.Diamonds() - CarBuilder::kDiamondPrice);
    CarBuilder::instance->StartBuildProcess();  // It saves, once the car's mark is on disk.
    Initialize();
}

// Without the blueprint the player is sent to the magazine's page that holds it, as the dealership does.
void Garage::OpenBlueprintMagazine() {
    GameData& game = *GameData::gameData;
    const int magazine = selectedCarObj ? PlaceholderMagazine(*selectedCarObj) : -1;
    const CarBlueprintEntry* entry = EntryFor(magazine);
    if (entry && entry->blueprintAcquired) return Toast("what", Locale::Text("blueprint.claimed"));
    // A car without a linked blueprint leaves the earlier selectedMagazine in place, and the menu
    // still opens.
    if (magazine >= 0) game.selectedMagazine = magazine;
    game.goToLastPageMagazine = true;
    LoadScene(SceneNames::kMenu);
}

void Garage::UpdateBlueprintBadge() {
    const GameData& game = *GameData::gameData;
    // Leaves the badge and its button as they were in multiplayer or with no car shown.
    if (game.isMultiplayer || !selectedCarObj) return;
    const CarBlueprintEntry* entry = EntryFor(PlaceholderMagazine(*selectedCarObj));
    const bool buildable = entry && entry->blueprintAcquired;
    // The button needs an acquired blueprint and no build in progress, while the badge itself
    // stays visible but dimmed without one and is hidden on a car that already is a blueprint car.
    bluePrintBadgeButton->SetActive(buildable && !selectedCarObj->carBuildingInProgress);
    bluePrintBadge->SetColor({1, 1, 1, buildable ? 1 : kDimmedBadge});
    bluePrintBadge->GetNode().SetActive(!Trade::IsBlueprintCar(selectedCarObj->type));
}

}  // namespace zv
