/*
 * Checks the rules of a 28-day reward calendar as plain calls on a record, with no engine running.
 * Fixture owns a record, a month and today's flags, and hands them to the rules through one
 * Calendar. A typical test writes the days as a string of letters, lets days, play time or races
 * pass, and reads the days back as letters, either as stored or as shown. Tables of cases cover
 * day changes, claims, replays of missed days, races and repairs; the last test covers the figures
 * the screens print.
 */
#include <functional>

#include "core/save/SaveRecord.h"
#include "missions/calendar/CalendarRules.h"
#include "missions/calendar/MissionFigures.h"

namespace zv {
namespace {

using namespace CalendarRules;
using enum DayMissionState;
using Sub = MissionSubType;

MissionDefinition Mission(MissionType type, Sub sub, float target, std::string unit = {}, bool streak = false,
                          int races = 0) {
    // The same text goes into the id and the description. A test that has to tell missions apart
    // must overwrite the id afterwards, as LoginMonth does.
    MissionDefinition m;
    m.missionId = m.missionDescription = "mission";
    m.missionType = type;
    m.subType = sub;
    m.targetValue = target;
    m.progressUnit = std::move(unit);
    m.requireConsecutiveWins = streak;
    m.missionRaceCount = races;
    return m;
}

// Every day a login; day d pays d diamonds and 10 x d coins, week w's bonus 1000 x w of each.
MissionMonth LoginMonth() {
    MissionMonth month;
    for (int w = 1; w <= 4; ++w) {
        WeeklyRewardConfig& week = month.weeks[static_cast<std::size_t>(w - 1)];
        week.bonusCoins = week.bonusDiamonds = 1000 * w;
        for (int d = 1; d <= 7; ++d) {
            const int day = AbsoluteDay(w, d);
            // The reward's braces take diamonds first and then coins, while Payment takes coins
            // first. Day 2 is therefore {2, 20} here and Payment{20, 2} in the claim test. The
            // target of 0 leaves play time as the one thing such a day waits for.
            week.days[static_cast<std::size_t>(d - 1)] = {Mission(MissionType::Login, Sub::None, 0), {day, 10 * day}};
            // The id carries the authored day, so after a shuffle a test can see which day's
            // mission was moved here, while the diamonds still tell which day pays.
            week.days[static_cast<std::size_t>(d - 1)].mission.missionId = "m" + std::to_string(day);
        }
    }
    return month;
}

// A new month begun on a known day, without the engine's clock.
DailyRewardCloudData FreshRecord() {
    DailyRewardCloudData record;
    record.weeklyBonusClaimed.resize(4);
    record.dayMissionStates.resize(28);
    record.dayMissionStates[0].state = Current;
    record.lastLoginDate = "2026-12-29";
    return record;
}

// Given to AdvanceDay as its picker. A constant answer makes a month's end shuffle the same way in
// every run.
int PickFirst(int) {
    return 0;
}

// One record with its month, set to a stored day list and today.
struct Fixture {
    explicit Fixture(MissionMonth m = LoginMonth()) : month(std::move(m)) { record = FreshRecord(); }

