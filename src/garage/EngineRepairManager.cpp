/*
 * Sells engine repairs for the selected car and carries them out by the wall clock. A purchase
 * goes through Begin, which stores start, duration and starting health under the slot's preference
 * keys. A timer then calls Advance for each slot, which works out the car's health from those keys
 * and hands over to CompleteRepair when the time is up. No progress is kept in memory, so a late
 * or missed step loses nothing. Since the keys belong to slots and not to cars, FollowCars has to
 * move them when cars change places.
 */
#include "garage/EngineRepairManager.h"

#include <optional>

#include "core/Extension.h"
#include "core/shell/Persistent.h"
#include "core/shell/SceneLoader.h"
#include "core/state/GameData.h"
#include "core/state/RepairMarks.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "garage/Garage.h"

namespace zv {
namespace {

// Each runs from a sound engine to a ruined one.
constexpr float kFewestCoins = 100, kMostCoins = 1000;
constexpr float kFewestDiamonds = 10, kMostDiamonds = 100;
constexpr float kShortestQuote = 10, kLongestQuote = 120;
// Also the line between the two kinds of repair: IsInstant judges by duration alone, so
// kInstantSeconds has to stay below this.
constexpr float kShortestRepair = 5;

constexpr float kInstantSeconds = 2;
constexpr float kStepSeconds = 0.1f;

// Null before the save is loaded as well as for an empty slot; a slot out of range throws.
CarPtr CarIn(int slot) {
    return GameData::gameData ? GameData::gameData->garageSpaces.at(slot) : nullptr;
}

float Damage(float health) {
    return (Car::kFullHealth - health) / Car::kFullHealth;
}

// A pay button that the player cannot afford does nothing, so it is dimmed.
void Offer(Button& button, Label& label, int price, int balance) {
    label.SetText(std::to_string(price));
    button.SetInteractable(price <= balance);
}

using RepairKeys = RepairMarks::Keys;

// One slot's repair as the preferences hold it. The start key alone decides whether there is one,
// and Write leaves saving the preferences to its caller.
struct Repair {
    static std::optional<Repair> Read(int slot) {
        const RepairKeys keys(slot);
        if (!Preferences::HasKey(keys.start)) return std::nullopt;
        // A start that cannot be read counts as long ago: the player has paid, and must get the car back.
        const auto start = WallClock::FromText(Preferences::GetString(keys.start)).value_or(WallClock::Instant());
        return Repair{start, Preferences::GetFloat(keys.duration), Preferences::GetFloat(keys.health)};
    }

    void Write(int slot) const {
        const RepairKeys keys(slot);
        Preferences::SetString(keys.start, WallClock::ToText(start));
        Preferences::SetFloat(keys.duration, duration);
        Preferences::SetFloat(keys.health, startHealth);
    }

    // If the clock is set back to before the start, this exceeds the duration, and Progress stays
    // at 0 until the clock catches up.
    float Remaining() const { return std::max(0.0f, duration - float(WallClock::SecondsSince(start))); }
    // A duration of zero counts as finished, which also avoids dividing by it.
    float Progress() const { return duration > 0 ? Clamp01(1 - Remaining() / duration) : 1; }
    float HealthAt(float progress) const { return Lerp(startHealth, Car::kFullHealth, progress); }
    bool IsInstant() const { return duration < kShortestRepair; }

