// An arrest, and the bust that ends the cruise with the car impounded.
#include <algorithm>

#include "core/AudioManager.h"
#include "core/shell/SceneLoader.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "missions/MissionEvents.h"
#include "race/GamePlayManager.h"
#include "race/PayoutStates.h"
#include "race/RaceKind.h"
#include "race/camera/SnapShotCamera.h"
#include "race/police/Cops.h"
#include "race/police/PayoutPanelController.h"

namespace zv {
namespace {

constexpr float kArrestRadius = 16.5f, kArrestRadiusInJapan = 18;
constexpr float kSlowMotion = 0.2f, kSlowMotionSeconds = 1.2f;

}  // namespace

// Cornered means that the player is below the tier's arrest speed and at least one active cop is
// within the radius. While escapeToCool is set it only reports this, and leaves the bust timer and
// messages alone.
bool GamePlayManager::CheckArrest(const CopList& active) {
    const float radius = RaceKind::IsOnJapanMap() ? kArrestRadiusInJapan : kArrestRadius;
    const bool cornered =
        playerCar->controller->carSpeedInKmph < PoliceRules::TierAt(spawnedCopLevel).arrestBelow &&
        std::ranges::any_of(active, [&](const CarRecord& cop) { return Cops::Distance(*cop, *playerCar) <= radius; });
    if (escapeToCool) return cornered;

    if (cornered) {
        // Called on each check while the player is held, which moves the bust on.
        Arrest(active);
    } else if (std::exchange(BustReset, false)) {
        // Runs once when the player breaks free. Progress falls back to zero, so only an unbroken
        // hold leads to a bust.
        SetRadioState(CurrentHeatState);
        for (const CarRecord& cop : active) cop->BoxingMessageShown = false;
        bustingStartTime = 0;
        OnBustedProgress(0);
    }
    return cornered;
}

void GamePlayManager::Arrest(const CopList& active) {
    // BustReset marks a hold in progress, so the starting time is taken on the first call alone.
    if (!std::exchange(BustReset, true)) bustingStartTime = Time::Now();
    SetRadioState(PoliceRadioState::Arrested);
    for (const CarRecord& cop : active) {
        // Each cop gives its boxing line once per hold. Clearing ChaseMessageShown below lets
        // DriveCop show a chase line again after an escape.
        if (!std::exchange(cop->BoxingMessageShown, true)) cop->manager()->EnableText(cop->manager()->BoxingMessages);
        cop->ChaseMessageShown = false;
    }
    const float heldFor = Time::Now() - bustingStartTime;
    OnBustedProgress(Clamp01(heldFor / bustingRequiredSeconds));
    if (heldFor < bustingRequiredSeconds) return;

    // Must be set before BustedPopupCalled, which returns at once without it.
    BustedCalled = true;
    policeCarChaseActive = attackMode = false;
    CallOffPolice();
    if (const auto panel = PayoutPanelController::FindIn(*payoutPanel)) panel->AddFine(fineAmount);
    SetRadioState(PoliceRadioState::busted);
    BustedPopupCalled();
}

void GamePlayManager::BustedPopupCalled() {
    if (!BustedCalled) return;
    GameData& game = *GameData::gameData;
    ImpoundCar();
    playerCar->controller->handBrake = true;

    StopDriving(kSlowMotion);
    BustedPopobj->SetActive(true);
    PlayBG("loosing");
    bustedCameraPic->SetSprite(snapShotCamera->TakePicture());
    SetBlur(true);

    MissionEvents::OnRaceFinished(game.raceType, game.streetPlayType, RaceResult::Completed);
    game.SaveData();
    StartTask(ResetTimeAfterAnimation());
}

void GamePlayManager::ImpoundCar() {
    GameData& game = *GameData::gameData;
    // Noted before the selection moves to another car below.
    PayoutStates::impoundedCarIndex = game.selectedCar;
    const CarPtr car = game.SelectedCar();
    if (!car) return;
    car->isImpounded = true;
    car->policeFine = fineAmount;

    // The car was marked impounded above, so the search cannot pick it again. Empty slots are
    // skipped, and with no spare car the selection stays.
    const auto spare = std::ranges::find_if(game.garageSpaces, [](const CarPtr& c) { return c && !c->isImpounded; });
    if (spare != game.garageSpaces.end()) game.selectedCar = int(spare - game.garageSpaces.begin());
    game.SaveData();
}

Task GamePlayManager::ResetTimeAfterAnimation() {
    // Real time, because at a scale of 0.2 a wait of 1.2 game seconds would last 6.
    co_await RealSeconds(kSlowMotionSeconds);
    // The exact comparison works because StopDriving was given this same constant.
    if (Time::Scale() == kSlowMotion) Time::SetScale(1);  // An ad may have stopped the game meanwhile.
}

void GamePlayManager::PayoutpanelActive() {
    payoutPanel->SetActive(true);
}

void GamePlayManager::GarageAfterPaylater() {
    if (GameData::gameData->currentScene != GameScene::SinglePlayer) return;
    // Both flags are set before the scene changes.
    PayoutStates::CarIndexReset = PayoutStates::mainMenuPanelReset = true;
    LeaveFor(SceneNames::kGarage);
}

}  // namespace zv