    // "CCMX" and so on: Locked, Current, Completed, PreviousMissionRequired, claimed (K), Missed, from day 1.
    Fixture& Days(std::string_view states, int today) {
        static constexpr std::string_view kCodes = "LCPPKM";
        // All 28 days are written, and those past the end of the string become Locked, so each
        // call replaces the whole list. Bonus flags, progress, play time and completion are left
        // alone; tests that call Days twice rely on the bonus flags staying.
        for (std::size_t i = 0; i < 28; ++i) {
            const char code = i < states.size() ? states[i] : 'L';
            // A letter's place in kCodes is the enum's value: K is found at 4, and Stored turns 4
            // back into K. D is not in the string, and find('P') would stop at 2, the value of
            // Completed, so these two are chosen by name before the lookup. Use only the letters
            // L, C, D, P, K and M, since any other has no place to be found at.
            record.dayMissionStates[i].state = code == 'D'   ? Completed
                                               : code == 'P' ? PreviousMissionRequired
                                                             : static_cast<DayMissionState>(kCodes.find(code));
        }
        // The record keeps today as a week and a day within it, so day 9 becomes week 2, day 2.
        record.currentWeek = WeekOf(today);
        record.currentDay = DayOf(today);
        return *this;
    }
    std::string Stored(int days = 14) const {
        std::string out;
        // The stored state is dereferenced without a test, so days must not reach past the
        // record's list. The letters follow the order of the enum's values.
        for (int d = 1; d <= days; ++d) out += "LCDPKM"[static_cast<int>(*StoredState(record, d))];
        return out;
    }
    std::string Shown(int days = 14) const {
        std::string out;
        // The displayed state is worked out from the day's neighbours and today, so it can differ
        // from Stored for the same record: KMC on day 3 is shown as KMP.
        for (int d = 1; d <= days; ++d) out += "LCDPKM"[static_cast<int>(DisplayedState(record, d))];
        return out;
    }
    AdvanceResult Advance(int times = 1, bool signedIn = true) {
        AdvanceResult total;
        for (int i = 0; i < times; ++i) {
            const AdvanceResult one = AdvanceDay(calendar, signedIn, true, PickFirst);
            // The flags are joined and the payments added up, so an event in an early step is not
            // hidden by a later one. With KC and three steps, the first marks day 2 missed, the
            // second restarts the month and the third misses the new day 1; monthRestarted still
            // comes back true.
            total.monthRestarted |= one.monthRestarted;
            total.streakLost |= one.streakLost;
            total.shuffled |= one.shuffled;
            total.pay += one.pay;
        }
        return total;
    }
    Completion Play(float seconds) {
        float sinceRefresh = 0;
        Completion last;
        for (float t = 0; t < seconds; t += 1) {
            // Time passes in steps of one second, and completion is checked only when
            // AddGameplayTime asks for it. Play returns the last check it ran, so completedNow is
            // true only if that very check completed the day. If no check was due, the result is a
            // default Completion.
            if (AddGameplayTime(calendar, sinceRefresh, 1).runTimedCheck) last = CheckCompletion(calendar);
        }
        return last;
    }
    void Race(std::string_view results, RaceType type = RaceType::Drag) {
        for (const char r : results) {
            // Every race reports Completed first, then its outcome, as the race scene does.
            for (const RaceResult result : {RaceResult::Completed, r == 'W' ? RaceResult::Won : RaceResult::Lost}) {
                // Each race makes two reports but must count once: a single W gives one race and
                // one win. The check runs between the two, so a mission that needs only finished
                // races can complete before the outcome arrives. Any letter but W is a loss.
                if (RaceFinished(calendar, type, StreetPlayType::Cruise, result, false)) CheckCompletion(calendar);
            }
        }
    }

