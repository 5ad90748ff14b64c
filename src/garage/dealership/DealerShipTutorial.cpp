/*
 * Ties the dealership's controls to the steps of the guided first purchase. `SetTutorial` hands
 * over one action for each named control, and these actions jump between choosing a car, the ad
 * offer, confirming and naming, and the end. Some models call for a rewarded ad first, and
 * `initialVideoSeen` records that it has paid, after which the ordinary purchase button takes
 * over. The step must follow what the trade methods really did, so several actions check their
 * result before moving on.
 */
#include "core/shell/Notices.h"
#include "core/state/GameData.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/ui/TextInput.h"
#include "frontend/tutorial/Tutorial.h"
#include "garage/dealership/DealerShip.h"
#include "online/ads/AdDialogBox.h"

namespace zv {
namespace {

// The steps of `Tutorial::DealershipStates` that the controls jump to.
enum Step { kChooseCar = 1, kAdOffer, kConfirmAndName, kWellDone };

constexpr int kAdDiamonds = 2000;

constexpr bool NeedsTheAd(CarModel model) {
    return model == CarModel::Camaro || model == CarModel::I20 || model == CarModel::Polo;
}

void GoTo(Step step) {
    Tutorial::instance->Next(step);
}

// Shows or hides a control, also for when the step is played again.
void Provide(const std::string& name, bool available) {
    SceneButton& button = *Tutorial::instance->FindButton(name);
    button.initialEnabled = available;
    button.SetActive(available);
    button.ButtonIntractable(available);
    available ? button.EnableGlow() : button.DisableGlow();
}

}  // namespace

void DealerShip::SetTutorial() {
    Tutorial::ControlActions clicks;
    clicks["leftButton"] = clicks["rightButton"] = [this](SceneButton&) { FollowArrows(); };
    clicks["purchaseButton"] = [this](SceneButton&) {
        // Set when the purchase dialog has opened. After a refusal, such as too few diamonds, it
        // is null and the step stays, so this must run after `PurchaseBTNClicked`.
        if (offered) GoTo(kConfirmAndName);
    };
    clicks["purchaseComformation"] = [](SceneButton&) {  // The carousel is back at its first car.
        Tutorial::instance->FindButton("leftButton")->initialEnabled = false;
    };
    clicks["purchaseCancel"] = [](SceneButton&) { GoTo(kChooseCar); };
    // The car is already bought, so cancelling the name keeps the one it came with.
    clicks["purchaseCancel2"] = [](SceneButton&) { GoTo(kWellDone); };
    clicks["nameYourCar"] = [this](SceneButton&) {
        // The same test as in `SetYourCarName`, which keeps the dialog open for an empty name.
        if (!nameYourCarINpf->Text().empty()) GoTo(kWellDone);
    };
    clicks["purchaseButtonCamero"] = [this](SceneButton&) {
        tutorialAdDialogBoxAnimator->GetNode().SetActive(true);
        tutorialAdDialogBoxAnimator->SetBool("open", true);
        GoTo(kAdOffer);
    };
    clicks["watchad"] = [this](SceneButton&) { WatchTutorialAd(); };
    clicks["watchadcancel"] = [this](SceneButton&) {
        tutorialAdDialogBoxAnimator->SetBool("open", false);
        GoTo(kChooseCar);
    };

    // The controls and their actions are handed over before the states are set up and played.
    Tutorial::instance->SetSceneButtons(allButtons, clicks);
    Tutorial::instance->DealershipStates();
    Tutorial::instance->PlayWhenCurtainOpens();
}

void DealerShip::FollowArrows() {
    // One of the two purchase buttons is available at a time, never both.
    const bool offersAd = NeedsTheAd(StagedCar()->type) && !initialVideoSeen;
    Provide("purchaseButtonCamero", offersAd);
    Provide("purchaseButton", !offersAd);
    // Copies the carousel's own arrows, so it has to run after they were updated for the new car.
    Provide("rightButton", buttons[0]->ActiveSelf());
    Provide("leftButton", buttons[1]->ActiveSelf());
}

void DealerShip::WatchTutorialAd() {
    tutorialAdDialogBoxAnimator->SetBool("open", false);
    AdDialogBox& ads = *AdDialogBox::adDialogBox;
    if (!Application::IsOnline() || !ads.IsRewardedAdAvailable()) {
        Notices::Warn(Application::IsOnline() ? "dealer.no-ad" : "dealer.offline", Notices::kLongSeconds);
        return GoTo(kChooseCar);
    }
    // A failed ad leads back to the choice of a car, like a missing one, so the player is not left
    // at the offer.
    AdDialogBox::RewardedFailedEvent.Add(this, [] { GoTo(kChooseCar); });
    // Asks for no reward of its own, as `TutorialRewardedAd` pays the diamonds.
    ads.PlayRewardedAd(AdDialogBox::AdRewards::None);
}

void DealerShip::TutorialRewardedAd() {
    GameData::gameData->GiveMoney(0, kAdDiamonds);
    // Set before `FollowArrows`, which would otherwise keep offering the ad.
    initialVideoSeen = true;
    GoTo(kChooseCar);
    FollowArrows();
    // The balance has grown, so the price colour may have to change.
    SetTexts();
    AdDialogBox::RewardedSuccessfulEvent.Clear();
}

}  // namespace zv
