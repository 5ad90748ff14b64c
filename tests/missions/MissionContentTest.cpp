/*
 * Holds the month of missions to its rules from two sides. LoadMissionMonth supplies the data and
 * MonthFaults returns one sentence for each broken rule, so an empty list means the month is good.
 * The first test takes the month as loaded and looks up its texts in each language. The second
 * spoils one thing at a time and expects the matching sentence, which keeps MonthFaults from
 * passing a month by overlooking a rule.
 */
#include <functional>

#include "engine/base/Json.h"
#include "engine/storage/Files.h"
#include "missions/calendar/MissionMonth.h"
#include "support/EngineTest.h"

namespace zv {
namespace {

using Sub = MissionSubType;

class MissionContentTest : public EngineTest {};

TEST_F(MissionContentTest, TheMonthIsPlayableFromTheFirstDayAndSpeaksSixLanguages) {
    const MissionMonth month = LoadMissionMonth();
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the faults themselves.
    EXPECT_EQ(MonthFaults(month), std::vector<std::string>{});
    for (const char* language : {"en", "de", "it", "fr", "ja", "ru"}) {
        const Json strings = Json::LoadAsset(AssetPath("strings") / language / "missions.json");
        for (const WeeklyRewardConfig& week : month.weeks) {
            for (const DayReward& day : week.days) {
                for (const std::string& text : {day.mission.missionId, day.mission.missionDescription}) {
                    // The '#' marks a key into the string table and is cut off before the lookup.
                    // This has to be an ASSERT, because substr(1) throws on an empty text and
                    // would eat the first letter of one without the mark.
                    ASSERT_TRUE(text.starts_with('#')) << text;
                    EXPECT_NE(strings.Find(text.substr(1)), nullptr) << language << ": " << text;
                }
            }
        }
    }
}

TEST_F(MissionContentTest, AMonthThatBreaksTheRulesIsRefused) {
    // The fault texts count weeks and days from 1 but the edits index from 0, so weeks[1].days[3]
    // is reported as "week 2 day 4". The sentences are compared whole, so rewording one in
    // MonthFaults means changing it here too.
    struct Case {
        const char* fault;
        std::function<void(MissionMonth&)> breakIt;
    } cases[]{
        {"week 1 day 1: a login day has no subtype and a target of 0",
         [](MissionMonth& m) { m.weeks[0].days[0].mission.targetValue = 1; }},
        {"week 1 day 2: races count only as any race, drag races or multiplayer races",
         [](MissionMonth& m) { m.weeks[0].days[1].mission.subType = Sub::RivalChallenge; }},
        {"week 1 day 3: the first week asks for at most 2 wins in a row",
         [](MissionMonth& m) { m.weeks[0].days[2].mission.targetValue = 3; }},
        {"week 2 day 4: a weekday keeps its kind of mission in every week",
         [](MissionMonth& m) { m.weeks[1].days[3].mission.subType = Sub::PerfectLaunch; }},
        {"week 3 day 6: later weeks ask for more, not less",
         [](MissionMonth& m) { m.weeks[2].days[5].mission.targetValue = 1; }},
        {"week 1 day 5: a distance counts in km",
         [](MissionMonth& m) { m.weeks[0].days[4].mission.progressUnit = "m"; }},
        {"week 1 day 6: only a distance may have a fractional target",
         [](MissionMonth& m) { m.weeks[0].days[5].mission.targetValue = 2.5f; }},
        {"week 1 day 7: a player may have one car only",
         [](MissionMonth& m) { m.weeks[0].days[6].mission.requiredDifferentVehicles = 2; }},
        {"week 1 day 7: a player who refuses ads could never finish it",
         [](MissionMonth& m) { m.weeks[0].days[6].mission.missionType = MissionType::Advertisement; }},
        {"week 1 day 2: a race count goes only with wins",
         [](MissionMonth& m) { m.weeks[0].days[1].mission.missionRaceCount = 4; }},
        {"week 4 day 1: a day pays diamonds, and no coins are taken",
         [](MissionMonth& m) { m.weeks[3].days[0].reward.diamonds = 0; }},
        {"week 2: the bonus pays coins and diamonds", [](MissionMonth& m) { m.weeks[1].bonusCoins = 0; }},
        {"the month pays less than the cheapest car's diamonds",
         [](MissionMonth& m) {
             // One diamond a day keeps clear of the rule against a day with 0 diamonds, so it is
             // the sum of the month that falls short.
             for (WeeklyRewardConfig& week : m.weeks) {
                 for (DayReward& day : week.days) day.reward.diamonds = 1;
             }
         }},
    };
    for (const Case& c : cases) {
        // A fresh month for each case keeps the edits from piling up.
        MissionMonth month = LoadMissionMonth();
        c.breakIt(month);
        const std::vector<std::string> faults = MonthFaults(month);
        // The fault has to be among those found, not the only one, since a single edit may break a
        // second rule as well.
        EXPECT_NE(std::ranges::find(faults, c.fault), faults.end()) << c.fault;
    }
}

}  // namespace
}  // namespace zv
