/*
 * Holds the rules of the mission calendar: which mission a day has, how game events move it, when
 * it completes, and how days, weeks and months turn over. Handlers such as RaceFinished and
 * AddProgress change counts; CheckCompletion then decides whether the day is done. Payments are
 * only added up here and given to the caller. Days are numbered from 1 across all weeks, so a
 * day's list index is one lower. A replay of a missed day takes over `currentWeek` and
 * `currentDay`, so Today means the replayed day until EndReplay puts them back.
 */
#include "missions/calendar/CalendarRules.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include <fmt/format.h>

namespace zv::CalendarRules {
namespace {

using enum DayMissionState;
// The loops over weeks and weekdays and those over `kDays` must cover the same days, so the three
// have to agree.
constexpr int kWeeks = DailyRewardCloudData::kWeeks, kDaysPerWeek = DailyRewardCloudData::kDaysPerWeek,
              kDays = DailyRewardCloudData::kDays;

// Returns a reference into the record, for callers that write. A day outside the list makes `at`
// throw, day 0 included, as its index wraps to a huge number; StoredState is the gentle way to
// ask.
DayMissionState& Stored(DailyRewardCloudData& record, int absoluteDay) {
    return record.dayMissionStates.at(static_cast<std::size_t>(absoluteDay - 1)).state;
}

// Relies on Locked being the first and Missed the last enumerator. A state added outside that
// range would be turned into Locked by Repair.
bool IsKnown(DayMissionState state) {
    return static_cast<int>(state) >= static_cast<int>(Locked) && static_cast<int>(state) <= static_cast<int>(Missed);
}

// An empty optional equals neither value, so a day that is not in the list counts as unfinished.
bool IsFinished(std::optional<DayMissionState> state) {
    return state == Completed || state == Claimed;
}

bool IsAuthoredOrder(const std::vector<int>& order) {
    if (order.size() != static_cast<std::size_t>(kDays)) return false;
    std::vector<bool> seen(kDays);
    for (int day = 1; day <= kDays; ++day) {
        // The entry at a day's index names the day whose mission it takes. With 7 days a week, day
        // 9 may take the mission of day 2 but not that of day 3. The range is tested before `seen`
        // is indexed, so a wild value cannot reach outside it.
        const int source = order[static_cast<std::size_t>(day - 1)];
        // A day takes a mission of the same weekday, each once.
        if (source < 1 || source > kDays || DayOf(source) != DayOf(day) || seen[static_cast<std::size_t>(source - 1)]) {
            return false;
        }
        seen[static_cast<std::size_t>(source - 1)] = true;
    }
    return true;
}

void ClearCounts(DailyRewardCloudData& record) {
    // The previous progress has to fall too: left at an old 3, it would keep CheckCompletion from
    // reporting growth until the new progress passed 3.
    record.missionProgress = record.previousMissionProgress = 0;
    record.missionRaceCount = record.missionWinCount = record.consecutiveWinCount = 0;
}

bool RacePasses(MissionSubType subType, RaceType raceType, StreetPlayType street, RaceResult result, bool rivalRace) {
    switch (subType) {
        case MissionSubType::DragRace: return raceType == RaceType::Drag;
        // A drag race counts for DragRace and for MultiplayerRace missions.
        case MissionSubType::MultiplayerRace: return raceType == RaceType::Drag || raceType == RaceType::Multiplayer;
        case MissionSubType::CruiseRace: return raceType == RaceType::Street && street == StreetPlayType::Cruise;
        case MissionSubType::RivalChallenge: return result == RaceResult::Won && rivalRace;
        // Other subtypes set no condition on the race; RaceFinished then goes by the mission type
        // alone.
        default: return true;
    }
}

std::optional<std::chrono::sys_days> ReadDate(const std::string& text) {
    int year = 0, month = 0, day = 0;
    char end = 0;
    // Exactly three fields must be read. In a ten-character text with a one-digit month and a
    // three-digit day, `%2d` stops after two digits, the third lands in `end`, and the result is
    // 4, so the text is refused.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &end) != 3) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // Turns down days the calendar does not have, such as the 31st of a month with 30.
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days(date);
}

}  // namespace

// With 7 days a week, week 2 day 3 is 7 + 3 = 10. WeekOf and DayOf undo this.
int AbsoluteDay(int week, int day) {
    return (week - 1) * kDaysPerWeek + day;
}
// The subtraction keeps the last day in its own week: day 7 gives 6 / 7 + 1 = 1, where 7 / 7 + 1
// would give 2. Day 0 also gives week 1, because the division rounds towards zero.
int WeekOf(int absoluteDay) {
    return (absoluteDay - 1) / kDaysPerWeek + 1;
}
int DayOf(int absoluteDay) {
    return (absoluteDay - 1) % kDaysPerWeek + 1;
}
int Today(const DailyRewardCloudData& record) {
    return AbsoluteDay(record.currentWeek, record.currentDay);
}

bool IsDayInList(const DailyRewardCloudData& record, int absoluteDay) {
    return absoluteDay >= 1 && static_cast<std::size_t>(absoluteDay) <= record.dayMissionStates.size();
}

std::optional<DayMissionState> StoredState(const DailyRewardCloudData& record, int absoluteDay) {
    if (!IsDayInList(record, absoluteDay)) return std::nullopt;
    return record.dayMissionStates[static_cast<std::size_t>(absoluteDay - 1)].state;
}

// Returns a copy put together from two places: the reward belongs to the calendar day, the mission
// to the day that `missionOrder` names. Shuffling thus never changes what a day pays. A day out of
// range is moved to the nearest valid one.
DayReward DayAt(const MissionMonth& month, const DailyRewardCloudData& record, int absoluteDay) {
    const int day = std::clamp(absoluteDay, 1, kDays);
    DayReward result = month.Week(WeekOf(day)).days.at(static_cast<std::size_t>(DayOf(day) - 1));
    // An order that is empty or of the wrong length is ignored, and each day keeps its own
    // mission.
    if (record.missionOrder.size() == static_cast<std::size_t>(kDays)) {
        const int source = std::clamp(record.missionOrder[static_cast<std::size_t>(day - 1)], 1, kDays);
        result.mission = month.Week(WeekOf(source)).days.at(static_cast<std::size_t>(DayOf(source) - 1)).mission;
    }
    return result;
}

DayReward CurrentDay(const Calendar& calendar) {
    return DayAt(calendar.month, calendar.record, Today(calendar.record));
}

// Derives what a day shows from the stored states without changing them. `warning` may be null and
// is written only when the day is not in the list.
DayMissionState DisplayedState(const DailyRewardCloudData& record, int day, std::string* warning) {
    if (!IsDayInList(record, day)) {
        if (warning) {
            *warning = fmt::format("GetDayState Invalid Index. Day={} Count={}", day, record.dayMissionStates.size());
        }
        return Locked;
    }
    // While day 4 is replayed, day 5 asks for the previous mission and day 6 onwards is locked,
    // whatever is stored for them. Days up to 4 go through the normal rule below.
    if (record.isRecoveringMission) {
        if (day == record.recoveryDayNumber + 1) return PreviousMissionRequired;
        if (day > record.recoveryDayNumber + 1) return Locked;
    }
    const DayMissionState stored = *StoredState(record, day);
    // If days 4 and 5 are both stored as Missed, day 4 shows Missed and day 5 asks for the
    // previous mission. CanReplay goes by this result, so the earlier day has to be replayed
    // first.
    if ((stored == Current || stored == Missed) && day >= 2) {
        const DayMissionState before = *StoredState(record, day - 1);
        if (before == PreviousMissionRequired || before == Missed) return PreviousMissionRequired;
    }
    return stored;
}

// The kept week is set by StartReplay and, when the last day of a week is missed, by AdvanceDay.
// The weekly bonus follows this week, not the current one.
int DisplayedWeek(const DailyRewardCloudData& record) {
    return record.keepShowingRecoveryWeek ? WeekOf(record.recoveryDayNumber) : record.currentWeek;
}

bool IsWeeklyBonusClaimed(const DailyRewardCloudData& record) {
    const int week = DisplayedWeek(record);
    // The range is checked before the index is used; a week without an entry reads as not claimed.
    return week >= 1 && static_cast<std::size_t>(week) <= record.weeklyBonusClaimed.size() &&
           record.weeklyBonusClaimed[static_cast<std::size_t>(week - 1)];
}

bool IsWeeklyBonusAvailable(const DailyRewardCloudData& record, std::string* warning) {
    const int week = DisplayedWeek(record);
    if (week <= 0) return false;
    const int first = AbsoluteDay(week, 1), last = AbsoluteDay(week, kDaysPerWeek);
    if (!IsDayInList(record, first) || !IsDayInList(record, last)) {
        if (warning) {
            *warning =
                fmt::format("Invalid weekly bonus check. Week={} Count={}", week, record.dayMissionStates.size());
        }
        return false;
    }
    for (int day = first; day <= last; ++day) {
        // Completed is enough: the days' own rewards need not be claimed before the bonus.
        if (!IsFinished(StoredState(record, day))) return false;
    }
    if (static_cast<std::size_t>(week) > record.weeklyBonusClaimed.size()) {
        if (warning) {
            *warning = fmt::format("Invalid weekly bonus index. WeekIndex={} Length={}", week - 1,
                                   record.weeklyBonusClaimed.size());
        }
        return false;
    }
    return !record.weeklyBonusClaimed[static_cast<std::size_t>(week - 1)];
}

bool HasPendingRewards(const DailyRewardCloudData& record) {
    for (int day = 1; day <= kDays; ++day) {
        // Goes by what is displayed, so a completed day that a replay currently locks is not
        // pending.
        if (DisplayedState(record, day) == Completed) return true;
    }
    return false;
}

bool HasRequiredGameplayTime(const DailyRewardCloudData& record) {
    return record.dailyGameplaySeconds >= REQUIRED_GAMEPLAY_SECONDS;
}

std::vector<MissionEvent> EventsOf(const MissionDefinition& mission) {
    using enum MissionType;
    using Sub = MissionSubType;
    std::vector<MissionEvent> events;
    switch (mission.missionType) {
        case RaceComplete:
        // Both race types listen to the same event; RaceFinished tells races from wins.
        case RaceWin: events.push_back(MissionEvent::RaceFinished); break;
        case SkillAction:
            if (mission.subType == Sub::PerfectShift) events.push_back(MissionEvent::PerfectShift);
            if (mission.subType == Sub::PerfectLaunch) events.push_back(MissionEvent::PerfectLaunch);
            break;
        case VehicleAction:
            if (mission.subType == Sub::UseDifferentVehicles) events.push_back(MissionEvent::VehicleUsed);
            if (mission.subType == Sub::CustomizeVehicle) events.push_back(MissionEvent::VehicleCustomized);
            if (mission.subType == Sub::UpgradeVehicle) events.push_back(MissionEvent::VehicleUpgrade);
            break;
        case Economy: events.push_back(MissionEvent::CoinsEarned); break;
        case DrivingStat:
            if (mission.subType == Sub::TotalSpeed) events.push_back(MissionEvent::TotalSpeed);
            if (mission.subType == Sub::DistanceDriven) events.push_back(MissionEvent::DistanceDriven);
            break;
        case Advertisement: events.push_back(MissionEvent::AdWatched); break;
        // A login mission waits for no event of its own, though a vehicle demand below can still
        // add one.
        case Login: break;
    }
    // A mission of another kind may also demand different vehicles and then has to hear of them.
    // The search keeps a UseDifferentVehicles mission from getting the event twice.
    if (mission.requiredDifferentVehicles > 0 && std::ranges::find(events, MissionEvent::VehicleUsed) == events.end()) {
        events.push_back(MissionEvent::VehicleUsed);
    }
    return events;
}

bool AddProgress(Calendar& calendar, float amount) {
    DailyRewardCloudData& record = calendar.record;
    if (record.missionCompleted) return false;
    // Capped at the target: 4.5 plus 1 with a target of 5 gives 5. The return value tells only
    // whether the day was still open.
    record.missionProgress = std::min(record.missionProgress + amount, CurrentDay(calendar).mission.targetValue);
    return true;
}

bool RaceFinished(Calendar& calendar, RaceType raceType, StreetPlayType street, RaceResult result, bool rivalRace) {
    DailyRewardCloudData& record = calendar.record;
    if (record.missionCompleted) return false;
    const MissionDefinition mission = CurrentDay(calendar).mission;
    if (!RacePasses(mission.subType, raceType, street, result, rivalRace)) return false;

    // Every race reports Completed and then Won or Lost: Completed counts the race, Won the win. A filter that passes
    // only wins sees no Completed, so there a win counts as a race too.
    const bool onlyWins = mission.subType == MissionSubType::RivalChallenge;
    // A won race arrives as Completed and then Won, which makes one race and one win. For a rival
    // challenge only Won gets this far and adds one to both.
    const bool countsAsRace = result == RaceResult::Completed || (onlyWins && result == RaceResult::Won);
    if (countsAsRace) ++record.missionRaceCount;
    if (result == RaceResult::Won) ++record.missionWinCount;

    // Progress is the length of the streak: win, win, loss, win gives 1, 2, 0, 1. Completed must
    // leave it alone, as it arrives before the result of every race.
    if (mission.requireConsecutiveWins) {
        if (result == RaceResult::Won) {
            record.missionProgress = static_cast<float>(++record.consecutiveWinCount);
        } else if (result == RaceResult::Lost) {
            record.consecutiveWinCount = 0;
            record.missionProgress = 0;
        }
    } else if (mission.missionType == MissionType::RaceWin && result == RaceResult::Won) {
        // Won moves a RaceWin mission and the race count a RaceComplete one, so the two reports of
        // one race add a single step.
        record.missionProgress = std::min(record.missionProgress + 1, mission.targetValue);
    } else if (mission.missionType == MissionType::RaceComplete && countsAsRace) {
        record.missionProgress = std::min(record.missionProgress + 1, mission.targetValue);
    }
    return true;
}

bool VehicleUsed(Calendar& calendar, CarModel model) {
    DailyRewardCloudData& record = calendar.record;
    const MissionDefinition mission = CurrentDay(calendar).mission;
    const bool differentVehicles = mission.subType == MissionSubType::UseDifferentVehicles;
    if (mission.requiredDifferentVehicles <= 0 && !differentVehicles) return false;
    const int type = static_cast<int>(model);
    // Each model counts once: using A, B and A again leaves two entries.
    if (std::ranges::find(record.usedVehicleTypes, type) != record.usedVehicleTypes.end()) return false;
    record.usedVehicleTypes.push_back(type);
    // For other missions the list alone grows, and CheckCompletion compares its length with the
    // demand.
    if (differentVehicles) AddProgress(calendar, 1);
    return true;
}

Completion CheckCompletion(Calendar& calendar) {
    DailyRewardCloudData& record = calendar.record;
    Completion result;
    // A finished day returns an empty result, so `completedNow` is true in one check only.
    if (record.missionCompleted) return result;
    const MissionDefinition mission = CurrentDay(calendar).mission;
    const bool progressMet = record.missionProgress >= mission.targetValue;
    // At most one extra demand applies on top of the progress: the vehicles if any are required,
    // otherwise the race count.
    if (mission.requiredDifferentVehicles > 0) {
        result.targetMet =
            progressMet && std::ssize(record.usedVehicleTypes) >= static_cast<long>(mission.requiredDifferentVehicles);
    } else if (mission.missionRaceCount > 0) {
        result.targetMet = progressMet && record.missionRaceCount >= mission.missionRaceCount;
    } else {
        result.targetMet = progressMet;
    }
    result.gameplayMet = HasRequiredGameplayTime(record);
    result.progressGrew = record.missionProgress > record.previousMissionProgress;
    // Moving the mark up at once means the same growth is reported by one check and not by the
    // next.
    if (result.progressGrew) record.previousMissionProgress = record.missionProgress;
    // A target reached before the required playing time leaves the day open; a later check
    // completes it once the time is there.
    if (result.targetMet && result.gameplayMet) {
        record.missionProgress = mission.targetValue;
        record.missionCompleted = true;
        Stored(record, Today(record)) = Completed;
        result.completedNow = true;
    }
    return result;
}

GameplayTick AddGameplayTime(Calendar& calendar, float& sinceRefresh, float seconds) {
    DailyRewardCloudData& record = calendar.record;
    GameplayTick tick;
    if (record.missionCompleted) return tick;
    if (record.dailyGameplaySeconds < REQUIRED_GAMEPLAY_SECONDS) {
        // Time stops at the required amount, which is all that HasRequiredGameplayTime looks at.
        record.dailyGameplaySeconds = std::min(record.dailyGameplaySeconds + seconds, REQUIRED_GAMEPLAY_SECONDS);
    }
    sinceRefresh += seconds;
    // `sinceRefresh` belongs to the caller and must survive between calls. With steps of 0.25 the
    // first three return here and the fourth reports a second. What exceeds the second is dropped.
    if (sinceRefresh < 1) return tick;
    sinceRefresh = 0;
    tick.secondPassed = true;
    // Asks for one check when the time is reached, so a mission whose target was met earlier need
    // not wait for another event. The flag holds until the daily reset.
    if (HasRequiredGameplayTime(record) && !calendar.today.CompletionCheckkwithTime) {
        calendar.today.CompletionCheckkwithTime = true;
        tick.runTimedCheck = true;
    }
    return tick;
}

// The order of the tests matters: completion comes first, then the notice about the playing time,
// then the target, then mere growth. The flags live in `calendar.today`, so each of those openings
// happens once until the next daily reset.
DrawerOpening DrawerAfterCheck(Calendar& calendar, const Completion& check) {
    TodayFlags& today = calendar.today;
    const bool distance = CurrentDay(calendar).mission.subType == MissionSubType::DistanceDriven;
    if (check.targetMet && check.gameplayMet && !today.missionCompletedPopupShown) {
        today.missionCompletedPopupShown = true;
        return DrawerOpening::Open;
    }
    // This branch and the one for growth have no flag and can repeat with each check. Distance
    // missions are kept out of both, or the drawer would open again and again while driving.
    if (!distance && check.gameplayMet && !check.targetMet) return DrawerOpening::OpenWithGameplayNotice;
    // Reached with the target met but the playing time still short; the completion opening can
    // follow later.
    if (check.targetMet && !today.targetPopupShown) {
        today.targetPopupShown = true;
        return DrawerOpening::Open;
    }
    if (!distance && check.progressGrew) return DrawerOpening::Open;
    return DrawerOpening::None;
}

Payment& Payment::operator+=(const Payment& other) {
    coins += other.coins;
    diamonds += other.diamonds;
    return *this;
}

// Clears what belongs to a single day and leaves the stored states and the current day as they
// are. Whoever wants `missionCompleted` or `rewardClaimed` set has to do so after this call.
void ResetDailyState(Calendar& calendar) {
    DailyRewardCloudData& record = calendar.record;
    record.dailyGameplaySeconds = 0;
    ClearCounts(record);
    record.missionCompleted = record.rewardClaimed = false;
    record.usedVehicleTypes.clear();
    calendar.today = {};
}

void ResetMonth(Calendar& calendar) {
    DailyRewardCloudData& record = calendar.record;
    ResetDailyState(calendar);
    record.currentWeek = record.currentDay = 1;
    record.isRecoveringMission = false;
    record.recoveryDayNumber = 0;
    // A week kept on show would stay on the page for the whole new month.
    record.keepShowingRecoveryWeek = false;
    // AdvanceDay sets this again after the call when two missed days caused the reset.
    record.monthResetByMissedStreak = false;
    record.dayMissionStates.assign(kDays, {});
    // The first day is opened by hand, as the fresh list has every day locked.
    record.dayMissionStates.front().state = Current;
}

void ShuffleMissions(DailyRewardCloudData& record, int (*pick)(int n)) {
    // An unusable order is replaced by the plain one, in which each day has its own mission.
    if (!IsAuthoredOrder(record.missionOrder)) {
        record.missionOrder.resize(kDays);
        for (int day = 1; day <= kDays; ++day) record.missionOrder[static_cast<std::size_t>(day - 1)] = day;
    }
    // Missions move between weeks but keep their weekday, so the result still passes
    // IsAuthoredOrder. The shuffle starts from the present order, not from the plain one.
    for (int weekday = 1; weekday <= kDaysPerWeek; ++weekday) {
        std::vector<int> missions;
        for (int week = 1; week <= kWeeks; ++week) {
            missions.push_back(record.missionOrder[static_cast<std::size_t>(AbsoluteDay(week, weekday) - 1)]);
        }
        // `pick(n)` must return 0 to n - 1. For n = 4 the last of four entries changes places with
        // one of indices 0 to 3, itself included; then the first three are treated likewise.
        for (int n = kWeeks; n >= 2; --n)
            std::swap(missions[static_cast<std::size_t>(n - 1)], missions[static_cast<std::size_t>(pick(n))]);
        for (int week = 1; week <= kWeeks; ++week) {
            record.missionOrder[static_cast<std::size_t>(AbsoluteDay(week, weekday) - 1)] =
                missions[static_cast<std::size_t>(week - 1)];
        }
    }
}

AdvanceResult AdvanceDay(Calendar& calendar, bool signedIn, bool payWeekRewards, int (*pick)(int n)) {
    DailyRewardCloudData& record = calendar.record;
    AdvanceResult result;
    // A day change ends a replay first: the calendar moves on from the day that was suspended, not the replayed one.
    if (record.isRecoveringMission) EndReplay(calendar, false);

    // Both are taken before the date moves: the week is compared further down to see whether one
    // has ended.
    const int day = Today(record), week = record.currentWeek;
    if (IsDayInList(record, day) && Stored(record, day) == Current) {
        Stored(record, day) = Missed;
        // After the last day of a week the page would turn to the next one; keeping the old week
        // on show leaves the missed day within reach.
        if (day % kDaysPerWeek == 0) {
            record.recoveryDayNumber = day;
            record.keepShowingRecoveryWeek = true;
        }
    }
    // Missing day 4 and then day 5 restarts the month at day 1. A single missed day does not.
    if (day >= 2 && StoredState(record, day - 1) == Missed && StoredState(record, day) == Missed) {
        ResetMonth(calendar);
        record.monthResetByMissedStreak = true;
        result.monthRestarted = result.streakLost = true;
        return result;
    }
    if (++record.currentDay > kDaysPerWeek) {
        record.currentDay = 1;
        ++record.currentWeek;
        // Without sign-in the calendar never goes past the first week and starts over instead.
        if (!signedIn && record.currentWeek >= 2) {
            ResetMonth(calendar);
            result.monthRestarted = true;
            return result;
        }
        if (record.currentWeek > kWeeks) {
            // ResetMonth does not touch `missionOrder`, so the shuffled order carries into the new
            // month.
            ShuffleMissions(record, pick);
            ResetMonth(calendar);
            result.monthRestarted = result.shuffled = true;
            return result;
        }
    }
    if (week < record.currentWeek && payWeekRewards) {
        bool allFinished = true;
        for (int weekday = 1; weekday <= kDaysPerWeek; ++weekday) {
            const int past = AbsoluteDay(week, weekday);
            const std::optional<DayMissionState> state = StoredState(record, past);
            // A completed day is paid and marked as claimed in one go, so it cannot be paid again.
            // A day claimed earlier adds nothing but still counts towards the bonus; any other
            // state rules the bonus out.
            if (state == Completed) {
                const RewardData reward = DayAt(calendar.month, record, past).reward;
                result.pay += {reward.coins, reward.diamonds};
                Stored(record, past) = Claimed;
            } else if (state != Claimed) {
                allFinished = false;
            }
        }
        auto& bonus = record.weeklyBonusClaimed;
        if (allFinished && static_cast<std::size_t>(week) <= bonus.size() &&
            !bonus[static_cast<std::size_t>(week - 1)]) {
            const WeeklyRewardConfig& config = calendar.month.Week(week);
            result.pay += {config.bonusCoins, config.bonusDiamonds};
            bonus[static_cast<std::size_t>(week - 1)] = true;
        }
    }
    ResetDailyState(calendar);
    // Marked only after the date has moved, so that Today is the new day.
    if (IsDayInList(record, Today(record))) Stored(record, Today(record)) = Current;
    return result;
}

std::optional<int> DaysBetween(const std::string& from, const std::string& to) {
    const auto start = ReadDate(from), end = ReadDate(to);
    if (!start || !end) return std::nullopt;
    // Negative when `to` lies before `from`.
    return static_cast<int>((*end - *start).count());
}

ClaimResult ClaimDay(Calendar& calendar, int day, bool signedIn, Payment& pay) {
    DailyRewardCloudData& record = calendar.record;
    if (!signedIn) return ClaimResult::NeedsSignIn;
    // A day that is not in the list has no state and ends here too, so the write below is within
    // range.
    if (StoredState(record, day) != Completed) return ClaimResult::NotCompleted;
    const RewardData reward = DayAt(calendar.month, record, day).reward;
    pay += {reward.coins, reward.diamonds};
    record.rewardClaimed = true;
    Stored(record, day) = Claimed;
    // Comes after the day is marked, because it looks for Claimed.
    UpdateRecoveryWeekDisplay(record);
    return ClaimResult::Claimed;
}

BonusResult ClaimWeeklyBonus(Calendar& calendar, bool signedIn, Payment& pay) {
    DailyRewardCloudData& record = calendar.record;
    // Availability is tested before sign-in, so a player is asked to sign in only when there is a
    // bonus to take. The test also proves the week's index valid for the write below.
    if (!IsWeeklyBonusAvailable(record)) return BonusResult::Unavailable;
    if (!signedIn) return BonusResult::NeedsSignIn;
    const int week = DisplayedWeek(record);
    const WeeklyRewardConfig& config = calendar.month.Week(week);
    pay += {config.bonusCoins, config.bonusDiamonds};
    record.weeklyBonusClaimed[static_cast<std::size_t>(week - 1)] = true;
    UpdateRecoveryWeekDisplay(record);
    return BonusResult::Claimed;
}

// Lets go of the kept week once nothing is left to take there: the replayed or missed day is
// claimed and so is that week's bonus. Until then the page stays on it.
void UpdateRecoveryWeekDisplay(DailyRewardCloudData& record) {
    if (!record.keepShowingRecoveryWeek) return;
    const int day = record.recoveryDayNumber;
    const std::size_t week = static_cast<std::size_t>(std::max(0, WeekOf(day) - 1));
    const bool bonusTaken = week < record.weeklyBonusClaimed.size() && record.weeklyBonusClaimed[week];
    if (DisplayedState(record, day) == Claimed && bonusTaken) record.keepShowingRecoveryWeek = false;
}

bool CanReplay(const DailyRewardCloudData& record, int day) {
    // Only one replay can run at a time. Today must be in the list as well, since StartReplay
    // stores the suspension there.
    return !record.isRecoveringMission && IsDayInList(record, day) && IsDayInList(record, Today(record)) &&
           DisplayedState(record, day) == Missed;
}

bool StartReplay(Calendar& calendar, int day) {
    DailyRewardCloudData& record = calendar.record;
    if (!CanReplay(record, day)) return false;
    record.isRecoveringMission = record.keepShowingRecoveryWeek = true;
    record.recoveryDayNumber = day;
    // Today has to be read before the date below is changed, and its state saved before the next
    // line but one overwrites it; EndReplay needs both to go back.
    record.suspendedDayNumber = Today(record);
    record.suspendedDayPreviousState = Stored(record, record.suspendedDayNumber);
    Stored(record, record.suspendedDayNumber) = PreviousMissionRequired;
    record.currentWeek = WeekOf(day);
    record.currentDay = DayOf(day);
    Stored(record, day) = Current;
    // The replay begins with no progress and no playing time, whatever the suspended day had
    // reached.
    ResetDailyState(calendar);
    return true;
}

void EndReplay(Calendar& calendar, bool completed) {
    DailyRewardCloudData& record = calendar.record;
    if (!record.isRecoveringMission) return;
    const int replayed = record.recoveryDayNumber;
    if (IsDayInList(record, replayed)) Stored(record, replayed) = completed ? Completed : Missed;
    // Cleared before the display is updated at the end, because DisplayedState hides later days
    // while a replay runs.
    record.isRecoveringMission = false;
    // If the suspended day is not in the list, the calendar stays on the replayed one.
    const int suspended = IsDayInList(record, record.suspendedDayNumber) ? record.suspendedDayNumber : replayed;
    record.currentWeek = WeekOf(suspended);
    record.currentDay = DayOf(suspended);
    ResetDailyState(calendar);
    // The flags come after the reset, which would otherwise wipe them and let a claimed day pay twice.
    const DayMissionState restored = record.suspendedDayPreviousState;
    // When both are the same day, the result of the replay written above must stand.
    if (IsDayInList(record, suspended) && suspended != replayed) Stored(record, suspended) = restored;
    record.missionCompleted = restored == Completed || restored == Claimed;
    record.rewardClaimed = restored == Claimed;
    // The reset emptied the progress, so a finished day gets its full bar back.
    if (record.missionCompleted) record.missionProgress = CurrentDay(calendar).mission.targetValue;
    // The day after a finished replay shows its own state again; only today may become Current.
    const int next = replayed + 1;
    // After day 4 is replayed with day 5 suspended, day 5 opens again unless it was finished. With
    // day 6 suspended, day 5 is not today and keeps its stored state.
    if (completed && next == suspended && next <= kDays && !IsFinished(StoredState(record, next))) {
        Stored(record, next) = Current;
    }
    UpdateRecoveryWeekDisplay(record);
}

// Brings a record into the ranges the other functions count on. The week and day come first,
// because the replay check near the end uses Today.
void Repair(DailyRewardCloudData& record, float storedSeconds, const std::string& todayText) {
    if (record.currentWeek < 1 || record.currentWeek > kWeeks) record.currentWeek = 1;
    if (record.currentDay < 1 || record.currentDay > kDaysPerWeek) record.currentDay = 1;
    // Only ever grows the list: days already there keep their state.
    if (record.dayMissionStates.size() < static_cast<std::size_t>(kDays)) record.dayMissionStates.resize(kDays);
    // A state that no day can have shows and counts as nothing; it becomes what a fresh day is.
    for (DayMissionData& day : record.dayMissionStates) {
        if (!IsKnown(day.state)) day.state = Locked;
    }
    if (!IsKnown(record.suspendedDayPreviousState)) record.suspendedDayPreviousState = Current;
    const bool anyUnlocked =
        std::ranges::any_of(record.dayMissionStates.begin(), record.dayMissionStates.begin() + kDays,
                            [](const DayMissionData& day) { return day.state != Locked; });
    // With every day locked there would be no mission to play, so the first day is opened.
    if (!anyUnlocked) record.dayMissionStates.front().state = Current;
    // A date that cannot be read would stop every later check: count the days from today instead.
    if (record.lastLoginDate.empty() || !ReadDate(record.lastLoginDate)) record.lastLoginDate = todayText;
    const float stored = std::clamp(storedSeconds, 0.0f, REQUIRED_GAMEPLAY_SECONDS);
    record.dailyGameplaySeconds = std::clamp(record.dailyGameplaySeconds, 0.0f, REQUIRED_GAMEPLAY_SECONDS);
    // The playing time is kept in two places and the larger one wins: 40 stored against 25 in the
    // record gives 40, provided the required time is at least that.
    if (stored > record.dailyGameplaySeconds) record.dailyGameplaySeconds = stored;
    if (record.weeklyBonusClaimed.size() < static_cast<std::size_t>(kWeeks)) record.weeklyBonusClaimed.resize(kWeeks);
    // An empty order is valid and means that each day has its own mission, so a damaged one is
    // simply emptied.
    if (!record.missionOrder.empty() && !IsAuthoredOrder(record.missionOrder)) record.missionOrder.clear();
    // A replay whose days lie outside the month cannot be finished or ended: drop it, and today with it stays today.
    if (record.isRecoveringMission &&
        (!IsDayInList(record, record.recoveryDayNumber) || !IsDayInList(record, record.suspendedDayNumber) ||
         record.recoveryDayNumber != Today(record))) {
        record.isRecoveringMission = false;
    }
    // A day outside the list always shows as Locked, so UpdateRecoveryWeekDisplay would never find
    // it claimed and the week would stay on show for good.
    if (record.keepShowingRecoveryWeek && !IsDayInList(record, record.recoveryDayNumber)) {
        record.keepShowingRecoveryWeek = false;
    }
}

}  // namespace zv::CalendarRules
