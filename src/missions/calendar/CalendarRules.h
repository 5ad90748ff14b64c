// The calendar's rules as plain functions of the record and the month: which day shows what, how missions count,
// how days advance and what claims pay. The manager adds the displays, the money and the saving around them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model/CarEnums.h"
#include "core/save/DailyRewardCloudData.h"
#include "core/state/GameEnums.h"
#include "missions/MissionEvents.h"
#include "missions/calendar/MissionMonth.h"

namespace zv {

namespace CalendarRules {

inline constexpr float REQUIRED_GAMEPLAY_SECONDS = 600;
inline constexpr float DATE_CHECK_POLL_INTERVAL = 60;

// The flags of today that the save does not keep.
struct TodayFlags {
    bool CompletionCheckkwithTime = false;  // The once-a-day check at 600 s has run.
    bool missionCompletedPopupShown = false, targetPopupShown = false, targetReachedSoundPlayed = false;
};

// What the rules work on. `month` holds the authored order; the record's `missionOrder` says which mission each
// day has after the shuffles.
struct Calendar {
    DailyRewardCloudData& record;
    const MissionMonth& month;
    TodayFlags& today;
};

// Day numbers.
int AbsoluteDay(int week, int day);  // 1 to 28.
int WeekOf(int absoluteDay);
int DayOf(int absoluteDay);
int Today(const DailyRewardCloudData& record);
bool IsDayInList(const DailyRewardCloudData& record, int absoluteDay);
std::optional<DayMissionState> StoredState(const DailyRewardCloudData& record, int absoluteDay);

// The mission and reward of a day, following the shuffled order; the reward stays with its day.
DayReward DayAt(const MissionMonth& month, const DailyRewardCloudData& record, int absoluteDay);
DayReward CurrentDay(const Calendar& calendar);

// What a day shows. Outside the list it is `Locked`, and `warning` says why.
DayMissionState DisplayedState(const DailyRewardCloudData& record, int absoluteDay, std::string* warning = nullptr);
int DisplayedWeek(const DailyRewardCloudData& record);
bool IsWeeklyBonusClaimed(const DailyRewardCloudData& record);
bool IsWeeklyBonusAvailable(const DailyRewardCloudData& record, std::string* warning = nullptr);
bool HasPendingRewards(const DailyRewardCloudData& record);  // Any day shows `Completed`.
bool HasRequiredGameplayTime(const DailyRewardCloudData& record);

// Counting. Each gives true when the mission took the moment in.
bool AddProgress(Calendar& calendar, float amount);
bool RaceFinished(Calendar& calendar, RaceType raceType, StreetPlayType street, RaceResult result, bool rivalRace);
bool VehicleUsed(Calendar& calendar, CarModel model);
// The events that a mission listens to.
enum class MissionEvent {
    RaceFinished,
    PerfectShift,
    PerfectLaunch,
    VehicleUsed,
    VehicleCustomized,
    VehicleUpgrade,
    CoinsEarned,
    TotalSpeed,
    DistanceDriven,
    AdWatched,
};
std::vector<MissionEvent> EventsOf(const MissionDefinition& mission);

struct Completion {
    bool targetMet = false, gameplayMet = false, progressGrew = false;
    bool completedNow = false;  // The mission was completed by this check.
};
Completion CheckCompletion(Calendar& calendar);

// The day's play time; true once a second passed, when the widget's clock wants a refresh.
struct GameplayTick {
    bool secondPassed = false;
    bool runTimedCheck = false;  // 600 s reached with the mission open: check once today.
};
GameplayTick AddGameplayTime(Calendar& calendar, float& sinceRefresh, float seconds);

// How the drawer answers a completion check.
enum class DrawerOpening { None, Open, OpenWithGameplayNotice };
DrawerOpening DrawerAfterCheck(Calendar& calendar, const Completion& completion);

// Calendar changes. Money to pay goes into `pay`.
struct Payment {
    int coins = 0, diamonds = 0;
    Payment& operator+=(const Payment& other);
    bool operator==(const Payment&) const = default;
};
struct AdvanceResult {
    bool monthRestarted = false, streakLost = false, shuffled = false;
    Payment pay;
};
void ResetDailyState(Calendar& calendar);
void ResetMonth(Calendar& calendar);
// `pick` gives a whole number in [0, n).
void ShuffleMissions(DailyRewardCloudData& record, int (*pick)(int n));
AdvanceResult AdvanceDay(Calendar& calendar, bool signedIn, bool payWeekRewards, int (*pick)(int n));
// Whole days from one "yyyy-MM-dd" to another; nothing when either cannot be read.
std::optional<int> DaysBetween(const std::string& from, const std::string& to);

enum class ClaimResult { NeedsSignIn, NotCompleted, Claimed };
ClaimResult ClaimDay(Calendar& calendar, int absoluteDay, bool signedIn, Payment& pay);
enum class BonusResult { Unavailable, NeedsSignIn, Claimed };
BonusResult ClaimWeeklyBonus(Calendar& calendar, bool signedIn, Payment& pay);
void UpdateRecoveryWeekDisplay(DailyRewardCloudData& record);

// Replays of a missed day. A replay starts only on a day that still shows `Missed`, and never inside another.
bool CanReplay(const DailyRewardCloudData& record, int absoluteDay);
bool StartReplay(Calendar& calendar, int absoluteDay);
// Back to the suspended day; a finished replay leaves its day `Completed`, an abandoned one `Missed`.
void EndReplay(Calendar& calendar, bool completed);

// Makes a record read from a file safe to use, keeping what can be kept. `storedSeconds` is the preference's timer.
void Repair(DailyRewardCloudData& record, float storedSeconds, const std::string& todayText);

}  // namespace CalendarRules

}  // namespace zv
