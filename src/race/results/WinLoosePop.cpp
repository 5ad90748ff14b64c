/*
 * Fills the result panel and then plays the experience bar from its old reading to the new one.
 * RememberExperience takes the old level, range and points before the reward is added; Set
 * compares them with the progress after it and draws the old state. The bar then waits until the
 * animation calls UpdateXp, after which Update moves it a little each frame.
 */
#include "race/results/WinLoosePop.h"

#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "race/RaceKind.h"

namespace zv {
namespace {

// Percent of damage from which the figure is red.
constexpr int kRuinedCar = 1, kRuinedParcel = 50;

}  // namespace

void WinLoosePop::Bind(Binder& bind) {
    bind.Field("yourTimeTxt", yourTimeTxt);
    bind.Field("opponentTimeTxt", opponentTimeTxt);
    bind.Field("playerTopspeed", playerTopspeed);
    bind.Field("myTime", myTime);
    bind.Field("opponentTime", opponentTime);
    bind.Field("topSpeed", topSpeed);
    bind.Field("coins", coins);
    bind.Field("xp", xp);
    bind.Field("xpLevel", xpLevel);
    bind.Field("tipTxt", tipTxt);
    bind.Field("deliveryStatus", deliveryStatus);
    bind.Field("image", image);
    bind.Field("xpSlider", xpSlider);
    bind.Field("crown", crown);
    bind.Field("looseStamp", looseStamp);
    bind.Field("doubleRewardButton", doubleRewardButton);
    bind.Field("continueButton", continueButton);
    bind.Action("UpdateXp", this, &WinLoosePop::UpdateXp);
}

// The snapshot is static, so it can be taken before a panel exists.
void WinLoosePop::RememberExperience() {
    const GamePlayProgress& progress = GameData::gameData->progress;
    oldXp = progress.xp;
    oldXpRange = progress.GetXpRange();
    currentXp = progress.currentXP;
}

void WinLoosePop::Set(const Result& result) {
    SetCaptions();
    deliveryStatus->GetNode().SetActive(!result.DeliveryText.empty());
    deliveryStatus->SetText(result.DeliveryText);
    deliveryStatus->SetColor(result.statusColor);
    myTime->SetText(RaceKind::IsDelivery() ? result.completionPerc : result.myTime);
    // In a delivery the caption of this row is the player's own time, so `opponentTime` has to
    // carry that instead of a rival's.
    opponentTime->SetText(result.opponentTime);
    topSpeed->SetText(result.topSpeed);
    // Food keeps the top speed in this row, and a speed must not be graded as damage.
    if (RaceKind::IsDelivery() && !RaceKind::IsDelivery(TimeAttackType::FoodDelivery)) GradeDamage(result.topSpeed);

    const bool isPractice = GameData::gameData->backToWelcomeScene;  // A new player's first race moves no coins.
    coins->SetText(isPractice ? "0" : result.coins);
    xp->SetText(result.xp);
    tipTxt->SetText(result.tip);
    image->SetSprite(result.image);
    crown->SetActive(result.showCrown);
    looseStamp->SetActive(!result.showCrown);
    // Only hides the button; nothing here shows it again.
    if (!result.showCrown || RaceKind::IsOnline() || isPractice) doubleRewardButton->SetActive(false);

    updateXp = false;
    // Holds only if the reward was added between RememberExperience and this call.
    levelUpped = oldXp != GameData::gameData->progress.xp;
    ShowExperience(oldXp, oldXpRange);
}

void WinLoosePop::SetCaptions() {
    if (RaceKind::IsTouge()) {
        yourTimeTxt->SetKey("race.your-lead");
        opponentTimeTxt->SetKey("race.opponent-lead");
    } else if (RaceKind::IsDelivery()) {
        yourTimeTxt->SetKey("race.progress");
        opponentTimeTxt->SetKey("race.your-time");
        if (!RaceKind::IsDelivery(TimeAttackType::FoodDelivery)) playerTopspeed->SetKey("race.damage");
    }
}

void WinLoosePop::GradeDamage(const std::string& damage) {
    std::string digits = damage;
    // Drops the percent sign and other text, so "35%" reads as 35. The figure must be a whole
    // number.
    std::erase_if(digits, [](char c) { return c != '-' && (c < '0' || c > '9'); });
    const std::optional<int> percent = ParseInt(digits);
    if (!percent) {
        Log::Warn("Invalid top speed value: {}", damage);
        topSpeed->SetColor(Color::grey);
        return;
    }
    const int ruined = RaceKind::IsDelivery(TimeAttackType::CarDelivery) ? kRuinedCar : kRuinedParcel;
    // A parcel is green at 49 and red at 50; a car is red from 1.
    topSpeed->SetColor(*percent < ruined ? Color::green : Color::red);
}

// On real time: the race rolls on in slow motion.
void WinLoosePop::Update() {
    if (!updateXp) return;
    const GamePlayProgress& progress = GameData::gameData->progress;
    if (!levelUpped) {
        // Covers a share of the remaining gap each frame, so the bar slows as it nears the goal.
        currentXp = Lerp(currentXp, progress.currentXP, Time::RealDelta());
        ShowExperience(progress.xp, progress.GetXpRange());
        return;
    }
    // Aims beyond the end of the old level so that the bar can cross it: a range of 100 with 40
    // points in the new level gives a goal of 140.
    currentXp = Lerp(currentXp, oldXpRange + progress.currentXP, Time::RealDelta());
    ShowExperience(oldXp, oldXpRange);
    if (currentXp > oldXpRange) {
        // Starts the new level from empty; the next frame takes the branch above. However many
        // levels were gained, the bar fills up only once and then shows the present level.
        currentXp = 0;
        levelUpped = false;
    }
}

void WinLoosePop::ShowExperience(int level, float range) {
    xpLevel->SetText(std::to_string(level));
    xpSlider->SetValue(InverseLerp(0, range, currentXp));
}

void WinLoosePop::ShowContinueButton(bool usable) {
    continueButton->GetNode().SetActive(true);
    // Closing the button leaves it in view and merely stops it from responding.
    continueButton->SetInteractable(usable);
}

}  // namespace zv
