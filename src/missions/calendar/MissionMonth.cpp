/*
 * Reads the month of missions from its JSON file and checks it against the rules of play. Loading
 * goes top down, from month to week to day to mission, and each level refuses fields that nobody
 * has read, so a misspelt name is not passed over. The checks are a separate step: loading does
 * not run them, and they return texts instead of stopping. They look at each mission alone, then
 * at the same weekday across weeks, and last at the month's total of diamonds.
 */
#include "missions/calendar/MissionMonth.h"

#include <cmath>

#include <fmt/format.h>

#include "core/content/Fields.h"

namespace zv {
namespace {

// Indexed by the enum's integer value, so both lists must keep the order of the enumerators.
constexpr std::string_view kTypeNames[]{"Login",         "RaceComplete", "RaceWin",     "SkillAction",
                                        "VehicleAction", "Economy",      "DrivingStat", "Advertisement"};
constexpr std::string_view kSubTypeNames[]{
    "None",           "AnyRace",      "DragRace",       "CruiseRace",       "MultiplayerRace",      "RivalChallenge",
    "PerfectLaunch",  "PerfectShift", "UpgradeVehicle", "CustomizeVehicle", "UseDifferentVehicles", "EarnCoins",
    "DistanceDriven", "TotalSpeed",   "WatchAd"};
// Catches a name that is missing or extra, but not two names in the wrong order.
static_assert(std::size(kTypeNames) == kMissionTypeCount && std::size(kSubTypeNames) == kMissionSubTypeCount);

// The lowest of each that a player must reach on a first week at level 0.
constexpr float kMostFirstWeekStreak = 2;
constexpr int kCheapestCarDiamonds = 2500;

// Takes the day's own Fields by reference, because a mission's fields lie beside "reward" in the
// same object. ReadDay refuses leftovers only after this has read its share.
MissionDefinition ReadMission(Fields& fields) {
    MissionDefinition mission;
    mission.missionId = fields["missionId"].String();
    mission.missionDescription = fields["missionDescription"].String();
    mission.missionType = ReadEnum<MissionType>(fields["missionType"], kMissionTypeCount);
    mission.subType = ReadEnum<MissionSubType>(fields["subType"], kMissionSubTypeCount);
    mission.targetValue = fields.Number("targetValue");
    mission.progressUnit = fields.Text("progressUnit");
    mission.requireConsecutiveWins = fields.Flag("requireConsecutiveWins");
    // The cast cuts a fraction, so 2.9 would be taken as 2.
    mission.missionRaceCount = static_cast<int>(fields.Number("missionRaceCount"));
    mission.requiredDifferentVehicles = static_cast<int>(fields.Number("requiredDifferentVehicles"));
    return mission;
}

DayReward ReadDay(Fields fields) {
    DayReward day;
    Fields reward(fields["reward"]);
    day.reward.diamonds = reward["diamonds"].Int();
    day.reward.coins = reward["coins"].Int();
    // Has to follow the last read of this object, since a field not yet read counts as a leftover.
    reward.RefuseOthers();
    day.mission = ReadMission(fields);
    fields.RefuseOthers();
    return day;
}

WeeklyRewardConfig ReadWeek(Fields fields) {
    WeeklyRewardConfig week;
    const Json& days = fields["days"];
    // Checked before the loop, which indexes the JSON by the array's length and would otherwise
    // drop an eighth day unnoticed.
    if (days.Size() != week.days.size()) days.Fail("a week has 7 days");
    for (std::size_t i = 0; i < week.days.size(); ++i) week.days[i] = ReadDay(Fields(days[i]));
    Fields bonus(fields["bonus"]);
    week.bonusDiamonds = bonus["diamonds"].Int();
    week.bonusCoins = bonus["coins"].Int();
    bonus.RefuseOthers();
    fields.RefuseOthers();
    return week;
}

bool IsWhole(float value) {
    return std::floor(value) == value;
}

// A mission that a player at level 0, with one car and no online races, can finish; empty when it is one.
std::string Unfinishable(const MissionDefinition& m) {
    using enum MissionType;
    using Sub = MissionSubType;
    // Cruise races and rival challenges are left out, so a race mission with either of them is
    // reported.
    const bool race = m.subType == Sub::AnyRace || m.subType == Sub::DragRace || m.subType == Sub::MultiplayerRace;
    // Each type first checks its subtype; those that pass break out to the rules common to all
    // types below. The first broken rule is the one returned, so one mission yields at most one
    // text.
    switch (m.missionType) {
        case Login:
            if (m.subType != Sub::None || m.targetValue != 0) return "a login day has no subtype and a target of 0";
            break;
        case RaceComplete:
        case RaceWin:
            if (!race) return "races count only as any race, drag races or multiplayer races";
            break;
        case SkillAction:
            if (m.subType != Sub::PerfectShift && m.subType != Sub::PerfectLaunch)
                return "skills are perfect shifts or launches";
            break;
        case VehicleAction:
            if (m.subType != Sub::UpgradeVehicle && m.subType != Sub::CustomizeVehicle)
                return "vehicle days upgrade or customise";
            break;
        case DrivingStat:
            if (m.subType == Sub::DistanceDriven && m.progressUnit != "km") return "a distance counts in km";
            if (m.subType == Sub::TotalSpeed && m.progressUnit != "km/h") return "a total speed counts in km/h";
            if (m.subType != Sub::DistanceDriven && m.subType != Sub::TotalSpeed)
                return "driving counts distance or total speed";
            break;
        // This type and the next are refused whatever their other fields say.
        case Economy: return "coins from outside races are too rare to count on";
        case Advertisement: return "a player who refuses ads could never finish it";
    }
    // Login is exempt because its case has already insisted on a target of exactly 0.
    if (m.missionType != Login && m.targetValue <= 0) return "the target must be above 0";
    // 1.5 km passes, while 1.5 wins or 2.5 perfect shifts do not.
    if (m.subType != Sub::DistanceDriven && !IsWhole(m.targetValue))
        return "only a distance may have a fractional target";
    if (m.requiredDifferentVehicles != 0) return "a player may have one car only";
    if (m.requireConsecutiveWins &&
        !(m.missionType == RaceWin && (m.subType == Sub::AnyRace || m.subType == Sub::DragRace))) {
        return "wins in a row are counted only for any race or drag races";
    }
    if (m.missionRaceCount != 0 && m.missionType != RaceWin) return "a race count goes only with wins";
    // With a target of 3 wins, 5 races or exactly 3 pass and 2 do not. A count of 0 passes as
    // well, since it means that no race count applies.
    if (m.missionRaceCount < 0 || (m.missionRaceCount > 0 && m.missionRaceCount < m.targetValue)) {
        return "a race count is at least the wins";
    }
    if (m.missionId.empty() || m.missionDescription.empty()) return "a mission needs a title and a text";
    return {};
}

// The same kind of mission on a weekday in every week, since the month-end shuffle trades them between weeks.
bool Alike(const MissionDefinition& a, const MissionDefinition& b) {
    // Only the presence of a race count is compared, so it may grow from 3 to 5 between weeks, but
    // may not go from 0 to 3. Targets are left out for the same reason: they are allowed to rise.
    return a.missionType == b.missionType && a.subType == b.subType && a.progressUnit == b.progressUnit &&
           a.requireConsecutiveWins == b.requireConsecutiveWins && (a.missionRaceCount > 0) == (b.missionRaceCount > 0);
}

}  // namespace

std::string_view ToString(MissionType type) {
    // The value must be one of the enumerators, since the index is not checked here.
    return kTypeNames[static_cast<std::size_t>(type)];
}
std::string_view ToString(MissionSubType subType) {
    return kSubTypeNames[static_cast<std::size_t>(subType)];
}

const WeeklyRewardConfig& MissionMonth::Week(int week) const {
    // Weeks count from 1 and the array from 0: week 3 reads index 2, while 0 and 5 both fall back
    // to index 0.
    return weeks[week >= 2 && week <= kWeeks ? static_cast<std::size_t>(week - 1) : 0];
}

MissionMonth LoadMissionMonth() {
    const Json file = LoadDataFile("missions.json");
    Fields fields(file);
    const Json& weeks = fields["weeks"];
    MissionMonth month;
    if (weeks.Size() != month.weeks.size()) weeks.Fail("a month has 4 weeks");
    for (std::size_t i = 0; i < month.weeks.size(); ++i) month.weeks[i] = ReadWeek(Fields(weeks[i]));
    fields.RefuseOthers();
    return month;
}

// Goes through the whole month and collects what it finds, so one run lists the faults of many
// days. A day can add several texts, one for each check it fails.
std::vector<std::string> MonthFaults(const MissionMonth& month) {
    std::vector<std::string> faults;
    int diamonds = 0;
    for (int week = 1; week <= MissionMonth::kWeeks; ++week) {
        const WeeklyRewardConfig& config = month.Week(week);
        if (config.bonusCoins <= 0 || config.bonusDiamonds <= 0) {
            faults.push_back(fmt::format("week {}: the bonus pays coins and diamonds", week));
        }
        // The sum takes in four bonuses and 28 day rewards, which is what a player gets who
        // finishes everything.
        diamonds += config.bonusDiamonds;
        for (int day = 1; day <= MissionMonth::kDaysPerWeek; ++day) {
            const DayReward& reward = config.days[static_cast<std::size_t>(day - 1)];
            const MissionDefinition& mission = reward.mission;
            const std::string where = fmt::format("week {} day {}", week, day);
            diamonds += reward.reward.diamonds;
            if (std::string why = Unfinishable(mission); !why.empty()) faults.push_back(where + ": " + why);
            if (reward.reward.diamonds <= 0 || reward.reward.coins < 0) {
                faults.push_back(where + ": a day pays diamonds, and no coins are taken");
            }
            // A streak of 2 passes and 3 is reported; from week 2 on this limit no longer applies.
            if (week == 1 && mission.requireConsecutiveWins && mission.targetValue > kMostFirstWeekStreak) {
                faults.push_back(where + ": the first week asks for at most 2 wins in a row");
            }
            // Comparing with week 1 is enough: if two later weeks each match it, they also match
            // one another.
            const MissionDefinition& first = month.Week(1).days[static_cast<std::size_t>(day - 1)].mission;
            if (week > 1 && !Alike(first, mission)) {
                faults.push_back(where + ": a weekday keeps its kind of mission in every week");
            }
            if (week > 1) {
                // The target and the race count are each held against the week before, and equal
                // values pass. Targets of 3, 3, 5, 5 are in order, while 3, 5, 4, 5 is reported
                // for week 3.
                const MissionDefinition& before = month.Week(week - 1).days[static_cast<std::size_t>(day - 1)].mission;
                if (mission.targetValue < before.targetValue || mission.missionRaceCount < before.missionRaceCount) {
                    faults.push_back(where + ": later weeks ask for more, not less");
                }
            }
        }
    }
    // Judged after the loops, when the sum is complete; a month that pays exactly the price
    // passes.
    if (diamonds < kCheapestCarDiamonds) faults.push_back("the month pays less than the cheapest car's diamonds");
    return faults;
}

}  // namespace zv
