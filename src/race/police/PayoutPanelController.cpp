/*
 * Takes the player through a police fine in three steps: the demand, a lack of cash, and the
 * release of the car. Show alone decides which texts and buttons belong to a step, and the button
 * handlers move from one step to the next. The amount arrives through AddFine, either from the
 * race's OnFineUpdated event or from DemandFine, and stays in fineAmount when the panel is reset.
 * Paying, putting off and closing end differently in a race, where the player is sent on through
 * GamePlayManager, than elsewhere, where only the panel closes.
 */
#include "race/police/PayoutPanelController.h"

#include "cars/CarFactory.h"
#include "core/state/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "online/ads/AdDialogBox.h"
#include "race/GamePlayManager.h"
#include "race/PayoutStates.h"

namespace zv {
namespace {

constexpr float kCloseDelay = 1;

bool IsInRace() {
    return GameData::gameData->currentScene == GameScene::SinglePlayer;
}

}  // namespace

Ref<PayoutPanelController> PayoutPanelController::FindIn(const Node& holder) {
    Ref<PayoutPanelController> panel = holder.GetInChildren<PayoutPanelController>();
    if (!panel) {
        Log::Warn(
            "PayoutPanelController not found. Cannot show fine details. Check if payOutPanel is assigned in the "
            "Inspector.");
    }
    return panel;
}

// The slot is noted before the panel is looked up, so it is set even when there is no panel to
// open.
void PayoutPanelController::DemandFine(const Node& holder, int slot) {
    PayoutStates::impoundedCarIndex = slot;
    const Ref<PayoutPanelController> panel = FindIn(holder);
    if (!panel) return;
    panel->AddFine(GameData::gameData->garageSpaces.at(slot)->policeFine);
    panel->OpenPanel();
}

void PayoutPanelController::Bind(Binder& bind) {
    bind.Field("payoutPanel", payoutPanel);
    bind.Field("baseText", baseText);
    bind.Field("fineAmountText", fineAmountText);
    bind.Field("releasedText", releasedText);
    bind.Field("shortOnCashText", shortOnCashText);
    bind.Field("payNowButton", payNowButton);
    bind.Field("payLaterButton", payLaterButton);
    bind.Field("closeButton", closeButton);
    bind.Optional("messageBox", messageBox);
    bind.Optional("noCoinAdAnimator", noCoinAdAnimator);
}

// Subscribing here lets a fine that grows during the race reach the panel before it is opened.
void PayoutPanelController::Awake() {
    instance = this;
    GamePlayManager::OnFineUpdated.Add(this, &PayoutPanelController::AddFine);
}

void PayoutPanelController::Start() {
    payNowButton->Clicked.Add(this, &PayoutPanelController::PayNow);
    payLaterButton->Clicked.Add(this, &PayoutPanelController::PayLater);
    closeButton->Clicked.Add(this, &PayoutPanelController::Close);
    ResetPanel();
}

void PayoutPanelController::AddFine(int fine) {
    fineAmount = fine;
    fineAmountText->SetText(Locale::Text("fine.amount") + std::to_string(fine));
    if (IsInRace()) Log::Info("Fine updated to {} in SinglePlayer scene.", fine);
}

void PayoutPanelController::OpenPanel() {
    payoutPanel->SetActive(true);
    ResetPanel();
}

// Goes back to the first step only; the amount and whether the panel is open stay as they are.
void PayoutPanelController::ResetPanel() {
    Show(Step::Demand);
}

void PayoutPanelController::Show(Step step) {
    baseText->SetActive(step == Step::Demand);
    fineAmountText->GetNode().SetActive(step == Step::Demand);
    shortOnCashText->SetActive(step == Step::ShortOfCash);
    releasedText->SetActive(step == Step::Released);
    if (messageBox) messageBox->SetActive(true);

    payNowButton->GetNode().SetActive(step == Step::Demand);
    // A player short of cash is left with this button alone, and after the release only the close
    // button remains.
    payLaterButton->GetNode().SetActive(step != Step::Released);
    closeButton->GetNode().SetActive(step == Step::Released);
    // Undoes the lock that Close puts on the button, so the panel can be closed again next time.
    closeButton->SetInteractable(true);
}

void PayoutPanelController::PayNow() {
    GameData& game = *GameData::gameData;
    // Asked before any money moves, so that a fine already settled is not charged again.
    if (!CarFactory::IsFineDue()) {
        Show(Step::Released);
        return;
    }
    // Having exactly the amount is enough: 500 coins pay a fine of 500.
    if (game.progress.Coins() < fineAmount) {
        Show(Step::ShortOfCash);
        AdDialogBox::adDialogBox->ClickRewardedAd(AdDialogBox::AdRewards::PayoutFineNoCoinWatchAd);
        Log::Info("No amount on player");
        return;
    }
    Log::Info("Player has enough cash to pay the fine. Proceeding with payment. - {}", fineAmount);
    game.GiveMoney(-fineAmount, 0);
    Show(Step::Released);
    Log::Info("fine - {}", fineAmount);
    PayoutStates::finePaidRestart = true;
    CarFactory::ReleaseCar();
    // Saved only after both the payment and the release, so that the two are stored together.
    game.SaveData();
}

void PayoutPanelController::PayLater() {
    if (IsInRace()) {
        GamePlayManager::instance->GarageAfterPaylater();
    } else {
        payoutPanel->SetActive(false);
    }
    // Without this, a panel left at the lack of cash would still show that step.
    ResetPanel();
}

void PayoutPanelController::Close() {
    // Locked during the delay, so that a second click cannot start a second closing task.
    closeButton->SetInteractable(false);
    StartTask(CloseAfterAMoment());
    GameData::gameData->SaveData();
}

Task PayoutPanelController::CloseAfterAMoment() {
    co_await Seconds(kCloseDelay);
    // The reset also unlocks the close button, in a race as well as outside it.
    ResetPanel();
    payoutPanel->SetActive(false);
    if (!IsInRace()) co_return;
    GamePlayManager::instance->BustedPopobj->SetActive(false);
    GamePlayManager::instance->GarageAfterPaylater();
}

// Gives the whole fine, not just what is lacking: with 300 coins and a fine of 500 the player has
// 800, and 300 after paying. The panel returns to the demand, so the player still has to press the
// pay button.
void PayoutPanelController::AdReward() {
    GameData::gameData->GiveMoney(fineAmount, 0);
    Log::Info("Rewarded ad watched, giving player {} coins to cover the fine.", fineAmount);
    GameData::gameData->SaveData();
    CloseNoCoinWatchAd();
    ResetPanel();
}

void PayoutPanelController::CloseNoCoinWatchAd() {
    if (noCoinAdAnimator) noCoinAdAnimator->SetBool("open", false);
}

}  // namespace zv
