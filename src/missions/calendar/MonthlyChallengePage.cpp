/*
 * Fills the monthly page from DailyRewardManager and passes the player's taps back to it. The page
 * is redrawn when it is enabled or when Refresh is called: the manager's answers choose the look
 * of the bonus, then each of the seven tiles gets its day number, texts, reward and state. A tile
 * remembers that day number and sends it along when it is tapped. The calendar's rules and record
 * stay with the manager; the page and its tiles hold references to scene objects and little else.
 */
#include "missions/calendar/MonthlyChallengePage.h"

#include "core/state/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "missions/calendar/CalendarRules.h"
#include "missions/calendar/DailyRewardManager.h"
#include "missions/calendar/MissionFigures.h"

namespace zv {
namespace {

constexpr float kClaimedBonusAlpha = 0.4f;

// Tolerates an empty reference, which the optional claim button of a tile can be.
void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

// A day tile.

void MonthlyDaySlot::Bind(Binder& bind) {
    // Members bound with Field are used below without a null check, while those bound with
    // Optional are tested first. Changing one from Field to Optional therefore means adding a test
    // wherever it is used.
    bind.Field("txtDay", txtDay);
    bind.Field("txtMission", txtMission);
    bind.Optional("txtRewardDiamonds", txtRewardDiamonds);
    bind.Optional("txtRewardCoins", txtRewardCoins);
    bind.Field("normalRoot", normalRoot);
    bind.Field("completedRoot", completedRoot);
    bind.Field("watchAd", watchAd);
    bind.Field("reward", reward);
    bind.Field("claimedobj", claimedobj);
    bind.Field("lockedObj", lockedObj);
    bind.Field("previousMissionText", previousMissionText);
    bind.Field("canvasGroup", canvasGroup);
    bind.Field("CanvasGroupCompleted", CanvasGroupCompleted);
    bind.Optional("anim", anim);
    bind.Optional("claimButton", claimButton);
    bind.Action("OnClaimButtonClicked", this, &MonthlyDaySlot::OnClaimButtonClicked);
    bind.Action("OnWatchAdClicked", this, &MonthlyDaySlot::OnWatchAdClicked);
}

void MonthlyDaySlot::Show(DayMissionState state) {
    // All six states go through this one table row, and each node is set either on or off, so
    // nothing remains of the state that the tile showed before.
    const MissionFigures::TileLook look = MissionFigures::LookOf(state);
    SetShown(completedRoot, look.completedRoot);
    SetShown(normalRoot, look.normalRoot);
    SetShown(watchAd, look.watchAd);
    SetShown(reward, look.reward);
    SetShown(lockedObj, look.lockedObj);
    SetShown(claimedobj, look.claimedobj);
    SetShown(previousMissionText, look.previousMissionText);
    // Switched on in five states, but as it lies under completedRoot it can be seen only in
    // Completed, the one state that shows that root without the stamp.
    SetShown(claimButton, !look.claimedobj);
    canvasGroup->SetAlpha(look.canvasGroup);
    // Only Completed and Claimed carry a value; in the other states the group keeps the opacity it
    // had.
    if (look.completedGroup) CanvasGroupCompleted->SetAlpha(*look.completedGroup);
    // A claimed tile stops its animation for good, also when the slot later shows another day.
    if (state == DayMissionState::Claimed && anim) anim->SetEnabled(false);
}

void MonthlyDaySlot::SetReplayOffered(bool offered) {
    // The button is looked up on the watchAd node itself, and a node without one is left alone.
    if (const Ref<Button> button = watchAd->Get<Button>()) button->SetInteractable(offered);
}

void MonthlyDaySlot::OnClaimButtonClicked() {
    // The number counts through the month, not the week. It is 1 until the page has filled the
    // tile, so a tile must be filled before its taps mean the right day.
    if (DailyRewardManager::Instance) DailyRewardManager::Instance->ClaimReward(dayNumber);
}

void MonthlyDaySlot::OnWatchAdClicked() {
    if (DailyRewardManager::Instance) DailyRewardManager::Instance->ShowRecoverMissionAd(dayNumber);
}

// The page.

void MonthlyChallengePage::Bind(Binder& bind) {
    bind.Field("daySlots", daySlots);
    bind.Field("txtDiamondReward", txtDiamondReward);
    bind.Field("txtCoinReward", txtCoinReward);
    bind.Optional("txtDiamondReward2", txtDiamondReward2);
    bind.Optional("txtCoinReward2", txtCoinReward2);
    bind.Field("bonusCanvasGroup", bonusCanvasGroup);
    bind.Field("claimedObject", claimedObject);
    bind.Field("bonusOnObject", bonusOnObject);
    bind.Field("bonusOffObject", bonusOffObject);
    bind.Field("guestLoginPopup", guestLoginPopup);
    bind.Field("streakLostPopup", streakLostPopup);
    bind.Optional("weekDropdown", weekDropdown);
    bind.Optional("dayDropdown", dayDropdown);
    bind.Action("Refresh", this, &MonthlyChallengePage::Refresh);
    bind.Action("GoToLogin", this, &MonthlyChallengePage::GoToLogin);
    bind.Action("OnBonusClaimClicked", this, &MonthlyChallengePage::OnBonusClaimClicked);
    bind.Action("ShowGuestLoginPopup", this, &MonthlyChallengePage::ShowGuestLoginPopup);
}

void MonthlyChallengePage::OnEnable() {
    Refresh();
}

void MonthlyChallengePage::Refresh() {
    // The pop-up is checked even if filling the tiles gave up early for lack of data.
    PopulateCurrentWeek();
    CheckStreakLostPopup();
}

void MonthlyChallengePage::PopulateCurrentWeek() {
    DailyRewardManager* calendar = DailyRewardManager::Instance.Get();
    if (!calendar || !GameData::gameData) return;
    const DailyRewardCloudData& record = calendar->CloudData();
    // The tiles below ask for the state of days up to the 28th, so a shorter record leaves the
    // page as it was.
    if (record.dayMissionStates.size() < static_cast<std::size_t>(DailyRewardCloudData::kDays)) return;

    // Claimed is asked first, so a bonus that has been taken shows its stamp whatever the second
    // question would answer.
    if (calendar->IsWeeklyBonusClaimed()) {
        SetBonusClaimed();
    } else if (calendar->IsWeeklyBonusAvailable()) {
        BonusOn();
    } else {
        BonusOff();
    }
    const int week = calendar->GetDisplayedWeek();
    const WeeklyRewardConfig& config = calendar->GetWeekConfig(week);
    // The second label of each pair is optional and repeats the same text.
    for (const Ref<Label>& label : {txtDiamondReward, txtDiamondReward2}) {
        if (label) label->SetText(MissionFigures::BonusDiamondsText(config.bonusDiamonds));
    }
    for (const Ref<Label>& label : {txtCoinReward, txtCoinReward2}) {
        if (label) label->SetText(MissionFigures::BonusCoinsText(config.bonusCoins));
    }
    for (std::size_t i = 0; i < daySlots.size(); ++i) {
        MonthlyDaySlot& slot = *daySlots[i];
        // Slots count from 0 and days of the week from 1, so the first slot passes 1 and the last
        // one 7.
        const int day = CalendarRules::AbsoluteDay(week, static_cast<int>(i) + 1);
        // Must match the day whose texts and state follow, because the tile's claim and replay
        // taps send this number.
        slot.SetDayNumber(day);
        slot.txtDay->SetText(MissionFigures::DayTitle(day));
        const DayReward reward = calendar->GetDayReward(day);
        slot.txtMission->SetCaption(MissionFigures::MissionCaption(reward.mission.missionDescription));
        if (slot.txtRewardDiamonds) slot.txtRewardDiamonds->SetText(std::to_string(reward.reward.diamonds));
        if (slot.txtRewardCoins) slot.txtRewardCoins->SetText(std::to_string(reward.reward.coins));
        slot.Show(calendar->GetDayState(day));
        // Set for every tile, though the watchAd node it acts on is shown only for a missed day.
        slot.SetReplayOffered(CalendarRules::CanReplay(record, day));
    }
}

void MonthlyChallengePage::CheckStreakLostPopup() {
    DailyRewardManager* calendar = DailyRewardManager::Instance.Get();
    // The flag works once: it is cleared as soon as the pop-up opens and the game is saved right
    // after, so the next Refresh does not open it again.
    if (!calendar || !calendar->MonthResetByMissedStreak()) return;
    streakLostPopup->SetActive(true);
    calendar->SetMonthResetByMissedStreak(false);
    if (GameData::gameData) GameData::gameData->SaveData();
}

void MonthlyChallengePage::ShowGuestLoginPopup() {
    guestLoginPopup->SetActive(true);
}

void MonthlyChallengePage::GoToLogin() {
    // Saves before the login starts, so that progress made as a guest is written first.
    if (GameData::gameData) GameData::gameData->SaveData();
    if (DailyRewardManager::Instance) DailyRewardManager::Instance->OnLoginButtonClick();
}

void MonthlyChallengePage::OnBonusClaimClicked() {
    // Only passes the claim on; the page's look changes with the next Refresh.
    if (DailyRewardManager::Instance) DailyRewardManager::Instance->ClaimWeeklyBonus();
}

void MonthlyChallengePage::SetBonusAnimation(bool on) {
    if (const Ref<Animator> animator = bonusOnObject->Get<Animator>()) animator->SetBool("bonus", on);
}

// This method, BonusOn and BonusOff each leave exactly one of the three bonus objects active: the
// stamp, the claimable one or the inactive one. A new object for the bonus has to be set in all
// three.
void MonthlyChallengePage::SetBonusClaimed() {
    bonusCanvasGroup->SetAlpha(kClaimedBonusAlpha);
    claimedObject->SetActive(true);
    // Cleared while the node has not yet been switched off; BonusOn likewise switches the node on
    // before it starts the animation.
    SetBonusAnimation(false);
    // The stamp stands where the claim button was, and a claimed bonus has nothing left to tap.
    bonusOnObject->SetActive(false);
    bonusOffObject->SetActive(false);
}

void MonthlyChallengePage::BonusOn() {
    // Undoes the fading that a claimed bonus leaves behind.
    bonusCanvasGroup->SetAlpha(1);
    bonusOnObject->SetActive(true);
    claimedObject->SetActive(false);
    bonusOffObject->SetActive(false);
    SetBonusAnimation(true);
}

void MonthlyChallengePage::BonusOff() {
    bonusOnObject->SetActive(false);
    claimedObject->SetActive(false);
    bonusOffObject->SetActive(true);
}

// Takes back only the fading and the stamp; which of the other two objects shows is left to
// BonusOn or BonusOff.
void MonthlyChallengePage::Unclaimed() {
    bonusCanvasGroup->SetAlpha(1);
    claimedObject->SetActive(false);
}

// Developer controls.

void MonthlyChallengePage::SetTestWeek() {
    // The dropdown counts from 0 and weeks from 1, so its first entry jumps to week 1.
    if (DailyRewardManager::Instance && weekDropdown)
        DailyRewardManager::Instance->JumpToWeek(weekDropdown->GetValue() + 1);
}

void MonthlyChallengePage::Apply() {
    // Needs both dropdowns; with either one unbound nothing happens.
    if (DailyRewardManager::Instance && weekDropdown && dayDropdown) {
        DailyRewardManager::Instance->JumpToDay(weekDropdown->GetValue() + 1, dayDropdown->GetValue() + 1);
    }
}

void MonthlyChallengePage::AdvanceDayButton() {
    if (DailyRewardManager::Instance) DailyRewardManager::Instance->AdvanceDay();
}

void MonthlyChallengePage::TimeSkip() {
    // Writes straight into the manager's record, without a save or a redraw here.
    if (DailyRewardManager::Instance) DailyRewardManager::Instance->CloudData().dailyGameplaySeconds = 595;
}

void MonthlyChallengePage::completeMisiion() {
    if (DailyRewardManager::Instance) DailyRewardManager::Instance->TestCompleteMission();
}

void MonthlyChallengePage::MonthlyChallengeReset() {
    if (DailyRewardManager::Instance) DailyRewardManager::Instance->ResetMonthlyChallenge();
}

}  // namespace zv
