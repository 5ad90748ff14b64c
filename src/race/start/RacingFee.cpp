/*
 * Shows the terms of a race, takes the fee and then lets the race begin. OpenFeeBox fills the
 * texts and stores the fee, and Pay charges that stored amount, closes the dialog and raises
 * AfterPay, on which the start of the race hangs. A player short of coins gets a warning and,
 * after a pause, the offer of an ad, while the dialog stays open. Back leaves the cancelling to
 * the race manager.
 */
#include "race/start/RacingFee.h"

#include "core/shell/GamePlayLog.h"
#include "engine/animation/Animator.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "online/ads/AdDialogBox.h"
#include "race/GamePlayManager.h"
#include "race/RaceKind.h"

namespace zv {
namespace {

constexpr float kSecondsBeforeOffer = 2, kSecondsToClose = 1;
constexpr std::array kObjectives{"race.food-delivery", "race.parcel-service", "race.car-delivery"};

}  // namespace

void RacingFee::Bind(Binder& bind) {
    bind.Field("gamePlayManager", gamePlayManager);
    bind.Field("animator", animator);
    bind.Field("noCoinAdAnimator", noCoinAdAnimator);
    bind.Field("raceFeeText", raceFeeText);
    bind.Field("feeText", feeText);
    bind.Field("winnerAmount", winnerAmount);
    bind.Field("agreeButtonObject", agreeButtonObject);
    bind.Field("cancelButtonObject", cancelButtonObject);

    bind.Field("opponentInfo", opponentInfo);
    bind.Field("opponentImage", opponentImage);
    bind.Field("opponentNameText", opponentNameText);
    bind.Field("opponentCarText", opponentCarText);
    bind.Field("xpText", xpText);
    bind.Field("carclassImage", carclassImage);
    bind.Field("carclassName", carclassName);

    bind.Field("objectivesInfo", objectivesInfo);
    bind.Field("depplusitObject", depplusitObject);
    bind.Field("ObjectiveText", ObjectiveText);
    bind.Field("timeInfoText", timeInfoText);
    bind.Field("distanceInfoText", distanceInfoText);
    bind.Field("feeText1", feeText1);

    bind.Action("Pay", this, &RacingFee::Pay);
    bind.Action("Back", this, &RacingFee::Back);
    bind.Action("NoCoinWatchAd", this, &RacingFee::NoCoinWatchAd);
    bind.Action("CloseNoCoinWatchAd", this, &RacingFee::CloseNoCoinWatchAd);
}

// Both the opponent's and the delivery's fields live in one dialog, so the opponent's texts are
// set even while their section is hidden. The buttons keep their state here.
void RacingFee::OpenFeeBox(int amount, SpritePtr opponentAvathar, const std::string& opponentName,
                           const std::string& oppenentCar, int xp, int winningAamount) {
    const bool delivery = RaceKind::IsDelivery();
    opponentInfo->SetActive(!delivery);
    objectivesInfo->SetActive(delivery);
    depplusitObject->SetActive(delivery);
    if (delivery) ShowDelivery();

    // Hiding the parent takes away the whole row, not just its text.
    opponentCarText->GetNode().Parent()->SetActive(!RaceKind::IsOnline());
    xpText->GetNode().Parent()->SetActive(!RaceKind::IsOnline());
    opponentImage->SetSprite(std::move(opponentAvathar));
    opponentNameText->SetPlainText(opponentName);
    opponentCarText->SetPlainText(oppenentCar);
    xpText->SetText(std::to_string(xp));
    SetFee(amount);
    winnerAmount->SetText(std::to_string(winningAamount));

    // Pay switches the animator off after closing, so it must be on again before the trigger.
    animator->SetEnabled(true);
    animator->SetTrigger("open");
}

void RacingFee::OpenFeeBox(Rival& rival) {
    const Rival::RaceTypes& race = rival.SelectedRace();
    OpenFeeBox(race.fee, rival.personImage, rival.rivalName, rival.rivalCar->carName, 0, race.coins);
    // Has to follow the call above, which shows this row in an offline race. The 0 passed as
    // experience is therefore not seen.
    xpText->GetNode().Parent()->SetActive(false);  // A rival has no level.
    SetCarClassIcon(rival.rivalCar->carClass);
    // An earlier payment leaves the buttons locked.
    SetButtonsUsable(true);
}

void RacingFee::ShowDelivery() {
    const GameData& game = *GameData::gameData;
    const auto kind = std::size_t(game.timeAttackType);
    raceFeeText->SetKey("race.deposit");
    // A kind without an entry gets the general heading. The cast turns a negative number into a
    // huge one, so the one comparison covers both ends.
    ObjectiveText->SetKey(kind < kObjectives.size() ? kObjectives[kind] : "race.objectives");
    // 125 seconds read as 02:05.
    timeInfoText->SetText(fmt::format("{:02}:{:02}", game.timeValue / 60 % 60, game.timeValue % 60));
    distanceInfoText->SetText(std::to_string(game.distanceValue) + Locale::Text("race.miles"));
}

void RacingFee::SetCarClassIcon(CarClass carClass) {
    const std::vector<ClassColors>& colours = GameData::gameData->calssColors;
    carclassName->SetText(std::string(ToString(carClass)));
    const auto entry = std::ranges::find(colours, carClass, &ClassColors::carClass);
    // A class without an entry leaves the icon in its former colour.
    if (entry != colours.end()) carclassImage->SetColor(entry->color);
}

bool RacingFee::IsVisible() const {
    // Goes by opacity, since the node can be active while the dialog is faded out. The node must
    // carry a CanvasGroup.
    return GetNode().Get<CanvasGroup>()->Alpha() != 0;
}

void RacingFee::SetFee(int amount) {
    fee = amount;
    feeText->SetText(std::to_string(fee));
    feeText1->SetText(std::to_string(fee));
}

void RacingFee::SetButtonsUsable(bool usable) {
    agreeButtonObject->SetInteractable(usable);
    cancelButtonObject->SetInteractable(usable);
}

void RacingFee::Pay() {
    GameData& game = *GameData::gameData;
    // Coins equal to the fee are enough.
    if (game.progress.Coins() < fee) {
        GamePlayLog::instance->LogError("warning", Locale::Text("race.not-enough-coins"));
        // Pressing again restarts the wait, so repeated presses bring up one offer instead of
        // several.
        CancelInvoke("NoCoinAdAnimator");
        Invoke("NoCoinAdAnimator", kSecondsBeforeOffer, [this] { NoCoinAdAnimator(); });
        return;
    }
    // Locked before anything is charged, so that a second press during the closing animation
    // cannot pay twice.
    SetButtonsUsable(false);
    Time::SetScale(1);
    game.progress.SetCoins(game.progress.Coins() - fee);
    animator->SetTrigger("close");
    // The delay leaves the closing animation time to play, as a disabled animator would stop it
    // midway.
    Invoke("DisableAnimator", kSecondsToClose, [this] { animator->SetEnabled(false); });
    // Handlers run with the fee already deducted and are then forgotten, so each opening needs its
    // own.
    AfterPay.RaiseOnce();
    // Saved last, to include what the handlers changed in the game's data as well as the payment.
    game.SaveData();
}

void RacingFee::Back() {
    gamePlayManager->CancelDragRaceFee();
}

void RacingFee::NoCoinAdAnimator() {
    noCoinAdAnimator->GetNode().SetActive(true);
    noCoinAdAnimator->SetBool("open", true);
}

void RacingFee::NoCoinWatchAd() {
    // The offer is closed whether or not an ad can then be shown.
    CloseNoCoinWatchAd();
    AdDialogBox::adDialogBox->TryRewardedAd(AdDialogBox::AdRewards::RacingFeeNoCoinWatchAd);
}

void RacingFee::CloseNoCoinWatchAd() {
    noCoinAdAnimator->SetBool("open", false);
}

}  // namespace zv
