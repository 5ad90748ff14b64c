#include "garage/CarBuilder.h"

#include "cars/CarFactory.h"
#include "core/Extension.h"
#include "core/shell/GamePlayLog.h"
#include "core/shell/Persistent.h"
#include "core/shell/SceneLoader.h"
#include "core/state/GameData.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "garage/EngineRepairManager.h"
#include "garage/Garage.h"
#include "garage/dealership/Trade.h"

namespace zv {
namespace {

constexpr char kStartKey[] = "BuildStartTime";
constexpr char kFinishedKey[] = "CarBuilded";
constexpr char kBuildingKey[] = "IsCarBuilding";
constexpr char kSlotKey[] = "BuildCarIndex";

constexpr float kStepSeconds = 0.1f;
constexpr float kToastSeconds = 2;

float Elapsed(WallClock::Instant start) {
    return float(WallClock::SecondsSince(start));
}

}  // namespace

void CarBuilder::Bind(Binder& bind) {
    bind.Field("buildDuration", buildDuration);
    bind.Field("buildCarPopUp", buildCarPopUp);
    bind.Field("buildCarSlider", buildCarSlider);
    bind.Field("carNameText", carNameText);
    bind.Field("remainingText", remainingText);
}

std::optional<CarModel> CarBuilder::BuildResult(CarModel placeholder) {
    const int magazine = Trade::FindMagazine(placeholder, &Trade::Blueprint::placeholder);
    if (magazine < 0) return std::nullopt;
    return Trade::kBlueprints.at(magazine).built;
}

std::string CarBuilder::GetCarDisplayName(CarModel type) {
    return GameData::gameData->stockCarCondition.Get(type)->carName;
}

CarBlueprintEntry* CarBuilder::FindEntry(CarModel blueprintCar) {
    auto& entries = GameData::gameData->carBlueprintEntries;
    const auto found = std::ranges::find(entries, blueprintCar, &CarBlueprintEntry::carType);
    return found == entries.end() ? nullptr : &*found;
}

int CarBuilder::FindBuildingSlot() {
    const auto& slots = GameData::gameData->garageSpaces;
    const auto found = std::ranges::find_if(slots, [](const CarPtr& car) { return car && car->carBuildingInProgress; });
    return found == slots.end() ? -1 : int(found - slots.begin());
}

std::optional<WallClock::Instant> CarBuilder::StoredStart() {
    if (!Preferences::HasKey(kStartKey)) return std::nullopt;
    return WallClock::FromText(Preferences::GetString(kStartKey));
}

// It wakes before the save is loaded, and the title screen may load one again and never writes, so it looks at the
// garage anew with every other scene.
void CarBuilder::Awake() {
    if (!KeepFirst(instance, this)) return;
    Scenes::Loaded().Add(this, [this](const std::string& scene, int) { OnSceneLoaded(scene); });
}

void CarBuilder::OnSceneLoaded(const std::string& scene) {
    buildCarPopUp->SetActive(false);
    if (scene == SceneNames::kWelcome || !GameData::gameData) return;
    const bool waking = !std::exchange(awake, true);
    Reconcile();
    if (waking && timer.IsRunning()) buildCarPopUp->SetActive(true);  // The player sees where the build stands.
    if (scene != SceneNames::kRace && std::exchange(pendingBuildNotification, false)) {
        GamePlayLog::instance->LogError("Build Complete", Locale::Text("build.ready"), kToastSeconds);
    }
}

// A marked car whose start is missing or unreadable is finished at once: the player has paid, and a kill between the
// completion's writes may have left it so.
void CarBuilder::Reconcile() {
    if (FindBuildingSlot() < 0) {
        timer.Stop();
        Preferences::DeleteKey(kStartKey);
        return;
    }
    const std::optional<WallClock::Instant> start = StoredStart();
    if (!start || Elapsed(*start) >= buildDuration) return CompleteBuild();
    if (!timer.IsRunning()) Resume(*start);
}

bool CarBuilder::StartBuildProcess() {
    GameData& game = *GameData::gameData;
    const CarPtr car = game.SelectedCar();
    if (!car || FindBuildingSlot() >= 0) return false;
    car->carBuildingInProgress = true;
    const WallClock::Instant start = WallClock::Now();
    Preferences::SetString(kStartKey, WallClock::ToText(start));
    Preferences::SetInt(kBuildingKey, 1);
    Preferences::SetInt(kSlotKey, game.selectedCar);
    Preferences::Save();
    buildCarPopUp->SetActive(true);
    Resume(start);
    StartTask(SaveOnceMarked());
    return true;
}

// The save holds the spent money and the preferences the mark: the mark goes to disk first, so that a kill between
// the two writes leaves a build running rather than money gone.
Task CarBuilder::SaveOnceMarked() {
    co_await Preferences::Written();
    GameData::gameData->SaveData();
}

void CarBuilder::SimulateSliderFromGarage() {
    buildCarPopUp->SetActive(true);
    Resume(StoredStart().value_or(WallClock::Now()));
}

// One timer runs; a resume replaces it, so that an old one can never end a later build early.
void CarBuilder::Resume(WallClock::Instant start) {
    timer.Stop();
    ShowProgress(start);
    timer = StartTask(RunTimer(start));
}

Task CarBuilder::RunTimer(WallClock::Instant start) {
    while (Elapsed(start) < buildDuration) {
        ShowProgress(start);
        co_await RealSeconds(kStepSeconds);
    }
    buildCarSlider->SetValue(1);
    CompleteBuild();
}

void CarBuilder::ShowProgress(WallClock::Instant start) {
    const float elapsed = Elapsed(start);
    buildCarSlider->SetRange(0, 1);
    buildCarSlider->SetValue(Clamp01(elapsed / buildDuration));
    remainingText->SetText(EngineRepairManager::FormatTime(std::max(0.0f, buildDuration - std::max(0.0f, elapsed))));
    const int slot = FindBuildingSlot();
    if (slot < 0) return;
    const std::optional<CarModel> result = BuildResult(GameData::gameData->garageSpaces[slot]->type);
    if (result) carNameText->SetPlainText(GetCarDisplayName(*result));
}

void CarBuilder::CompleteBuild() {
    GameData& game = *GameData::gameData;
    const int slot = FindBuildingSlot();
    if (slot < 0) return;
    const CarModel placeholder = game.garageSpaces[slot]->type;
    const std::optional<CarModel> result = BuildResult(placeholder);
    if (!result) return Log::Error("No finished car mapping found for {}", ToString(placeholder));

    const CarPtr built = CarFactory::GetPresetCarClone(*result);
    built->carName = GetCarDisplayName(*result);
    built->CalculateAllSpecs();
    game.garageSpaces[slot] = built;  // The placeholder goes, its parts, paint and decal with it.
    if (CarBlueprintEntry* entry = FindEntry(*result)) entry->carBuilded = true;

    if (game.currentScene == GameScene::SinglePlayer) {
        pendingBuildNotification = true;
    } else {
        GamePlayLog::instance->LogError("Build Complete", Locale::Text("build.ready"), kToastSeconds);
    }
    Preferences::DeleteKey(kStartKey);
    Preferences::SetInt(kFinishedKey, 1);
    Preferences::Save();
    game.selectedBuild = Trade::FindMagazine(*result, &Trade::Blueprint::built);
    game.SaveData();

    timer.Stop();
    if (game.currentScene == GameScene::Garage && Garage::Instance) Garage::Instance->Initialize();
    buildCarPopUp->SetActive(false);
}

}  // namespace zv
