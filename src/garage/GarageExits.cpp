// The ways out of the garage, and the repairs and fines that stand in them.
#include "core/shell/Notices.h"
#include "core/shell/SceneLoader.h"
#include "core/state/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "frontend/tutorial/Tutorial.h"
#include "garage/EngineRepairManager.h"
#include "garage/Garage.h"
#include "online/ads/AdDialogBox.h"
#include "race/PayoutStates.h"
#include "race/police/PayoutPanelController.h"

namespace zv {
namespace {

constexpr float kCoinsPerHealthPoint = 2;
constexpr float kSecondsBeforePoliceLine = 0.2f;

// The coins that an online race needs. Whole, so that the ad which pays them is always enough.
int Stake() {
    return TruncToInt(GameData::gameData->GetWinningCoinAmount() * 0.5f);
}

}  // namespace

void Garage::CheckEngineHealthUpgrade() {
    if (selectedCarObj->engineHealth >= Car::kFullHealth) return;
    // The pop-up repairs the selected car, which an impounded one on the stand need not be.
    if (carIngarage != GameData::gameData->selectedCar) return Notices::Warn("garage.impounded");
    EngineRepairManager::instance->OpenEngineRepairPopup();
}

void Garage::FixEngineHealth() {
    const float missing = Car::kFullHealth - selectedCarObj->engineHealth;
    if (missing <= 0) return;
    const int cost = RoundToInt(missing * kCoinsPerHealthPoint);
    if (engineRepairCost) engineRepairCost->SetText(std::to_string(cost));
    if (!GameData::gameData->progress.SpendCoins(cost)) return;
    selectedCarObj->engineHealth = Car::kFullHealth;
    ShowCondition();
    if (engineHealthPopUp) engineHealthPopUp->SetActive(false);
    GameData::gameData->SaveData();
}

void Garage::ShowFine(int slot) {
    PayoutPanelController::DemandFine(*payOutPanel, slot);
}

void Garage::ClosePayout() {
    payOutPanel->SetActive(false);
}

// The officer has the last word, once the fine's panel has gone.
Task Garage::DelayedPoliceTutorial() {
    while (payOutPanel->ActiveSelf()) co_await NextFrame();
    if (!std::exchange(PayoutStates::finePaidRestart, false)) co_return;
    co_await NextFrame();
    co_await Seconds(kSecondsBeforePoliceLine);
    if (Tutorial::instance) {
        PoliceTutorial();
    } else {
        Log::Warn("[Garage] Tutorial.instance is null — skipping PoliceTutorial.");
    }
}

void Garage::PoliceTutorial() {
    Tutorial::instance->PoliceFineStates();
    Tutorial::instance->PlayFirstStep();
}

// Says why not, and shows the fine where that is the reason.
bool Garage::MayRace() {
    const GameData& game = *GameData::gameData;
    const Car& selected = *game.SelectedCar();
    if (selected.isImpounded && !selected.carBuildingInProgress) {
        Notices::Warn("garage.impounded");
        ShowFine(game.selectedCar);
        return false;
    }
    return Notices::RequireIdle(selected);
}

void Garage::RaceButton() {
    if (selectedCarObj->isImpounded) return Impounded();
    if (GameData::gameData->raceMenuGarage) return BackToMenu();
    if (!MayRace()) return;
    raceButtonPressed = true;
    LoadScene(SceneNames::kMenu);
}

void Garage::MatchMaking() {
    if (selectedCarObj->isImpounded) return Impounded();
    if (!MayRace() || !Notices::RequireNetwork()) return;
    GameData& game = *GameData::gameData;
    if (Stake() <= game.progress.Coins()) {
        game.isMultiplayer = true;
        LoadScene(SceneNames::kRace);
    } else {
        noCoinAdAnimator->SetBool("open", true);
        Notices::Warn("garage-lobby.too-few-coins");
    }
}

void Garage::NoCoinWatchAdRace() {
    if (!AdDialogBox::adDialogBox->TryRewardedAd(AdDialogBox::AdRewards::GarageNoCoinWatchAd)) CloseNoCoinWatchAd();
}

void Garage::CloseNoCoinWatchAd() {
    noCoinAdAnimator->SetBool("open", false);
}

void Garage::AdReward() {
    GameData::gameData->GiveMoney(Stake(), 0);
    CloseNoCoinWatchAd();
}

void Garage::LoadScene(const std::string& scene) {
    SceneLoader::ChangeScene(scene);
}

void Garage::BackToMenu() {
    if (std::exchange(PayoutStates::mainMenuPanelReset, false)) {
        GameData::gameData->toMainPannel = true;
        raceButtonPressed = false;
    }
    LoadScene(SceneNames::kMenu);
}

}  // namespace zv
