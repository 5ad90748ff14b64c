// What shows the mission calendar and passes taps back to it: the trophy in the menu's top bar, the badge of a reward
// that waits, the mission widget of the main page, and the drawer that slides out when a mission moves on.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "missions/calendar/MissionMonth.h"

namespace zv {

class Animator;
class Button;
class CanvasGroup;
class Image;
class Label;
class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

// Lights up while today's mission is completed and waits to be claimed.
class DailyMissionTrophyIcon : public Component {
public:
    void Bind(Binder& bind) override;
    void Refresh();

private:
    void Start() override;

    Ref<Animator> animator;
    Ref<Image> trophyImage;
    SpritePtr normalSprite, completedSprite;
    Ref<Node> completedIcon;
};

// Shown while any day of the month waits to be claimed.
class MonthlyPageNotification : public Component {
public:
    void Bind(Binder& bind) override;
    void Refresh();
    static bool HasPendingRewards();

private:
    void Start() override;

    Ref<Node> notificationIcon;
};

// Today's mission, its progress, the day's play clock and the claim button.
class DailyMissionWidget : public Component {
public:
    void Bind(Binder& bind) override;

    void LoadMission(const MissionDefinition& mission, float progress, const std::string& rewardText);
    void UpdateProgress(float progress, const MissionDefinition& mission);
    void UpdateWinRateMission(int wins, int races, int requiredWins, int requiredRaces);
    void UpdateVehicleMission(int wins, int requiredWins, int vehiclesUsed, int requiredVehicles);
    void UpdateGameplayTime(float seconds, float required);
    void SetMissionCompleted();
    void SetMissionInProgress();
    void SetClaimed();
    void Claim();  // Today's reward.

private:
    void Start() override;
    void OnDestroy() override;
    void ShowCount(int done, int required, int counted, int needed, const char* unit);

    Ref<Label> txtMission, txtProgress, txtReward, txtRaceCount, txtGameplayTime;
    Ref<Image> progressBar, gameplayTimeProgressBar, gameplayTimeBg;
    Ref<CanvasGroup> claimCanvasGroup;
    Ref<Button> fadedButton, claimButton;
    Ref<Node> claimedIcon;
    Color requirementIncompleteColor{1, 0, 0, 1}, normalTextColor{1, 1, 1, 1}, gameplayTimeCompletedColor{0, 1, 0, 1};
    Color gameplayTimeNormalColor, normalColor, completedColor;
    Color gameplayBarColor;  // As authored, for a day whose clock runs again.
};

// A panel that slides out from the edge when the day's mission moves on, and slides back by itself.
class MissionDrawerUI : public Component {
public:
    void Bind(Binder& bind) override;

    void Open();
    void Close();
    void Toggle();
    void ShowCompleted();
    void ShowGameplayTimePopup();
    void ResetGameplayTimePopup();
    void LoadMission(const MissionDefinition& mission, float progress);
    void UpdateProgress(float progress, const MissionDefinition& mission);
    void UpdateWinRateMission(int wins, int races, int requiredWins, int requiredRaces);
    void UpdateVehicleMission(int wins, int requiredWins, int vehiclesUsed, int requiredVehicles);
    void UpdateMissionStateUI(bool targetMet);
    void UpdateHandleSprite();
    bool IsOpen() const { return isOpen; }

private:
    void Start() override;
    void OnDestroy() override;
    Task MoveTo(Vec3 target);
    Task AutoClose();
    void Hide();
    void ShowCounts(int have, int required, int counted, int needed);
    void ShowState();

    Ref<Node> panel, closedPos, openPos;
    Ref<Label> txtMission, txtMission2, taskCompleted, txtRaceCount, txtProgress;
    Ref<Image> progressBar;
    Ref<Node> completedText, completed, inProgress, timerObject, handle;
    Ref<Image> handleImage;
    SpritePtr closedHandleSprite, openedHandleSprite;
    float autoCloseDelay = 3, moveSpeed = 8;
    Color requirementIncompleteColor{1, 0, 0, 1}, normalTextColor{1, 1, 1, 1};

    bool isOpen = false, showingGameplayTimePopup = false;
    bool targetMet = false, done = false;  // As last shown.
    TaskHandle moveRoutine, autoCloseRoutine;
};

}  // namespace zv
