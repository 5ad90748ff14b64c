/*
 * Runs the pages and option markers of the race screen from two tables of objects given by the
 * scene. A control calls `SetRaceType` with its choice, which is looked up in `kSelections`,
 * written to the game state and passed to the menu. The markers and the prize are then drawn
 * afresh from the game state, not from the click. Picking a map hands over to the menu's price
 * check. Page changes go through `index`: it is set first, and `ShowSet` later shows that page.
 */
#include "frontend/menu/RaceModesUiManager.h"

#include <algorithm>
#include <array>

#include "core/state/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/menu/MenuRules.h"

namespace zv {
namespace {

constexpr int kNoMarker = -1;

// What one choice writes: a label in the game state, and a selection through the menu. Either may be missing.
struct Selection {
    // Both are pointers to members, so one table row can name any label of the game state and any
    // setter of the menu that takes an int.
    std::string RaceSelection::*label;
    const char* text;
    void (MainMenu::*select)(int);
    int value;
};

// A row's place is its `Choice` number, so the rows must keep the order of that enum up to
// `kAutomatic`. The Online row writes its label alone and leaves the race type as it was.
constexpr std::array<Selection, 12> kSelections{{
    {&RaceSelection::selectedRaceType, "Drag", &MainMenu::SetRaceType, int(RaceType::Drag)},
    {&RaceSelection::selectedRaceType, "Street", &MainMenu::SetRaceType, int(RaceType::Street)},
    {&RaceSelection::selectedRaceType, "Story", &MainMenu::SetRaceType, int(RaceType::Story)},
    {&RaceSelection::selectedRaceType, "Online", nullptr, 0},
    {&RaceSelection::selectedDragDistance, "QuarterMile", &MainMenu::SetDistance, int(Distance::Quater_mile)},
    {&RaceSelection::selectedDragDistance, "HalfMile", &MainMenu::SetDistance, int(Distance::Half_mile)},
    {&RaceSelection::selectedDragDistance, "OneMile", &MainMenu::SetDistance, int(Distance::One_mile)},
    {&RaceSelection::selectedStreetType, "Cruise", &MainMenu::SetStreetPlayType, int(StreetPlayType::Cruise)},
    {&RaceSelection::selectedStreetType, "Tougue", &MainMenu::SetStreetPlayType, int(StreetPlayType::Touge)},
    {&RaceSelection::selectedStreetType, "TimeAttack", &MainMenu::SetStreetPlayType, int(StreetPlayType::TimeAttack)},
    {nullptr, "", &MainMenu::SetManualAuto, int(ManualAuto::Manual)},
    {nullptr, "", &MainMenu::SetManualAuto, int(ManualAuto::Auto)},
}};

// The choice that makes this selection; `kNoMarker` when no control offers it.
template <class Value>
int ChoiceOf(void (MainMenu::*select)(int), Value value) {
    // Setter and value must both match, as different enums can share a number. `SetDistance` with
    // `Half_mile` finds row 5, which is `kHalfMile`.
    const auto found = std::ranges::find_if(kSelections, [&](const Selection& selection) {
        return selection.select == select && selection.value == static_cast<int>(value);
    });
    return found != kSelections.end() ? static_cast<int>(found - kSelections.begin()) : kNoMarker;
}

// An index outside the list, `kNoMarker` among them, or a set without an object is passed over, so
// callers need not check.
void Show(const std::vector<RaceModesUiManager::UISet>& sets, int index, bool shown) {
    if (index >= 0 && index < std::ssize(sets) && sets[index].uiObject) sets[index].uiObject->SetActive(shown);
}

}  // namespace

void RaceModesUiManager::UISet::Bind(Binder& bind) {
    bind.Field("setName", setName);
    bind.Optional("uiObject", uiObject);
}

void RaceModesUiManager::ChoiceMarker::Bind(Binder& bind) {
    bind.Field("choice", choice);
    bind.Field("uiObject", uiObject);
}

void RaceModesUiManager::Bind(Binder& bind) {
    bind.Field("uiSets", uiSets);
    bind.Field("selectedUiSets", selectedUiSets);
    bind.Field("choiceMarkers", choiceMarkers);
    bind.Field("prizeText", prizeText);
    bind.Field("backButton", backButton);
    bind.Field("dimLitAnimator", dimLitAnimator);
    bind.Action("ShowSet", this, &RaceModesUiManager::ShowSet);
    bind.Action("Reset", this, &RaceModesUiManager::Reset);
    bind.Action("ShowAnimationSet", this, &RaceModesUiManager::ShowAnimationSet);
    bind.Action("SetRaceType", this, &RaceModesUiManager::SetRaceType);
    bind.Action("SelectDragMap", this, &RaceModesUiManager::SelectDragMap);
    bind.Action("SelectStreetMap", this, &RaceModesUiManager::SelectStreetMap);
}

void RaceModesUiManager::Start() {
    // With `toMainPannel` set, the page already in `index` is kept and shown.
    if (!GameData::gameData->toMainPannel) {
        Log::Info("Start");
        index = 0;
    }
    ShowSet();
    menu = MainMenu::menu;
}

void RaceModesUiManager::ShowSet() {
    // An index without a page leaves the pages as they are and plays no animation.
    if (index < 0 || index >= std::ssize(uiSets)) return;
    for (int page = 0; page < std::ssize(uiSets); ++page) Show(uiSets, page, page == index);
    dimLitAnimator->Play("litup");
}

void RaceModesUiManager::Reset() {
    Log::Info("Reset");
    SetBackFromSinglePlayer(0);
}

void RaceModesUiManager::SetBackFromSinglePlayer(int page) {
    index = page;
    ShowSet();
}

void RaceModesUiManager::ShowAnimationSet(int page) {
    // Set before the animation, because `ShowSet` reads it when the dimming ends.
    index = page;
    dimLitAnimator->Play("dimdown");
}

void RaceModesUiManager::SetRaceType(int choice) {
    if (choice < 0 || choice >= std::ssize(kSelections)) return;
    if (!menu) menu = MainMenu::menu;  // The story's page may choose before this page has started.
    const Selection& selection = kSelections[choice];
    // The state is written before `MarkSelection`, which reads the race back from it.
    if (selection.label) (*GameData::gameData).*selection.label = selection.text;
    if (selection.select) ((*menu).*selection.select)(selection.value);
    MarkSelection();
    menu->ButtonClickSound();
}

// Wraps the counter itself, not a copy: 16 becomes 0 in the game state. Picks 0 to 4 then give
// dusk, 5 to 9 day and 10 to 15 night.
void RaceModesUiManager::SelectDragMap() {
    int& picks = GameData::gameData->mapCounter;
    if (picks >= MenuRules::kDragMapCycle) picks = 0;
    SelectStreetMap(static_cast<int>(MenuRules::DragMapFor(picks)));
}

// Needs `menu`, which `Start` or an earlier `SetRaceType` has set.
void RaceModesUiManager::SelectStreetMap(int map) {
    menu->SetSelectedMap(map);
    menu->CheckPriceBeforeRace();
    menu->ButtonClickSound();
}

void RaceModesUiManager::ResetSelectedSet() {
    ShowSelectedRaceTypeSet(kNoMarker);
}

void RaceModesUiManager::ShowSelectedRaceTypeSet(int marker) {
    MarkOnly(marker, kDrag);
}

// The markers lie in the order distances, street kinds, gearboxes, and the group of the marker
// decides where hiding begins. `kHalfMile` (5) hides from 4 on, `kTouge` (8) from 7 on, and a
// gearbox from 10 on, which keeps the option before it. A marker below the distances clears from
// the street kinds on.
void RaceModesUiManager::ShowSelectedSet(int marker) {
    if (marker < kQuarterMile) return MarkOnly(kNoMarker, kCruise);
    const int first = marker <= kOneMile ? kQuarterMile : marker <= kTimeAttack ? kCruise : kManual;
    MarkOnly(marker, first);
}

void RaceModesUiManager::MarkOnly(int marker, int first) {
    for (int i = first; i < std::ssize(selectedUiSets); ++i) Show(selectedUiSets, i, i == marker);
}

// Goes from the kind to the option to the gearbox. Each step hides what lies from its group on, so
// another order would wipe out markers just shown.
void RaceModesUiManager::MarkSelection() {
    const GameData& game = *GameData::gameData;
    const bool street = game.raceType == RaceType::Street;
    const int kind = ChoiceOf(&MainMenu::SetRaceType, game.raceType);
    // Any kind other than street takes its option from the distance.
    const int option = street ? ChoiceOf(&MainMenu::SetStreetPlayType, game.streetPlayType)
                              : ChoiceOf(&MainMenu::SetDistance, game.distance);
    const int gearbox = ChoiceOf(&MainMenu::SetManualAuto, game.manualAuto);

    ShowSelectedRaceTypeSet(kind);
    ShowSelectedSet(option);
    // A street race has gearbox markers of its own, two places on: manual 10 becomes 12 and
    // automatic 11 becomes 13.
    ShowSelectedSet(street ? gearbox + kStreetManual - kManual : gearbox);
    for (const ChoiceMarker& marker : choiceMarkers) {
        // The gearbox is compared unshifted here, so 10 and 11 serve street races too.
        marker.uiObject->SetActive(marker.choice == kind || marker.choice == option || marker.choice == gearbox);
    }
    prizeText->SetText(std::to_string(TruncToInt(game.GetWinningCoinAmount())));
}

}  // namespace zv
