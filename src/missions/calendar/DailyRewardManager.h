// The mission calendar: one mission a day for a month of four weeks, claimed for coins and diamonds, moved on by the
// server's date. It lives for the whole run and keeps its state in the game state's `DailyRewardCloudData`.
#pragma once

#include <string>

#include "core/model/CarEnums.h"
#include "core/save/DailyRewardCloudData.h"
#include "core/state/GameEnums.h"
#include "engine/scene/Component.h"
#include "missions/MissionEvents.h"
#include "missions/calendar/CalendarRules.h"
#include "missions/calendar/MissionMonth.h"

namespace zv {

class Avathar;
class DailyMissionTrophyIcon;
class DailyMissionWidget;
class MissionDrawerUI;
class MonthlyChallengePage;
class MonthlyPageNotification;

class DailyRewardManager : public Component {
public:
    static inline Ref<DailyRewardManager> Instance;
    static constexpr const char* GameplayTimerKey = "DailyGameplayTimer";

    void Bind(Binder& bind) override;

    // Loading and the server's date. The game state calls LoadCloudData once it holds a new or loaded record.
    void LoadCloudData(const DailyRewardCloudData& data);
    void RequestDateProgressionCheck();  // Waits for the next scene while the welcome scene is on.
    Task CheckDateProgression();
    void CatchUp(const std::string& todayText);  // What the check does once the server's date ("yyyy-MM-dd") is in.

    // The day and its mission. Day numbers are of the month, 1 to 28.
    DailyRewardCloudData& CloudData() const;
    int GetAbsoluteDayNumber() const;
    DayReward GetCurrentDayReward() const;
    MissionDefinition GetCurrentMission() const { return GetCurrentDayReward().mission; }
    float GetCurrentTarget() const { return GetCurrentMission().targetValue; }
    float GetCurrentProgress() const { return CloudData().missionProgress; }
    int GetCurrentWeekNumber() const { return CloudData().currentWeek; }
    const WeeklyRewardConfig& GetWeekConfig(int week) const { return month.Week(week); }
    const WeeklyRewardConfig& GetCurrentWeekConfig() const { return month.Week(GetCurrentWeekNumber()); }
    DayReward GetDayReward(int dayNumber) const;  // With the mission that the month's shuffles gave it.
    DayMissionState GetDayState(int dayNumber) const;
    bool HasRequiredGameplayTime() const;
    float GetRemainingGameplayMinutes() const;
    bool IsCurrentMissionCompleted() const { return CloudData().missionCompleted; }
    bool IsCurrentMissionClaimAvailable() const;
    int GetDisplayedWeek() const;
    bool IsWeeklyBonusClaimed() const;
    bool IsWeeklyBonusAvailable() const;
    bool IsGuestUserExist() const;  // Not signed in.
    bool UserExist() const { return IsGuestUserExist(); }
    bool IsGuestUser() const;  // The game is a guest's.
    bool GuestInfo() const { return IsGuestUser(); }
    bool ShouldKeepShowingRecoveryWeek() const;
    bool MonthResetByMissedStreak() const { return CloudData().monthResetByMissedStreak; }
    void SetMonthResetByMissedStreak(bool value) { CloudData().monthResetByMissedStreak = value; }

    // The player's taps.
    void ClaimReward(int dayNumber);
    void ClaimWeeklyBonus();
    void ShowRecoverMissionAd(int dayNumber);
    static void GiveRewardLoginChallenge(int dayNumber);  // Any thread: the replay starts on the main thread.
    void RestartMissedMission(int dayNumber);
    void OnLoginButtonClick();

    // Calendar changes, for the date check and for developer controls.
    void AdvanceDay();
    void ResetMonthlyChallenge();
    void TestGameplayTimeComplete();
    void TestForceDateCheckNow() { RequestDateProgressionCheck(); }
    void TestSimulateScene0Defer() { pendingDateCheck = true; }
    void TestPollTimerFastForward() { dateCheckPollTimer = CalendarRules::DATE_CHECK_POLL_INTERVAL; }
    void TestYesterday();
    void TestAdvanceDay() { AdvanceDay(); }
    void TestCompleteMission();
    void TestSkipDay();
    void TestResetMonth() { ResetMonthlyChallenge(); }
    void JumpToWeek(int week);
    void JumpToDay(int week, int day);

    // The displays register themselves; null forgets one.
    void RegisterTrophyIcon(Ref<DailyMissionTrophyIcon> icon);
    void RegisterMissionWidget(Ref<DailyMissionWidget> widget);
    void RegisterDrawerUI(Ref<MissionDrawerUI> drawer);
    void RegisterMonthlyNotification(Ref<MonthlyPageNotification> badge);
    // A display that goes forgets itself, unless another has taken its place meanwhile.
    void Forget(const DailyMissionWidget* widget);
    void Forget(const MissionDrawerUI* drawer);
    void LoadCurrentMissionUI();
    void LoadCurrentMissionWidget();
    void RefreshMissionProgressUI();
    void RefreshMissionWidget();
    void RefreshUI();
    void OpenMissionDrawer();
    void OnDrawerClosed();
    bool ConsumeDrawerReload();  // The drawer's auto-close reloads the mission once a replay has ended.

private:
    void Awake() override;
    void Update() override;

    CalendarRules::Calendar Calendar() const;
    bool IsSignedIn() const { return !IsGuestUserExist(); }

    // Tracking.
    void RegisterCurrentMission();
    void UnregisterCurrentMission();
    void OnRaceFinished(RaceType raceType, StreetPlayType street, RaceResult result);
    void OnProgress() { AddProgress(1); }
    void OnVehicleUsed(CarModel model);
    void OnDistanceDriven(float kilometres) { AddProgress(kilometres); }
    void OnTotalSpeed(float kmph) { AddProgress(kmph); }
    void OnCoinsEarnedHandler(int coins) { AddProgress(static_cast<float>(coins)); }
    void AddProgress(float amount);
    void CheckMissionCompletion();
    void OnMissionCompleted();
    void HandleMissionProgressUI(CalendarRules::DrawerOpening opening);
    void AddGameplayTime(float seconds);

    // What follows a change of day, month or replay.
    void AfterDayChange(const CalendarRules::Payment& pay);
    void Pay(const CalendarRules::Payment& pay);
    void Save();
    void RefreshBadges();  // The trophy, the pending-reward badge and the monthly page.
    void RefreshPage();
    Ref<MonthlyChallengePage> FindPage() const;
    Task OnSuccessfulLogin();
    void OnLoggedIn();
    void OnSceneLoaded(const std::string& name, int index);

    MissionMonth month;
    Ref<Avathar> avatar;  // The profile panel, whose sign-in buttons follow a sign-in here.

    Ref<MissionDrawerUI> missionDrawerUI;
    Ref<DailyMissionWidget> missionWidget;
    Ref<DailyMissionTrophyIcon> trophyIcon;
    Ref<MonthlyPageNotification> monthlyNotification;

    mutable CalendarRules::TodayFlags today;
    bool pendingDateCheck = false, isCheckingDateProgression = false, drawerReloadPending = false;
    float dateCheckPollTimer = 0, timerRefresh = 0, autoSaveTimer = 0;
};

}  // namespace zv
