// The month's authored content: four weeks of seven days, each a mission and a reward, and a bonus per week.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// Stored and passed as integers: append only.
enum class MissionType {
    Login,
    RaceComplete,
    RaceWin,
    SkillAction,
    VehicleAction,
    Economy,
    DrivingStat,
    Advertisement
};
enum class MissionSubType {
    None,
    AnyRace,
    DragRace,
    CruiseRace,
    MultiplayerRace,
    RivalChallenge,
    PerfectLaunch,
    PerfectShift,
    UpgradeVehicle,
    CustomizeVehicle,
    UseDifferentVehicles,
    EarnCoins,
    DistanceDriven,
    TotalSpeed,
    WatchAd,
};
inline constexpr int kMissionTypeCount = 8, kMissionSubTypeCount = 15;
std::string_view ToString(MissionType type);
std::string_view ToString(MissionSubType subType);

struct MissionDefinition {
    std::string missionId;           // The drawer's title: "#key" names a string, anything else is literal.
    std::string missionDescription;  // The widget's and the tiles' text, the same way.
    MissionType missionType = MissionType::Login;
    MissionSubType subType = MissionSubType::None;
    float targetValue = 0;
    std::string progressUnit;  // After the figures; may be empty.
    bool requireConsecutiveWins = false;
    int missionRaceCount = 0;           // Races needed besides the target; 0 for none.
    int requiredDifferentVehicles = 0;  // Distinct models needed besides the target; 0 for none.
};

struct RewardData {
    int diamonds = 0, coins = 0;
};

struct DayReward {
    MissionDefinition mission;
    RewardData reward;
};

struct WeeklyRewardConfig {
    std::array<DayReward, 7> days;  // Day 1 first.
    int bonusDiamonds = 0, bonusCoins = 0;
};

struct MissionMonth {
    static constexpr int kWeeks = 4, kDaysPerWeek = 7, kDays = kWeeks * kDaysPerWeek;

    // Week 2, 3 or 4; any other number gives week 1.
    const WeeklyRewardConfig& Week(int week) const;

    std::array<WeeklyRewardConfig, kWeeks> weeks;
};

// assets/data/missions.json; a broken file stops the load with its line and field.
MissionMonth LoadMissionMonth();

// What the month breaks of the rules that make it playable from the first day; empty when it keeps them all.
std::vector<std::string> MonthFaults(const MissionMonth& month);

}  // namespace zv
