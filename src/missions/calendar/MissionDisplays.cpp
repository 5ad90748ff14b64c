/*
 * Draws the trophy, the badge and the mission widget from the calendar's state and sends the
 * widget's claim tap back to it. Each display registers with DailyRewardManager in Start, and the
 * manager fills it at once and again on later changes. The trophy and the badge read their state
 * themselves on Refresh, while the widget is handed its figures and keeps no mission of its own.
 * Its state setters and update methods write to the same labels and bars, so the last call decides
 * what is seen.
 */
#include "missions/calendar/MissionDisplays.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "missions/calendar/CalendarRules.h"
#include "missions/calendar/DailyRewardManager.h"
#include "missions/calendar/MissionFigures.h"

namespace zv {
namespace {

// Opacity of the claim group while nothing can be claimed; the completed and claimed looks put it
// back to 1.
constexpr float kFadedClaim = 0.5f;

// Accepts an empty reference, so callers can pass optional parts without a test of their own.
void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}
template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    // Switches the whole node that carries the component, not the component alone.
    if (component) component->GetNode().SetActive(shown);
}

}  // namespace

// The trophy.

void DailyMissionTrophyIcon::Bind(Binder& bind) {
    // Optional parts may be absent, which is why Refresh tests the animator and the image, and
    // SetShown the icon.
    bind.Optional("animator", animator);
    bind.Optional("trophyImage", trophyImage);
    bind.Optional("normalSprite", normalSprite);
    bind.Optional("completedSprite", completedSprite);
    bind.Optional("completedIcon", completedIcon);
}

void DailyMissionTrophyIcon::Start() {
    if (!DailyRewardManager::Instance) return;
    DailyRewardManager::Instance->RegisterTrophyIcon(this);
}

void DailyMissionTrophyIcon::Refresh() {
    DailyRewardManager* calendar = DailyRewardManager::Instance.Get();
    if (!calendar) return;
    // Only Completed lights the trophy. A claimed day turns it off again, through the
    // RefreshBadges call that ends a claim.
    const bool completed = calendar->GetDayState(calendar->GetAbsoluteDayNumber()) == DayMissionState::Completed;
    if (animator) animator->SetBool("completed", completed);
    if (trophyImage) trophyImage->SetSprite(completed ? completedSprite : normalSprite);
    SetShown(completedIcon, completed);
}

// The badge.

void MonthlyPageNotification::Bind(Binder& bind) {
    bind.Optional("notificationIcon", notificationIcon);
}

void MonthlyPageNotification::Start() {
    if (DailyRewardManager::Instance) DailyRewardManager::Instance->RegisterMonthlyNotification(this);
}

void MonthlyPageNotification::Refresh() {
    SetShown(notificationIcon, HasPendingRewards());
}

// Static, so it can be asked without a badge in the scene. It answers false while there is no
// manager.
bool MonthlyPageNotification::HasPendingRewards() {
    return DailyRewardManager::Instance && CalendarRules::HasPendingRewards(DailyRewardManager::Instance->CloudData());
}

// The widget.

void DailyMissionWidget::Bind(Binder& bind) {
    // Parts bound with Field are mostly used below without a null test, so the layout has to
    // supply them.
    bind.Field("txtMission", txtMission);
    bind.Field("txtProgress", txtProgress);
    bind.Field("txtReward", txtReward);
    bind.Field("txtRaceCount", txtRaceCount);
    bind.Field("txtGameplayTime", txtGameplayTime);
    bind.Field("progressBar", progressBar);
    bind.Field("gameplayTimeProgressBar", gameplayTimeProgressBar);
    bind.Field("gameplayTimeBg", gameplayTimeBg);
    bind.Field("claimCanvasGroup", claimCanvasGroup);
    bind.Field("fadedButton", fadedButton);
    bind.Field("claimButton", claimButton);
    bind.Field("claimedIcon", claimedIcon);
    bind.Field("requirementIncompleteColor", requirementIncompleteColor);
    bind.Field("normalTextColor", normalTextColor);
    bind.Field("gameplayTimeCompletedColor", gameplayTimeCompletedColor);
    bind.Field("gameplayTimeNormalColor", gameplayTimeNormalColor);
    bind.Field("normalColor", normalColor);
    bind.Field("completedColor", completedColor);
    bind.Action("Claim", this, &DailyMissionWidget::Claim);
}

void DailyMissionWidget::Start() {
    // Must be read before registering: the manager calls UpdateGameplayTime during registration,
    // which may already paint this bar, either in the completed colour or from gameplayBarColor
    // itself.
    gameplayBarColor = gameplayTimeProgressBar->GetColor();
    if (DailyRewardManager::Instance) DailyRewardManager::Instance->RegisterMissionWidget(this);
}

// Lets the manager drop its reference, so that it does not go on updating a destroyed widget.
void DailyMissionWidget::OnDestroy() {
    if (DailyRewardManager::Instance) DailyRewardManager::Instance->Forget(this);
}

// The day is looked up at the moment of the tap, so after a change of day the tap claims the new
// one. Whether it may be claimed is left to ClaimReward.
void DailyMissionWidget::Claim() {
    if (DailyRewardManager* calendar = DailyRewardManager::Instance.Get()) {
        calendar->ClaimReward(calendar->GetAbsoluteDayNumber());
    }
}