    WallClock::Instant start;
    float duration = 0, startHealth = 0;
};

}  // namespace

void EngineRepairManager::Bind(Binder& bind) {
    bind.Field("maxRepairTime", maxRepairTime);
    bind.Field("repairPopup", repairPopup);
    bind.Field("repairSlider", repairSlider);
    bind.Field("engineHealthText", engineHealthText);
    bind.Field("repairTimeText", repairTimeText);
    bind.Field("coinCostText", coinCostText);
    bind.Field("diamondCostText", diamondCostText);
    bind.Field("coinsButton", coinsButton);
    bind.Field("diamondsButton", diamondsButton);
    bind.Field("finishingBand", finishingBand);
    bind.Field("finishingBar", finishingBar);
    bind.Action("StartRepair", this, &EngineRepairManager::StartRepair);
    bind.Action("StartInstantRepair", this, &EngineRepairManager::StartInstantRepair);
}

// It wakes before the save is loaded, so it looks at the garage anew with every scene and every step.
void EngineRepairManager::Awake() {
    if (!KeepFirst(instance, this)) return;
    Scenes::Loaded().Add(this, [this] {
        // The pop-up outlives the scene it was opened in, so it is closed on each load.
        repairPopup->SetActive(false);
        ResumeAllRepairs();
    });
    StartTask(RunTimers());
}

Task EngineRepairManager::RunTimers() {
    while (true) {
        co_await RealSeconds(kStepSeconds);
        ResumeAllRepairs();
    }
}

// The title screen may load a save again and never writes one, so a repair that ended there would be lost.
void EngineRepairManager::ResumeAllRepairs() {
    if (Scenes::ActiveName() == SceneNames::kWelcome) return;
    for (int slot = 0; slot < GameData::kGarageSlots; ++slot) Advance(slot);
}

// Needs both a car and a stored repair; the keys of an empty slot are left alone. May be called at
// any rate, since each call works from the clock and not from the previous step.
void EngineRepairManager::Advance(int carIndex) {
    const CarPtr car = CarIn(carIndex);
    const std::optional<Repair> repair = car ? Repair::Read(carIndex) : std::nullopt;
    if (!repair) return;
    if (repair->Remaining() <= 0) return CompleteRepair(carIndex);

    // Remembered for FollowCars, which has no other way to tell whose repair the slot's keys
    // describe once the cars have moved.
    underRepair[carIndex] = car;
    car->serviceInProgress = true;
    const float left = 1 - repair->Progress();
    // Eased, so most of the gain comes early. From a health of 40, half the time leaves 0.5 cubed
    // = 0.125 of the damage, so the car is at 92.5 while the pop-up shows 70.
    car->engineHealth = repair->HealthAt(1 - left * left * left);
    if (carIndex == GameData::gameData->selectedCar && repairPopup->ActiveSelf()) ShowProgress(carIndex);
}

void EngineRepairManager::StartRepair() {
    GameData& game = *GameData::gameData;
    const float health = game.SelectedCar()->engineHealth;
    // Refusals come before the spending, so a repair that cannot start costs nothing.
    if (IsRepairing(game.selectedCar) || health >= Car::kFullHealth) return;
    if (!game.progress.SpendCoins(GetCoinCost(health))) return;
    // Half damage takes 5 + 115 * 0.5 = 62.5 seconds when maxRepairTime is 120, against a quote of
    // 65.
    Begin(game.selectedCar, Lerp(kShortestRepair, maxRepairTime, Damage(health)));
}

void EngineRepairManager::StartInstantRepair() {
    GameData& game = *GameData::gameData;
    const std::optional<Repair> running = Repair::Read(game.selectedCar);
    // A running ordinary repair may be replaced, but an instant one may not, or a second press
    // would charge again.
    if ((running && running->IsInstant()) || game.SelectedCar()->engineHealth >= Car::kFullHealth) return;
    if (game.progress.SpendDiamonds(InstantPrice(game.selectedCar))) Begin(game.selectedCar, kInstantSeconds);
}

int EngineRepairManager::InstantPrice(int carIndex) const {
    return GetDiamondCost(GetRepairDuration(GetCurrentDisplayedHealth(carIndex)));
}

// The save holds the repair beside the money it took, and the preferences follow the save when it is loaded, so a
// kill at any moment keeps both or neither.
void EngineRepairManager::Begin(int carIndex, float seconds) {
    // Starts from the car's own health, so a repair that replaces another keeps what the first has
    // already restored.
    Repair{WallClock::Now(), seconds, CarIn(carIndex)->engineHealth}.Write(carIndex);
    Preferences::Save();
    GameData::gameData->SaveData();
    // Applies the first step at once, so that the service mark and an open pop-up do not wait for
    // the timer.
    Advance(carIndex);
}

// Stays true after the time has run out, until CompleteRepair has removed the keys.
bool EngineRepairManager::IsRepairing(int carIndex) {
    return Preferences::HasKey(RepairKeys(carIndex).start);
}

// Without a stored repair it reads the car itself, so the slot must then be occupied.
float EngineRepairManager::GetCurrentDisplayedHealth(int carIndex) {
    const std::optional<Repair> repair = Repair::Read(carIndex);
    return repair ? repair->HealthAt(repair->Progress()) : CarIn(carIndex)->engineHealth;
}

// Only drops the keys: the car keeps its present health and service mark, and the preferences are
// not saved here.
void EngineRepairManager::StopRepairIfRunning(int carIndex) {
    const RepairKeys keys(carIndex);
    for (const std::string& key : {keys.start, keys.duration, keys.health}) Preferences::DeleteKey(key);
}

void EngineRepairManager::CompleteRepair(int carIndex) {
    const GameData& game = *GameData::gameData;
    Car& car = *game.garageSpaces.at(carIndex);
    car.engineHealth = Car::kFullHealth;
    car.serviceInProgress = false;
    // Without this the next step would find the repair expired and complete it again.
    StopRepairIfRunning(carIndex);
    if (carIndex == game.selectedCar) {
        ShowHealth(Car::kFullHealth);
        repairTimeText->SetKey("repair.completed");
        repairPopup->SetActive(false);
    }
    // Brings the restored health to the car on show and to its preview. There may be no garage, as
    // repairs also end in other scenes.
    if (Garage::Instance) Garage::Instance->Initialize();
}

// Collects everything before writing anything. If the cars in slots 0 and 1 swap, writing the
// first repair to slot 1 straight away would overwrite the second before it was read. Advance must
// have seen each repair before the cars move, because underRepair is what links it to its car.
void EngineRepairManager::FollowCars() {
    std::vector<std::pair<int, Repair>> moved;
    for (int slot = 0; slot < GameData::kGarageSlots; ++slot) {
        const CarPtr car = std::exchange(instance->underRepair[slot], {}).lock();
        const std::optional<Repair> repair = Repair::Read(slot);
        // A car that has been destroyed or has left the garage gives -1, and its repair is dropped
        // with the keys.
        const int newSlot = car ? Extension::findIndex(GameData::gameData->garageSpaces, car) : -1;
        if (repair && newSlot >= 0) moved.emplace_back(newSlot, *repair);
        StopRepairIfRunning(slot);
    }
    for (const auto& [slot, repair] : moved) repair.Write(slot);
    Preferences::Save();
    instance->ResumeAllRepairs();
}

void EngineRepairManager::OpenEngineRepairPopup() {
    const int slot = GameData::gameData->selectedCar;
    const float health = GetCurrentDisplayedHealth(slot);
    const float quote = GetRepairDuration(health);
    const GamePlayProgress& purse = GameData::gameData->progress;
    // An earlier repair may have hidden the buttons, so both are shown again before the offers are
    // filled in.
    Garage::EnableObjects({repairPopup, &coinsButton->GetNode(), &diamondsButton->GetNode()});
    finishingBand->SetActive(false);
    ShowHealth(health);
    Offer(*coinsButton, *coinCostText, GetCoinCost(health), purse.Coins());
    Offer(*diamondsButton, *diamondCostText, GetDiamondCost(quote), purse.Diamonds());
    repairTimeText->SetText(Locale::Format("repair.time", FormatTime(quote)));
    // Comes last because it replaces the offer's texts and buttons with those of the running
    // repair.
    if (IsRepairing(slot)) ShowProgress(slot);
}

void EngineRepairManager::ShowHealth(float health) {
    repairSlider->SetValue(health);
    engineHealthText->SetText(fmt::format("{}%", TruncToInt(health)));
}

// Throws when the slot has no stored repair, so callers check first.
void EngineRepairManager::ShowProgress(int carIndex) {
    const Repair repair = Repair::Read(carIndex).value();
    ShowHealth(GetCurrentDisplayedHealth(carIndex));
    coinsButton->GetNode().SetActive(false);
    diamondsButton->GetNode().SetActive(!repair.IsInstant());
    finishingBand->SetActive(repair.IsInstant());
    finishingBar->SetValue(repair.Progress());
    // The price falls as the repair goes on: with maxRepairTime at 120, a displayed health of 50
    // costs 59 diamonds and one of 75 costs 39.
    Offer(*diamondsButton, *diamondCostText, InstantPrice(carIndex), GameData::gameData->progress.Diamonds());
    repairTimeText->SetText(repair.IsInstant() ? Locale::Text("repair.finishing")
                                               : Locale::Format("repair.remaining", FormatTime(repair.Remaining())));
}

int EngineRepairManager::GetCoinCost(float currentHealth) {
    return RoundToInt(Lerp(kFewestCoins, kMostCoins, Damage(currentHealth)));
}

// Rounded up. A quote of 65 seconds against a maxRepairTime of 120 gives 10 + 90 * 65 / 120 =
// 58.75, so 59 diamonds. maxRepairTime must not be zero.
int EngineRepairManager::GetDiamondCost(float repairTime) const {
    return CeilToInt(Lerp(kFewestDiamonds, kMostDiamonds, repairTime / maxRepairTime));
}

float EngineRepairManager::GetRepairDuration(float currentHealth) {
    return Lerp(kShortestQuote, kLongestQuote, Damage(currentHealth));
}

// Part seconds are dropped, so 65.9 reads 01:05 and the last second reads 00:00.
std::string EngineRepairManager::FormatTime(float timeInSeconds) {
    const int seconds = FloorToInt(timeInSeconds);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace zv
