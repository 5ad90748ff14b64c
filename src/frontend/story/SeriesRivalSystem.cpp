/*
 * Runs what a story series does around its panel: music and camera while it is on show, the second
 * series' locks, and the cars that beaten rivals give. Both gift methods check the rival's place
 * and claim flag, then call ParkRivalCar, which finds a slot and puts a named clone there. Only
 * after that succeeds do they set carClaimed, announce the gift and save. A full garage therefore
 * leaves the gift open for a later try.
 */
#include "frontend/story/SeriesRivalSystem.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/shell/Notices.h"
#include "core/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/story/RivalPannel.h"
#include "frontend/story/StoryRules.h"

namespace zv {
namespace {

constexpr float kSecondsOfBlockedClicks = 2;
// Positions counted from 0, both ends included: the second to the fifth rival give a car, the
// first does not.
constexpr int kGivingRivalsFrom = 1, kGivingRivalsTo = 4;  // Second series.
constexpr int kCarRival = 1;                               // Third series.

// The third series' gift comes tuned: these catalogue numbers of its model, where the catalogue has them.
struct Fitting {
    CarParts kind;
    int number;
};
constexpr Fitting kGiftFittings[]{
    {CarParts::Brake, 4},        {CarParts::ECU, 4},         {CarParts::Engine, 4},  {CarParts::Exhaust, 4},
    {CarParts::InterCooler, 4},  {CarParts::Nos, 4},         {CarParts::Pistons, 4}, {CarParts::Suspension, 4},
    {CarParts::Turbo, 4},        {CarParts::Front_Bumber, 2}, {CarParts::Rear_Bumber, 2}, {CarParts::Skirt, 1},
    {CarParts::Spoiler, 1},      {CarParts::Rims, 25},       {CarParts::Mirror, 0},
};
// Colour parts run from 0 to 1: 0.698 is 178 of 255, so this is an opaque purple of 178, 0, 178.
constexpr Color kGiftPaint{0.69803923f, 0, 0.69803923f, 1};

void WarnNoRoom() {
    Notices::Warn("story.no-room");
}

// Unless the player asked for it no more (`MainMenu::DontShowThisAgain`).
void AnnounceGift(Node& notice) {
    // The flag reads against its name: true means that the notice stays away.
    if (!GameData::gameData->carNotification) notice.SetActive(true);
}

}  // namespace

void SeriesRivalSystem::Bind(Binder& bind) {
    bind.Optional("noClickImageObj", noClickImageObj);
    bind.Field("carNotificationObj", carNotificationObj);
    bind.Action("RivalLockedUnlocked", this, &SeriesRivalSystem::RivalLockedUnlocked);
    bind.Action("DisableNoClickImg", this, &SeriesRivalSystem::DisableNoClickImg);
    bind.Action("DisableObj", this, &SeriesRivalSystem::DisableObj);
}

// Counts filled slots, bought or not. With four bought slots and three cars numofEmptySpaces gives
// 1; it can fall below zero if cars stand in slots that were not bought, hence the <= 0 test in
// ParkRivalCar.
int SeriesRivalSystem::numofownedCars() {
    const auto& slots = GameData::gameData->garageSpaces;
    return static_cast<int>(std::ranges::count_if(slots, [](const CarPtr& car) { return car != nullptr; }));
}

int SeriesRivalSystem::numofspaces() {
    return static_cast<int>(std::ranges::count(GameData::gameData->ownedSpace, true));
}

// Every visit of the series, not only the first: the menu's music and camera come back whenever it is left.
void SeriesRivalSystem::OnEnable() {
    PlayBG("NewStoryModeMusic");
    menu = MainMenu::menu;
    if (menu) menu->RivalCameraIdle(true);
    GameData::gameData->UnlockRivals();
}

void SeriesRivalSystem::OnDisable() {
    if (menu) menu->RivalCameraIdle(false);
    // The menu's music comes back only if the menu itself is still active, so closing the whole
    // menu does not start it. The camera is released in both cases.
    if (menu && menu->IsActiveAndEnabled()) PlayBG("MainMenuMusic", true);
}

void SeriesRivalSystem::RivalLockedUnlocked() {
    const std::vector<RivalPtr>& series = GameData::gameData->rivals_2;
    std::vector<const Rival*> rivals;
    for (const RivalPtr& rival : series) rivals.push_back(rival.get());
    const std::vector<bool> locked = StoryRules::SeriesTwoLocks(rivals);
    // Writes every lock of the series, so a rival can be locked again as well as opened.
    // SeriesTwoLocks returns one entry per rival, in the same order.
    for (std::size_t i = 0; i < series.size(); ++i) series[i]->isLocked = locked[i];
}

void SeriesRivalSystem::DisableNoClickImg() {
    Invoke("DisableObj", kSecondsOfBlockedClicks, [this] { DisableObj(); });
}

void SeriesRivalSystem::DisableObj() {
    if (noClickImageObj) noClickImageObj->SetActive(false);
}

CarPtr SeriesRivalSystem::ParkRivalCar(Rival& rival) {
    GameData& game = *GameData::gameData;
    // Counted now: an earlier gift of this visit may have taken the last slot.
    if (numofEmptySpaces() <= 0) {
        WarnNoRoom();
        return nullptr;
    }
    // Takes the lowest slot that is both bought and empty: with slots 0 to 2 bought and a car in
    // 0, the car goes to 1. The bounds test comes first, so neither array is read past the last
    // slot.
    int slot = 0;
    while (slot < PlayerGarage::kGarageSlots && (game.garageSpaces[slot] || !game.ownedSpace[slot])) ++slot;
    if (slot == PlayerGarage::kGarageSlots) {
        WarnNoRoom();
        return nullptr;
    }
    // The stock definition is shared by every car of the model: the name goes on the clone.
    CarPtr car = game.stockCarCondition.Get(rival.rivalCar->type)->Clone();
    car->carName = rival.rivalName;
    // The garage and the caller share this one car, so parts and paint added after the return
    // reach the parked car.
    game.garageSpaces[slot] = car;
    return car;
}

// Does not look at haveBeaten: the caller must have checked it, as ClaimCarButton does.
void SeriesTwoRivalSystem::RivalCarGiving(const RivalPtr& rival) {
    const RivalPlace place = FindRival(rival);
    if (place.series != StoryRules::kSeriesTwo || place.position < kGivingRivalsFrom || place.position > kGivingRivalsTo) return;
    if (rival->carClaimed) return;
    if (!ParkRivalCar(*rival)) return;
    rival->carClaimed = true;
    AnnounceGift(*carNotificationObj);
    // Saved after both the car and the claim flag are set, so the save holds the two together.
    GameData::gameData->SaveData();
}

void SeriesThreeRivalSystem::RivalCarGivingStoryTwo(const RivalPtr& rival) {
    const RivalPlace place = FindRival(rival);
    if (place.series != StoryRules::kSeriesThree || place.position != kCarRival) return;
    if (!rival->haveBeaten || rival->carClaimed) return;
    const CarPtr car = ParkRivalCar(*rival);
    if (!car) return;

    GameData& game = *GameData::gameData;
    const CarModel model = car->type;
    for (const Fitting& fitting : kGiftFittings) {
        // A model without a catalogue entry keeps its stock parts, but is still claimed, painted
        // and saved.
        if (!game.collection.carData2.Contains(model)) break;
        const PartPtr part = game.collection.carData2.Get(model).PartAt(fitting.kind, fitting.number);
        if (!part) continue;
        // The part is also entered as purchased for this model, unless it is there already, so
        // that no second entry is added.
        if (!game.purchased.DoHave(model, part)) game.purchased.AddCarPart(model, part);
        car->AddPart(part->Clone());  // The catalogue's own part stays as it is for every other car.
    }
    rival->carClaimed = true;
    AnnounceGift(*carNotificationObj);
    // Paint and specs come after the loop, when the new parts are on the car.
    car->ChangeAllColour(kGiftPaint);
    car->CalculateAllSpecs();
    game.SaveData();
}

}  // namespace zv