    MissionMonth month;
    DailyRewardCloudData record;
    TodayFlags today;
    // Declared last because it is built from the three members above. The rules change the record
    // through it and the tests read those changes in record, so a copied Fixture would go on
    // working on the first one's data.
    Calendar calendar{record, month, today};
};

TEST(CalendarRules, DaysShowTheirStateOrWhatWaitsBeforeThem) {
    struct Case {
        const char* stored;
        int today;
        std::function<void(DailyRewardCloudData&)> change;
        const char* shown;
    } cases[]{
        {"CLLLLLL", 1, {}, "CLLLLLL"},
        {"KDCLLLL", 3, {}, "KDCLLLL"},
        {"KMCLLLL", 3, {}, "KMPLLLL"},  // The day after a missed one asks for it first.
        {"KMMLLLL", 3, {}, "KMPLLLL"},
        {"KMPCLLL", 4, {}, "KMPPLLL"},
        {"KKKCLLL", 4, [](auto& r) { r.dayMissionStates.resize(3); }, "KKKLLLL"},  // Outside the list: locked.
        // A replay of day 2 from day 4: the day after it waits, later days lock.
        {"KCDPLLL", 2,
         [](auto& r) {
             // Today is day 2 while the replay runs, so the stored states behind it are covered
             // up: day 3 is stored Completed but shown as waiting, and day 4 is stored as waiting
             // but shown Locked.
             r.isRecoveringMission = true;
             r.recoveryDayNumber = 2;
         },
         "KCPLLLL"},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.Days(c.stored, c.today);
        if (c.change) c.change(f.record);
        EXPECT_EQ(f.Shown(7), c.shown) << c.stored;
    }
    std::string warning;
    Fixture f;
    f.record.dayMissionStates.resize(3);
    // A day outside the list is shown as Locked instead of being read. The warning is an optional
    // output; Shown leaves it out.
    EXPECT_EQ(DisplayedState(f.record, 9, &warning), Locked);
    EXPECT_EQ(warning, "GetDayState Invalid Index. Day=9 Count=3");
}

TEST(CalendarRules, DaysAdvanceOneAtATimeAndTwoMissedRestartTheMonth) {
    struct Case {
        const char* name;
        const char* stored;
        int today, days;
        bool signedIn;
        const char* after;
        int week, day;
        bool restarted, streakLost;
        // Payment lists coins, then diamonds. In "a week all done", days 4 and 7 are completed but
        // unclaimed, so the week's end pays them itself: (4 + 7) * 10 = 110 coins and 11 diamonds,
        // plus the bonus of 1000 each. One missed day in the week costs the bonus but not those
        // two rewards.
        Payment pay;
    } cases[]{
        {"one day unfinished", "C", 1, 1, true, "MCLLLLLL", 1, 2, false, false, {}},
        {"one day finished", "D", 1, 1, true, "DCLLLLLL", 1, 2, false, false, {}},
        {"a claimed day", "KK", 2, 1, true, "KKCLLLLL", 1, 3, false, false, {}},
        {"two days unfinished", "KC", 2, 2, true, "CLLLLLLL", 1, 1, true, true, {}},
        // One advance per passed day, also after the restart.
        {"three days unfinished", "KC", 2, 3, true, "MCLLLLLL", 1, 2, true, true, {}},
        {"missed then finished", "KMD", 3, 1, true, "KMDCLLLL", 1, 4, false, false, {}},
        {"a week all done", "KKKDKKD", 7, 1, true, "KKKKKKKC", 2, 1, false, false, {(4 + 7) * 10 + 1000, 4 + 7 + 1000}},
        {"a week with a missed day", "KKMDKKD", 7, 1, true, "KKMKKKKC", 2, 1, false, false, {(4 + 7) * 10, 4 + 7}},
        {"a guest's day 7", "DDDDDDD", 7, 1, false, "CLLLLLLL", 1, 1, true, false, {}},
        {"a guest's day 6", "DDDDDD", 6, 1, false, "DDDDDDCL", 1, 7, false, false, {}},
        {"the month's end", "KKKKKKKKKKKKKKKKKKKKKKKKKKKD", 28, 1, true, "CLLLLLLL", 1, 1, true, false, {}},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.Days(c.stored, c.today);
        const AdvanceResult result = f.Advance(c.days, c.signedIn);
        // Eight days are compared, so that the first day of week 2 is seen to open when week 1
        // ends.
        EXPECT_EQ(f.Stored(8), c.after) << c.name;
        EXPECT_EQ(f.record.currentWeek, c.week) << c.name;
        EXPECT_EQ(f.record.currentDay, c.day) << c.name;
        EXPECT_EQ(result.monthRestarted, c.restarted) << c.name;
        EXPECT_EQ(result.streakLost, c.streakLost) << c.name;
        // The record's own flag has to outlast the advance that raised it. In "three days
        // unfinished" the second step raises it and the third must not clear it.
        EXPECT_EQ(f.record.monthResetByMissedStreak, c.streakLost) << c.name;
        EXPECT_EQ(result.pay, c.pay) << c.name;
    }
}

TEST(CalendarRules, AWeekEndsItsPaymentsOnceAndBonusesOutliveTheMonth) {
    Fixture f;
    f.Days("KKKKKKD", 7);
    EXPECT_EQ(f.Advance().pay, (Payment{70 + 1000, 7 + 1000}));
    EXPECT_TRUE(f.record.weeklyBonusClaimed[0]);

    // A month restart keeps the flags, so the same week pays no second bonus in the next month.
    ResetMonth(f.calendar);
    f.Days("KKKKKKD", 7);
    EXPECT_EQ(f.Advance().pay, (Payment{70, 7}));
    EXPECT_FALSE(IsWeeklyBonusAvailable(f.record));
}

TEST(CalendarRules, TheMonthsEndShufflesEachWeekdayAndKeepsTheOrder) {
    Fixture f;
    f.Days("KKKKKKKKKKKKKKKKKKKKKKKKKKKD", 28);
    // For n of 2 or more this picks an index from 0 to n - 2, never the last one; for 1 it would
    // give -1. It is used in place of PickFirst to get an order in which day 1 has a different
    // mission.
    const AdvanceResult result = AdvanceDay(f.calendar, true, true, [](int n) { return n - 2; });
    EXPECT_TRUE(result.shuffled);
    ASSERT_EQ(f.record.missionOrder.size(), 28u);
    for (int day = 1; day <= 28; ++day) {
        // Entry day - 1 holds the authored day whose mission is played on that day. A mission may
        // change its week but not its weekday, so day 1 can receive only the missions of days 1,
        // 8, 15 and 22.
        EXPECT_EQ(DayOf(f.record.missionOrder[static_cast<std::size_t>(day - 1)]), DayOf(day)) << day;
    }
    EXPECT_NE(f.record.missionOrder[0], 1);
    // Today's mission follows the order, the reward stays with the day.
    const DayReward first = CurrentDay(f.calendar);
    EXPECT_EQ(first.mission.missionId, "m" + std::to_string(f.record.missionOrder[0]));
    EXPECT_EQ(first.reward.diamonds, 1);

    // It survives the save file; a record without it, or with a broken one, has the authored order.
    GameDataForSaving save;
    save.dailyRewardcloudData = f.record;
    const GameDataForSaving back = GameDataForSaving::Parse(save.ToJson());
    EXPECT_EQ(back.dailyRewardcloudData->missionOrder, f.record.missionOrder);
    DailyRewardCloudData broken = f.record;
    // Doubling one entry means another day's mission is lost from the order. Repair drops the
    // whole list rather than patching it, and an empty list means the authored order, so day 1 has
    // m1 again.
    broken.missionOrder[0] = broken.missionOrder[1];
    Repair(broken, 0, "2026-12-29");
    EXPECT_TRUE(broken.missionOrder.empty());
    EXPECT_EQ(DayAt(f.month, broken, 1).mission.missionId, "m1");
}

TEST(CalendarRules, ClaimsPayOnceAndOnlyForACompletedDay) {
    Fixture f;
    f.Days("KDC", 3);
    Payment pay;
    EXPECT_EQ(ClaimDay(f.calendar, 2, false, pay), ClaimResult::NeedsSignIn);
    EXPECT_EQ(ClaimDay(f.calendar, 3, true, pay), ClaimResult::NotCompleted);
    // Refused claims must leave the payment untouched. The same variable is passed to every claim
    // in this test, so it adds up: 20 and 2 from day 2, then 1020 and 1002 once the bonus of week
    // 1 is claimed.
    EXPECT_EQ(pay, Payment{});
    EXPECT_EQ(ClaimDay(f.calendar, 2, true, pay), ClaimResult::Claimed);
    EXPECT_EQ(ClaimDay(f.calendar, 2, true, pay), ClaimResult::NotCompleted);
    EXPECT_EQ(pay, (Payment{20, 2}));
    EXPECT_EQ(f.Stored(3), "KKC");

    f.Days("KKKKKKK", 7);
    EXPECT_TRUE(IsWeeklyBonusAvailable(f.record));
    EXPECT_EQ(ClaimWeeklyBonus(f.calendar, false, pay), BonusResult::NeedsSignIn);
    EXPECT_EQ(ClaimWeeklyBonus(f.calendar, true, pay), BonusResult::Claimed);
    EXPECT_EQ(ClaimWeeklyBonus(f.calendar, true, pay), BonusResult::Unavailable);
    EXPECT_EQ(pay, (Payment{1020, 1002}));
    EXPECT_TRUE(IsWeeklyBonusClaimed(f.record));
}

TEST(CalendarRules, AReplayRestoresTodayAsItWas) {
    struct Case {
        const char* name;
        const char* stored;  // Day 4 missed, today day 5.
        bool finish;         // The replayed mission completes; else a day passes during the replay.
        const char* after;
        int today;
        bool completed, claimed;
    } cases[]{
        {"today open, replay done", "KKKMC", true, "KKKDC", 5, false, false},
        {"today claimed, replay done", "KKKMK", true, "KKKDK", 5, true, true},
        {"today completed, replay done", "KKKMD", true, "KKKDD", 5, true, false},
        // A day change ends the replay first and moves on from today, not from the replayed day.
        {"today completed, a day passes", "KKKMD", false, "KKKMDC", 6, false, false},
        {"today claimed, a day passes", "KKKMK", false, "KKKMKC", 6, false, false},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.Days(c.stored, 5);
        f.record.missionProgress = 3;
        ASSERT_TRUE(StartReplay(f.calendar, 4)) << c.name;
        EXPECT_EQ(Today(f.record), 4) << c.name;
        EXPECT_EQ(f.Shown(7), "KKKCPLL") << c.name;
        EXPECT_FALSE(StartReplay(f.calendar, 4)) << c.name;  // Never one inside another.
        if (c.finish) {
            // Ten minutes complete the replayed login mission. Until EndReplay, missionCompleted
            // speaks of day 4; afterwards the same field must speak of day 5 again, so in "today
            // open, replay done" it goes from true back to false.
            f.Play(600);
            EXPECT_TRUE(f.record.missionCompleted) << c.name;
            EndReplay(f.calendar, true);
        } else {
            // EndReplay is not called here, because the day change has to end the replay by
            // itself. Day 4 is then Missed again, and since day 5 was done, the month goes on to
            // day 6.
            f.Advance();
        }
        EXPECT_EQ(f.Stored(c.finish ? 5 : 6), c.after) << c.name;
        EXPECT_EQ(Today(f.record), c.today) << c.name;
        EXPECT_FALSE(f.record.isRecoveringMission) << c.name;
        EXPECT_EQ(f.record.missionCompleted, c.completed) << c.name;
        EXPECT_EQ(f.record.rewardClaimed, c.claimed) << c.name;
        Payment pay;
        if (c.claimed) {
            // If the replay failed to bring back day 5 as Claimed, its reward could be paid a
            // second time.
            EXPECT_EQ(ClaimDay(f.calendar, 5, true, pay), ClaimResult::NotCompleted) << c.name;
        }
    }

    // Only a day that still shows missed can be replayed.
    Fixture f;
    f.Days("KKKMC", 5);
    // Day 3 is claimed, day 5 is today and still open, and day 40 is outside the month.
    EXPECT_FALSE(StartReplay(f.calendar, 3));
    EXPECT_FALSE(StartReplay(f.calendar, 5));
    EXPECT_FALSE(StartReplay(f.calendar, 40));
}

TEST(CalendarRules, AReplayOfAWeeksLastDayKeepsThatWeekOnShowUntilItIsSettled) {
    Fixture f;
    f.Days("KKKKKKC", 7);
    f.Advance();
    // Today is already day 8, in week 2, but week 1 stays on show because its missed last day can
    // still be replayed. It gives way only after the replay, the claim of day 7 and the claim of
    // the bonus.
    EXPECT_EQ(DisplayedWeek(f.record), 1);
    ASSERT_TRUE(StartReplay(f.calendar, 7));
    f.Play(600);
    EndReplay(f.calendar, true);
    EXPECT_EQ(f.Stored(8), "KKKKKKDC");
    Payment pay;
    EXPECT_EQ(ClaimDay(f.calendar, 7, true, pay), ClaimResult::Claimed);
    EXPECT_EQ(DisplayedWeek(f.record), 1);
    EXPECT_EQ(ClaimWeeklyBonus(f.calendar, true, pay), BonusResult::Claimed);
    EXPECT_EQ(DisplayedWeek(f.record), 2);

    // A month restart lets go of a week kept on show.
    f.Days("KKKKKKC", 7);
    f.Advance();
    f.Advance();
    EXPECT_TRUE(f.record.monthResetByMissedStreak);
    EXPECT_FALSE(f.record.keepShowingRecoveryWeek);
    EXPECT_EQ(DisplayedWeek(f.record), 1);
    // After the restart today is in week 1, so a displayed week of 1 does not prove that the kept
    // week was let go. With today on day 9 the answer has to be 2.
    f.Days("KKKKKKKKLLL", 9);
    EXPECT_EQ(DisplayedWeek(f.record), 2);
}

TEST(CalendarRules, RacesCountByResultAndFilter) {
    struct Case {
        const char* name;
        MissionDefinition mission;
        const char* results;
        RaceType type;
        float progress;
        // Races and wins are totals, while progress can fall back: WLWW as a streak runs 1, 0, 1,
        // 2 and ends with 4 races and 3 wins. A race that the mission's filter rejects adds to
        // none of the three. When the mission sets a number of races, reaching the target is not
        // enough: one win of three completes after WLL but not after WL.
        int races, wins;
        bool completed;
    } cases[]{
        {"2 drag wins in a row", Mission(MissionType::RaceWin, Sub::DragRace, 2, {}, true), "WLWW", RaceType::Drag, 2,
         4, 3, true},
        {"a loss ends the streak", Mission(MissionType::RaceWin, Sub::DragRace, 3, {}, true), "WWL", RaceType::Drag, 0,
         3, 2, false},
        // The third race completes the day before its win is told.
        {"finish 3 races", Mission(MissionType::RaceComplete, Sub::AnyRace, 3), "WLW", RaceType::Street, 3, 3, 1, true},
        {"a win is one race", Mission(MissionType::RaceComplete, Sub::AnyRace, 3), "W", RaceType::Drag, 1, 1, 1, false},
        {"win 2 races", Mission(MissionType::RaceWin, Sub::AnyRace, 2), "WLW", RaceType::Drag, 2, 3, 2, true},
        {"street races are no drags", Mission(MissionType::RaceWin, Sub::DragRace, 1), "W", RaceType::Street, 0, 0, 0,
         false},
        {"drags count as multiplayer", Mission(MissionType::RaceWin, Sub::MultiplayerRace, 1), "W", RaceType::Drag, 1,
         1, 1, true},
        {"no rival race", Mission(MissionType::RaceComplete, Sub::RivalChallenge, 1), "W", RaceType::Drag, 0, 0, 0,
         false},
        {"wins among races", Mission(MissionType::RaceWin, Sub::AnyRace, 1, {}, false, 3), "WL", RaceType::Drag, 1, 2,
         1, false},
        {"wins among races, enough", Mission(MissionType::RaceWin, Sub::AnyRace, 1, {}, false, 3), "WLL",
         RaceType::Drag, 1, 3, 1, true},
    };
    for (const Case& c : cases) {
        MissionMonth month = LoginMonth();
        month.weeks[0].days[0].mission = c.mission;
        Fixture f(month);
        // The ten minutes are filled in beforehand, so that only the races decide whether the day
        // completes.
        f.record.dailyGameplaySeconds = 600;
        f.Race(c.results, c.type);
        EXPECT_FLOAT_EQ(f.record.missionProgress, c.progress) << c.name;
        EXPECT_EQ(f.record.missionRaceCount, c.races) << c.name;
        EXPECT_EQ(f.record.missionWinCount, c.wins) << c.name;
        EXPECT_EQ(f.record.missionCompleted, c.completed) << c.name;
    }

    // A rival race counts only once it is won, as a race and a win.
    MissionMonth month = LoginMonth();
    month.weeks[0].days[0].mission = Mission(MissionType::RaceComplete, Sub::RivalChallenge, 1);
    Fixture f(month);
    RaceFinished(f.calendar, RaceType::Drag, StreetPlayType::Cruise, RaceResult::Completed, true);
    EXPECT_EQ(f.record.missionRaceCount, 0);
    RaceFinished(f.calendar, RaceType::Drag, StreetPlayType::Cruise, RaceResult::Won, true);
    EXPECT_EQ(f.record.missionRaceCount, 1);
    EXPECT_FLOAT_EQ(f.record.missionProgress, 1);
}

TEST(CalendarRules, AMissionCompletesOnlyWithTenMinutesOfPlay) {
    // A login day: nothing but the clock.
    Fixture login;
    // A login mission's target of 0 is met from the start, so one missing second is all that holds
    // it back. The next two seconds bring the total to 601.
    login.Play(599);
    EXPECT_FALSE(login.record.missionCompleted);
    EXPECT_TRUE(login.Play(2).completedNow);
    EXPECT_EQ(login.Stored(2), "DL");

    // A target met early waits for the clock; the drawer tells of the target once, then of the completion.
    MissionMonth month = LoginMonth();
    month.weeks[0].days[0].mission = Mission(MissionType::DrivingStat, Sub::DistanceDriven, 1.5f, "km");
    Fixture f(month);
    f.record.dailyGameplaySeconds = 300;
    ASSERT_TRUE(AddProgress(f.calendar, 0.4f));
    EXPECT_EQ(DrawerAfterCheck(f.calendar, CheckCompletion(f.calendar)), DrawerOpening::None);  // Distance: no.
    AddProgress(f.calendar, 5);
    EXPECT_FLOAT_EQ(f.record.missionProgress, 1.5f);  // Never past the target.
    Completion check = CheckCompletion(f.calendar);
    EXPECT_TRUE(check.targetMet);
    EXPECT_FALSE(f.record.missionCompleted);
    EXPECT_EQ(DrawerAfterCheck(f.calendar, check), DrawerOpening::Open);
    // The drawer's answer depends on what it has already told: the same unchanged state gives Open
    // the first time and None the second. Reaching the ten minutes is a separate event and opens
    // it once more.
    EXPECT_EQ(DrawerAfterCheck(f.calendar, CheckCompletion(f.calendar)), DrawerOpening::None);
    check = f.Play(300);
    EXPECT_TRUE(check.completedNow);
    EXPECT_EQ(DrawerAfterCheck(f.calendar, check), DrawerOpening::Open);
    EXPECT_FALSE(AddProgress(f.calendar, 1));  // A completed day takes nothing more.

    // Play time met first: the drawer shows how much is left to do.
    MissionMonth wins = LoginMonth();
    wins.weeks[0].days[0].mission = Mission(MissionType::RaceWin, Sub::AnyRace, 3);
    Fixture g(wins);
    EXPECT_EQ(DrawerAfterCheck(g.calendar, g.Play(600)), DrawerOpening::OpenWithGameplayNotice);
}

TEST(CalendarRules, ABrokenRecordIsRepairedWithoutLosingWhatItHolds) {
    struct Case {
        const char* name;
        std::function<void(DailyRewardCloudData&)> breakIt;
        // Play time that is also kept outside the record. Repair takes the larger of the two and
        // caps it at the 600 seconds a day needs: 100 and 250 give 250, 100 and 50 give 100, and
        // 1e9 gives 600.
        float storedSeconds;
        std::function<void(const DailyRewardCloudData&)> check;
    } cases[]{
        {"3 bonus flags",
         [](auto& r) {
             r.weeklyBonusClaimed = {true, false, true};
         },
         0,
         [](auto& r) {
             EXPECT_EQ(r.weeklyBonusClaimed, (std::vector<bool>{true, false, true, false}));
         }},
        {"a short list", [](auto& r) { r.dayMissionStates.resize(5); }, 0,
         [](auto& r) {
             EXPECT_EQ(r.dayMissionStates.size(), 28u);
             EXPECT_EQ(r.dayMissionStates[0].state, Current);
         }},
        {"an empty list", [](auto& r) { r.dayMissionStates.clear(); }, 0,
         [](auto& r) { EXPECT_EQ(r.dayMissionStates[0].state, Current); }},
        {"day 9", [](auto& r) { r.currentDay = 9; }, 0, [](auto& r) { EXPECT_EQ(r.currentDay, 1); }},
        {"week 7", [](auto& r) { r.currentWeek = 7; }, 0, [](auto& r) { EXPECT_EQ(r.currentWeek, 1); }},
        {"day -2", [](auto& r) { r.currentDay = -2; }, 0, [](auto& r) { EXPECT_EQ(r.currentDay, 1); }},
        {"a larger timer preference", [](auto& r) { r.dailyGameplaySeconds = 100; }, 250,
         [](auto& r) { EXPECT_FLOAT_EQ(r.dailyGameplaySeconds, 250); }},
        {"a smaller one", [](auto& r) { r.dailyGameplaySeconds = 100; }, 50,
         [](auto& r) { EXPECT_FLOAT_EQ(r.dailyGameplaySeconds, 100); }},
        {"an absurd one", [](auto&) {}, 1e9f, [](auto& r) { EXPECT_FLOAT_EQ(r.dailyGameplaySeconds, 600); }},
        {"no date", [](auto& r) { r.lastLoginDate.clear(); }, 0,
         [](auto& r) { EXPECT_EQ(r.lastLoginDate, "2026-12-29"); }},
        // Left as it was, no later date check could count the days from it.
        {"a date that is no date", [](auto& r) { r.lastLoginDate = "yesterday"; }, 0,
         [](auto& r) { EXPECT_EQ(r.lastLoginDate, "2026-12-29"); }},
        {"states that no day has",
         [](auto& r) {
             r.dayMissionStates[0].state = Claimed;
             r.dayMissionStates[1].state = Current;
             r.dayMissionStates[4].state = static_cast<DayMissionState>(9);
             r.suspendedDayPreviousState = static_cast<DayMissionState>(-1);
             r.currentDay = 2;
         },
         0,
         [](auto& r) {
             // An unknown state becomes Locked on a day that is not today, while today's own
             // becomes Current, as the next case shows. A suspended day's unknown state also falls
             // back to Current.
             EXPECT_EQ(r.dayMissionStates[4].state, Locked);
             EXPECT_EQ(r.suspendedDayPreviousState, Current);
         }},
        {"only states that no day has", [](auto& r) { r.dayMissionStates[0].state = static_cast<DayMissionState>(7); },
         0, [](auto& r) { EXPECT_EQ(r.dayMissionStates[0].state, Current); }},
        {"a replay of day 40",
         [](auto& r) {
             r.isRecoveringMission = true;
             r.recoveryDayNumber = 40;
         },
         0, [](auto& r) { EXPECT_FALSE(r.isRecoveringMission); }},
    };
    for (const Case& c : cases) {
        DailyRewardCloudData record = FreshRecord();
        c.breakIt(record);
        Repair(record, c.storedSeconds, "2026-12-29");
        // The check functions do not know which case they belong to, so the trace adds its name to
        // their failures.
        SCOPED_TRACE(c.name);
        c.check(record);
        // Whatever was broken, today must come out as a day that can be played. Today is day 2 in
        // the case that moves currentDay there.
        EXPECT_EQ(DisplayedState(record, Today(record)), Current);
    }
}

TEST(CalendarRules, AReplaySurvivesTheSaveFile) {
    Fixture f;
    f.Days("KKKMK", 5);
    ASSERT_TRUE(StartReplay(f.calendar, 4));
    f.record.dailyGameplaySeconds = 120;
    GameDataForSaving save;
    save.dailyRewardcloudData = f.record;
    DailyRewardCloudData back = *GameDataForSaving::Parse(save.ToJson()).dailyRewardcloudData;
    EXPECT_EQ(back, f.record);
    Repair(back, 0, "2026-12-29");
    // Repair must leave a sound record alone, even in the middle of a replay, and a stored time of
    // 0 must not lower the 120 seconds already played.
    EXPECT_EQ(back, f.record);
    // The loaded record is assigned into the Fixture's own, which the Calendar works on, so the
    // replay goes on from the loaded data. The 480 seconds that follow bring 120 up to the
    // required 600.
    f.record = back;
    f.Play(480);
    EndReplay(f.calendar, true);
    EXPECT_EQ(f.Stored(5), "KKKDK");
    EXPECT_TRUE(f.record.rewardClaimed);
}

TEST(CalendarRules, DatesCountWholeDays) {
    EXPECT_EQ(DaysBetween("2026-12-29", "2026-12-30"), 1);
    EXPECT_EQ(DaysBetween("2026-12-29", "2027-01-02"), 4);
    EXPECT_EQ(DaysBetween("2026-12-29", "2026-12-27"), -2);
    // This span crosses a leap day, so it is two days and not one. Text in another format, or a
    // month 13, gives no value at all, which keeps it apart from a true count of 0.
    EXPECT_EQ(DaysBetween("2024-02-28", "2024-03-01"), 2);
    EXPECT_EQ(DaysBetween("29/12/2026", "2026-12-30"), std::nullopt);
    EXPECT_EQ(DaysBetween("2026-13-01", "2026-12-30"), std::nullopt);
}

TEST(MissionFigures, FiguresReadAsTheyShould) {
    struct Case {
        float progress, target;
        const char* unit;
        const char* text;
        float fill;
    } cases[]{
        {1, 3, "", "1/3", 1 / 3.0f},           {0.4f, 1.5f, "km", "0.4/1.5 km", 0.4f / 1.5f},
        {1.25f, 2, "km", "1.25/2 km", 0.625f}, {0, 0, "", "0/0", 1},  // A login day's bar is full.
        {700, 500, "km/h", "500/500 km/h", 1}, {2.6f, 3, "", "3/3", 2.6f / 3},
    };
    for (const Case& c : cases) {
        MissionDefinition m = Mission(MissionType::DrivingStat, Sub::DistanceDriven, c.target, c.unit);
        EXPECT_EQ(MissionFigures::ProgressText(c.progress, m), c.text);
        // The text and the bar can differ: 2.6 of 3 without a unit reads 3/3 while the bar is
        // filled to 2.6 / 3. Progress above the target counts as the target, and a target of 0
        // gives a full bar instead of a division by zero.
        EXPECT_FLOAT_EQ(MissionFigures::Fill(c.progress, c.target), c.fill) << c.text;
    }
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; other fractions go to the
    // nearest whole number.
    EXPECT_EQ(MissionFigures::RequiredWins(2.5f), 2);
    EXPECT_EQ(MissionFigures::RequiredWins(3.5f), 4);
    EXPECT_EQ(MissionFigures::RequiredWins(2.6f), 3);
    EXPECT_EQ(MissionFigures::ClockText(0), "00:00");
    // Part of a second is cut off, not rounded, so the clock does not read 10:00 before the ten
    // minutes are over.
    EXPECT_EQ(MissionFigures::ClockText(599.9f), "09:59");
    EXPECT_EQ(MissionFigures::CountWithUnit(1, 3, "Races"), "1/3<size=60%> Races</size>");
    EXPECT_EQ(MissionFigures::BonusDiamondsText(500),
              "<sprite=0>500\n<size=50%><color=#825200>Diamonds</color></size>");
}

}  // namespace
}  // namespace zv