// Draws the mission as plain progress. For race and vehicle missions it also shows the second
// label, whose text comes later through ShowCount.
void DailyMissionWidget::LoadMission(const MissionDefinition& mission, float progress, const std::string& rewardText) {
    txtMission->SetCaption(MissionFigures::MissionCaption(mission.missionDescription));
    txtReward->SetText(rewardText);
    SetShown(txtRaceCount, mission.missionRaceCount > 0 || mission.requiredDifferentVehicles > 0);
    UpdateProgress(progress, mission);
}

void DailyMissionWidget::UpdateProgress(float progress, const MissionDefinition& mission) {
    // Progress past the target is cut off: 7 of 5 is treated as 5, which counts as done and gives
    // the completed text. Exactly 5 does the same.
    const float shown = std::min(progress, mission.targetValue);
    const bool done = shown >= mission.targetValue;
    txtProgress->SetText(done ? MissionFigures::kCompleted : MissionFigures::ProgressText(shown, mission));
    progressBar->SetColor(done ? completedColor : normalColor);
    progressBar->SetFillAmount(MissionFigures::Fill(shown, mission.targetValue));
}

// Shared by win-rate and vehicle missions. With 3 of 3 wins but 4 of 5 races, the main text reads
// completed, while the second label shows 4 of 5 in the incomplete colour to tell what still holds
// the mission up.
void DailyMissionWidget::ShowCount(int done, int required, int counted, int needed, const char* unit) {
    txtProgress->SetText(done < required ? MissionFigures::CountText(done, required) : MissionFigures::kCompleted);
    txtRaceCount->SetText(MissionFigures::CountWithUnit(std::min(counted, needed), needed, unit));
    txtRaceCount->SetColor(done >= required && counted < needed ? requirementIncompleteColor : normalTextColor);
    // The bar follows the wins alone: 2 of 3 wins passes 2 and 3 to Fill, however many races were
    // driven. The test keeps a zero requirement away from Fill.
    progressBar->SetFillAmount(required <= 0 ? 0
                                             : MissionFigures::Fill(static_cast<float>(std::min(done, required)),
                                                                    static_cast<float>(required)));
    progressBar->SetColor(normalColor);
}

void DailyMissionWidget::UpdateWinRateMission(int wins, int races, int requiredWins, int requiredRaces) {
    ShowCount(wins, requiredWins, races, requiredRaces, "Races");
}

void DailyMissionWidget::UpdateVehicleMission(int wins, int requiredWins, int vehiclesUsed, int requiredVehicles) {
    ShowCount(wins, requiredWins, vehiclesUsed, requiredVehicles, "Vehicles");
}

// The time shown stops at the requirement, so play beyond it changes nothing here.
void DailyMissionWidget::UpdateGameplayTime(float seconds, float required) {
    const float shown = std::min(seconds, required);
    const bool done = shown >= required;
    txtGameplayTime->SetText(done ? MissionFigures::kCompleted : MissionFigures::ClockText(shown));
    // Going back to the colour read in Start undoes the completed colour when a new day sets the
    // clock back.
    gameplayTimeProgressBar->SetColor(done ? completedColor : gameplayBarColor);
    gameplayTimeProgressBar->SetFillAmount(MissionFigures::Fill(shown, required));
    gameplayTimeBg->SetColor(done ? gameplayTimeCompletedColor : gameplayTimeNormalColor);
}

// A day can be found completed at the widget's start, after a restart or on another device: not yet claimed, then.
void DailyMissionWidget::SetMissionCompleted() {
    claimCanvasGroup->SetAlpha(1);
    // The faded and the live button take turns: exactly one of them is shown in each of the three
    // states.
    SetShown(fadedButton, false);
    SetShown(claimButton, true);
    SetShown(claimedIcon, false);
    // Texts and bars are set to full without reading any figures, as a completed day has met both
    // the target and the play time.
    txtProgress->SetText(MissionFigures::kCompleted);
    txtGameplayTime->SetText(MissionFigures::kCompleted);
    progressBar->SetFillAmount(1);
    gameplayTimeProgressBar->SetFillAmount(1);
    progressBar->SetColor(completedColor);
    gameplayTimeBg->SetColor(gameplayTimeCompletedColor);
}

// Resets the claim area and colours only. Texts and fill amounts are left alone, because the
// update methods supply them.
void DailyMissionWidget::SetMissionInProgress() {
    claimCanvasGroup->SetAlpha(kFadedClaim);
    SetShown(fadedButton, true);
    SetShown(claimButton, false);
    progressBar->SetColor(normalColor);
    gameplayTimeBg->SetColor(gameplayTimeNormalColor);
    SetShown(claimedIcon, false);
}

// Differs from the completed look in showing the claimed icon and in colouring the play-time bar.
// The claim button stays visible, so a further tap still reaches ClaimReward, where ClaimDay
// decides.
void DailyMissionWidget::SetClaimed() {
    SetShown(claimedIcon, true);
    claimCanvasGroup->SetAlpha(1);
    SetShown(fadedButton, false);
    SetShown(claimButton, true);
    progressBar->SetColor(completedColor);
    gameplayTimeBg->SetColor(gameplayTimeCompletedColor);
    progressBar->SetFillAmount(1);
    gameplayTimeProgressBar->SetFillAmount(1);
    txtProgress->SetText(MissionFigures::kCompleted);
    txtGameplayTime->SetText(MissionFigures::kCompleted);
    gameplayTimeProgressBar->SetColor(completedColor);
}

}  // namespace zv
