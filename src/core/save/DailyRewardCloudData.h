// The mission calendar's part of the save.
#pragma once

#include <string>
#include <vector>

namespace zv {

enum class DayMissionState { Locked, Current, Completed, PreviousMissionRequired, Claimed, Missed };

struct DayMissionData {
    DayMissionState state = DayMissionState::Locked;

    bool operator==(const DayMissionData&) const = default;
};

struct DailyRewardCloudData {
    static constexpr int kWeeks = 4, kDaysPerWeek = 7, kDays = kWeeks * kDaysPerWeek;

    // The first day of a month that begins today.
    static DailyRewardCloudData NewMonth();
    bool operator==(const DailyRewardCloudData&) const = default;

    int currentWeek = 1, currentDay = 1;
    float missionProgress = 0;
    bool rewardClaimed = false;
    std::vector<bool> weeklyBonusClaimed;  // By week.
    bool missionCompleted = false;
    std::string lastLoginDate;                     // "yyyy-MM-dd", UTC.
    std::vector<int> usedVehicleTypes;             // The `CarModel`s counted for this mission.
    std::vector<DayMissionData> dayMissionStates;  // By day of the month.

    // Replaying a missed day.
    bool isRecoveringMission = false;
    int recoveryDayNumber = 0, suspendedDayNumber = 0;
    DayMissionState suspendedDayPreviousState = DayMissionState::Current;

    float dailyGameplaySeconds = 0;
    bool monthResetByMissedStreak = false;
    int consecutiveWinCount = 0, missionRaceCount = 0, missionWinCount = 0;
    float previousMissionProgress = 0;
    bool keepShowingRecoveryWeek = false;
    // By day of the month, the authored day whose mission it has since the last month-end shuffle; empty for the
    // authored order. Without it a shuffle would be undone by a restart while today's progress stayed.
    std::vector<int> missionOrder;
};

}  // namespace zv
