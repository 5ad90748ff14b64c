// The page of the month: the seven day tiles of one week, the week's bonus, and the pop-ups that ask the player to
// sign in or tell that a missed streak restarted the month.
#pragma once

#include <array>

#include "core/save/DailyRewardCloudData.h"
#include "engine/scene/Component.h"

namespace zv {

class Animator;
class CanvasGroup;
class Dropdown;
class Label;

// One day of the shown week.
class MonthlyDaySlot : public Component {
public:
    void Bind(Binder& bind) override;

    void SetLocked() { Show(DayMissionState::Locked); }
    void SetInProgress() { Show(DayMissionState::Current); }
    void SetCompleted() { Show(DayMissionState::Completed); }
    void SetPreviousMissionRequired() { Show(DayMissionState::PreviousMissionRequired); }
    void SetClaimed() { Show(DayMissionState::Claimed); }
    void SetMissed() { Show(DayMissionState::Missed); }
    void Show(DayMissionState state);     // The state's look.
    void SetReplayOffered(bool offered);  // A missed day's replay waits while another runs.
    void SetDayNumber(int number) { dayNumber = number; }
    int DayNumber() const { return dayNumber; }
    void OnClaimButtonClicked();
    void OnWatchAdClicked();

    Ref<Label> txtDay, txtMission;
    Ref<Label> txtRewardDiamonds, txtRewardCoins;  // The day's reward, where the tile shows it.

private:
    Ref<Node> normalRoot, completedRoot, watchAd, reward, claimedobj, lockedObj, previousMissionText;
    Ref<Node> claimButton;  // Under `completedRoot`; the claimed stamp takes its place.
    Ref<CanvasGroup> canvasGroup, CanvasGroupCompleted;
    Ref<Animator> anim;
    int dayNumber = 1;
};

class MonthlyChallengePage : public Component {
public:
    void Bind(Binder& bind) override;

    void Refresh();
    void PopulateCurrentWeek();
    void CheckStreakLostPopup();
    void ShowGuestLoginPopup();
    void GoToLogin();
    void OnBonusClaimClicked();
    void SetBonusClaimed();
    void BonusOn();
    void BonusOff();
    void Unclaimed();

    // For developer controls only; no player reaches them.
    void SetTestWeek();
    void Apply();
    void AdvanceDayButton();
    void TimeSkip();
    void completeMisiion();
    void MonthlyChallengeReset();

private:
    void OnEnable() override;
    void SetBonusAnimation(bool on);

    std::array<Ref<MonthlyDaySlot>, 7> daySlots;
    Ref<Label> txtDiamondReward, txtCoinReward, txtDiamondReward2, txtCoinReward2;
    Ref<CanvasGroup> bonusCanvasGroup;
    Ref<Node> claimedObject, bonusOnObject, bonusOffObject, guestLoginPopup, streakLostPopup;
    Ref<Dropdown> weekDropdown, dayDropdown;
};

}  // namespace zv
