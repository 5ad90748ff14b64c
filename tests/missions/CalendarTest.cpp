#include <fstream>
#include <sstream>

#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/SceneLoader.h"
#include "engine/animation/Animator.h"
#include "engine/locale/Locale.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiProbe.h"
#include "missions/MissionEvents.h"
#include "missions/calendar/CalendarRules.h"
#include "missions/calendar/DailyRewardManager.h"
#include "missions/calendar/MissionDisplays.h"
#include "missions/calendar/MissionFigures.h"
#include "missions/calendar/MonthlyChallengePage.h"
#include "support/GameTest.h"

namespace zv {
namespace {

constexpr double kDay = 24 * 3600;

class CalendarTest : public GameTest {
protected:
    CalendarTest() {
        Log::AlsoToFile(dataFolder / "calendar.log");
        Scenario::GivePlayer();
    }

    void OpenMenu() {
        Scenes::LoadNow(SceneNames::kMenu);
        Frames();
        LoadingAndUnloading::instance->Load();
        Run(2.5f);
    }
    void OpenPage() {
        Tap("Trophy");
        Run(0.5f);
    }
    static DailyRewardCloudData& Record() { return Data().dailyRewardCloudData; }
    static DailyRewardManager& Calendar() { return *DailyRewardManager::Instance; }
    static Node& At(const std::string& path) {
        Node* found = UiProbe::Find(path);
        if (!found) throw std::runtime_error("no node " + path);
        return *found;
    }
    static bool Shown(const std::string& path) { return At(path).ActiveInHierarchy(); }
    static std::string TextOf(const std::string& path) { return At(path).Get<Label>()->Text(); }
    std::string LogText() const {
        std::ifstream file(dataFolder / "calendar.log");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The looks of the week's tiles on the page: L, C, D, P, K or M for each day.
    static std::string Tiles() {
        std::string looks;
        for (int i = 0; i < 7; ++i) {
            const std::string tile = "Days/Day" + std::to_string(i) + "/";
            if (Shown(tile + "Done/Claimed"))
                looks += 'K';
            else if (Shown(tile + "Done"))
                looks += 'D';
            else if (Shown(tile + "Card/Normal/Replay"))
                looks += 'M';
            else if (Shown(tile + "Card/Normal/Previous"))
                looks += 'P';
            else if (Shown(tile + "Card/Normal/Locked"))
                looks += 'L';
            else
                looks += 'C';
        }
        return looks;
    }
    // Plays on until the calendar has checked the date again.
    void NextDay(int days = 1) {
        runtime->AdvanceWallClock(days * kDay);
        Run(61);
    }
};

TEST_F(CalendarTest, ANewGameBeginsOnDayOneAndTheServerDateMovesItOn) {
    OpenMenu();
    OpenPage();
    EXPECT_EQ(Tiles(), "CLLLLLL");
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(TextOf("Days/Day" + std::to_string(i) + "/Card/Title"), "DAY " + std::to_string(i + 1));
    EXPECT_TRUE(Shown("Bonus/BonusLocked"));

    // A day passed unfinished: its tile offers the ad, the next asks for it first.
    NextDay();
    EXPECT_EQ(Tiles(), "MPLLLLL");

    // Without the server's clock nothing changes.
    runtime->SetOnline(false);
    NextDay();
    EXPECT_NE(LogText().find("[DateCheck] Server time unavailable — aborting check."), std::string::npos);
    EXPECT_EQ(Tiles(), "MPLLLLL");

    // Once the clock is back, the two missed days restart the month; the page tells so once.
    runtime->SetOnline(true);
    Run(61);
    EXPECT_EQ(Tiles(), "CLLLLLL");
    EXPECT_TRUE(Shown("StreakLost"));
    Tap("DismissStreakLost");
    Tap("MonthlyPage/Box/Close");
    OpenPage();
    EXPECT_FALSE(Shown("StreakLost"));
}

TEST_F(CalendarTest, AClaimPaysTheDaysRewardOnceAndAsksAGuestToSignInFirst) {
    OpenMenu();
    Run(601);  // Day 1 is a login day: ten minutes complete it.
    EXPECT_EQ(TextOf("MissionWidget/Clock/Text"), "COMPLETED");
    EXPECT_TRUE(Shown("Trophy/TrophyGlow"));
    EXPECT_TRUE(Shown("Trophy/TrophyBadge"));
    const int coins = Data().progress.Coins(), diamonds = Data().progress.Diamonds();

    Tap("ClaimToday");
    EXPECT_TRUE(Shown("MissionSignIn"));
    EXPECT_EQ(Data().progress.Coins(), coins);
    Tap("DismissMissionSignIn");

    SignIn();
    Calendar().ClaimReward(3);
    EXPECT_NE(LogText().find("Attempted to claim reward for Day 3 but day is not completed."), std::string::npos);
    Tap("ClaimToday");
    Run(1);
    const DayReward day1 = Calendar().GetDayReward(1);
    EXPECT_EQ(Data().progress.Coins(), coins + day1.reward.coins);
    EXPECT_EQ(Data().progress.Diamonds(), diamonds + day1.reward.diamonds);
    EXPECT_TRUE(Shown("ClaimedToday"));
    EXPECT_FALSE(Shown("Trophy/TrophyGlow"));
    EXPECT_FALSE(Shown("Trophy/TrophyBadge"));

    // A second tap, a restart and the next day pay nothing more.
    Calendar().ClaimReward(1);
    Restart();
    OpenMenu();
    NextDay();
    EXPECT_EQ(Data().progress.Coins(), coins + day1.reward.coins);
    EXPECT_EQ(CalendarRules::StoredState(Record(), 1), DayMissionState::Claimed);
    EXPECT_EQ(CalendarRules::StoredState(Record(), 2), DayMissionState::Current);
}

TEST_F(CalendarTest, AReplayIsSavedAsSoonAsTheAdHasPaidForIt) {
    OpenMenu();
    NextDay();
    ASSERT_EQ(CalendarRules::StoredState(Record(), 1), DayMissionState::Missed);
    DailyRewardManager::GiveRewardLoginChallenge(1);  // As the ad's completion does, on any thread.
    EXPECT_FALSE(Record().isRecoveringMission);
    Frames(2);
    ASSERT_TRUE(Record().isRecoveringMission);
    WorkQueue::DrainAll();
    const std::optional<GameDataForSaving> saved = Data().LoadDataFromLocal();
    ASSERT_TRUE(saved && saved->dailyRewardcloudData);
    EXPECT_TRUE(saved->dailyRewardcloudData->isRecoveringMission);
    EXPECT_EQ(saved->dailyRewardcloudData->recoveryDayNumber, 1);

    // A second ad's payment while the replay runs changes nothing.
    DailyRewardManager::GiveRewardLoginChallenge(1);
    Frames(2);
    EXPECT_EQ(Record().suspendedDayNumber, 2);
}

// Today, a distance day, waits while day 4 is replayed. The replay's completion opens the drawer for the replay; today
// then opens it again at its target and at its own completion.
TEST_F(CalendarTest, AFinishedReplayLeavesTodaysDrawerToOpenForToday) {
    DailyRewardCloudData& record = Record();
    record.currentDay = 5;
    for (int day = 1; day <= 5; ++day) {
        record.dayMissionStates[static_cast<std::size_t>(day - 1)].state = day < 4    ? DayMissionState::Claimed
                                                                           : day == 4 ? DayMissionState::Missed
                                                                                      : DayMissionState::Current;
    }
    OpenMenu();
    const MissionDrawerUI& drawer = *UiProbe::Find("MissionDrawer")->Get<MissionDrawerUI>();
    ASSERT_EQ(Calendar().GetCurrentMission().subType, MissionSubType::DistanceDriven);
    DailyRewardManager::GiveRewardLoginChallenge(4);
    Frames(2);
    ASSERT_TRUE(record.isRecoveringMission);
    ASSERT_EQ(Calendar().GetCurrentMission().subType, MissionSubType::PerfectShift);
    record.dailyGameplaySeconds = 600;
    for (int shift = 0; shift < static_cast<int>(Calendar().GetCurrentTarget()); ++shift)
        MissionEvents::OnPerfectShift();
    ASSERT_FALSE(record.isRecoveringMission);
    EXPECT_EQ(CalendarRules::StoredState(record, 4), DayMissionState::Completed);
    EXPECT_TRUE(drawer.IsOpen());
    Run(4);

    MissionEvents::OnDistanceDriven(Calendar().GetCurrentTarget());
    EXPECT_TRUE(drawer.IsOpen());
    Run(4);
    ASSERT_FALSE(drawer.IsOpen());
    record.dailyGameplaySeconds = 599;
    Run(1.5f);
    ASSERT_TRUE(record.missionCompleted);
    EXPECT_TRUE(drawer.IsOpen());
}

// Two days missed apart: one replay at a time, so the other missed day's replay waits for the first to end.
TEST_F(CalendarTest, AMissedDayWaitsWithItsReplayWhileAnotherRuns) {
    DailyRewardCloudData& record = Record();
    record.currentDay = 5;
    const DayMissionState states[]{DayMissionState::Claimed, DayMissionState::Missed, DayMissionState::Claimed,
                                   DayMissionState::Missed, DayMissionState::Current};
    for (int i = 0; i < 5; ++i) record.dayMissionStates[static_cast<std::size_t>(i)].state = states[i];
    OpenMenu();
    OpenPage();
    EXPECT_EQ(Tiles().substr(0, 5), "KMKMP");
    EXPECT_TRUE(UiProbe::IsEnabled(At("Days/Day1/Card/Normal/Replay")));
    EXPECT_TRUE(UiProbe::IsEnabled(At("Days/Day3/Card/Normal/Replay")));

    DailyRewardManager::GiveRewardLoginChallenge(4);
    Frames(2);
    ASSERT_TRUE(record.isRecoveringMission);
    EXPECT_EQ(Tiles().substr(0, 5), "KMKCP");
    EXPECT_TRUE(Shown("Days/Day1/Card/Normal/Replay"));
    EXPECT_FALSE(UiProbe::IsEnabled(At("Days/Day1/Card/Normal/Replay")));

    Calendar().TestCompleteMission();
    ASSERT_FALSE(record.isRecoveringMission);
    EXPECT_TRUE(UiProbe::IsEnabled(At("Days/Day1/Card/Normal/Replay")));
}

TEST_F(CalendarTest, WeekTwoShowsEveryLookOfATile) {
    DailyRewardCloudData& record = Record();
    record.currentWeek = 2;
    record.currentDay = 5;
    const DayMissionState states[]{DayMissionState::Claimed, DayMissionState::Completed, DayMissionState::Missed,
                                   DayMissionState::Current, DayMissionState::Current,   DayMissionState::Locked,
                                   DayMissionState::Locked};
    for (int i = 0; i < 7; ++i) record.dayMissionStates[static_cast<std::size_t>(7 + i)].state = states[i];
    for (int day = 1; day <= 7; ++day)
        record.dayMissionStates[static_cast<std::size_t>(day - 1)].state = DayMissionState::Claimed;
    record.weeklyBonusClaimed = {true, false, false, false};
    OpenMenu();
    OpenPage();
    // Day 11 is stored Current but waits for the missed day 10; day 12 is today.
    EXPECT_EQ(Tiles(), "KDMPCLL");
    // Day 9 waits for its claim, today does not: the badge shows, the trophy stays dark.
    EXPECT_TRUE(Shown("Trophy/TrophyBadge"));
    EXPECT_FALSE(Shown("Trophy/TrophyGlow"));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(TextOf("Days/Day" + std::to_string(i) + "/Card/Title"), "DAY " + std::to_string(8 + i));
    const float cardAlphas[]{0.5f, 0.3f, 0.6f, 0.6f, 1, 0.5f, 0.5f};
    for (int i = 0; i < 7; ++i) {
        EXPECT_FLOAT_EQ(At("Days/Day" + std::to_string(i) + "/Card").Get<CanvasGroup>()->Alpha(), cardAlphas[i]) << i;
    }
    EXPECT_FLOAT_EQ(At("Days/Day0/Done").Get<CanvasGroup>()->Alpha(), 0.37f);
    EXPECT_FLOAT_EQ(At("Days/Day1/Done").Get<CanvasGroup>()->Alpha(), 1);
    const WeeklyRewardConfig& week = Calendar().GetWeekConfig(2);
    EXPECT_EQ(TextOf("BonusDiamonds"), MissionFigures::BonusDiamondsText(week.bonusDiamonds));
    EXPECT_EQ(TextOf("BonusCoins"), MissionFigures::BonusCoinsText(week.bonusCoins));
    EXPECT_TRUE(UiProbe::ShowsText("Diamonds"));
    EXPECT_TRUE(UiProbe::ShowsText("Coins"));
    EXPECT_TRUE(UiProbe::ShowsText(std::to_string(week.bonusDiamonds)));

    // The claimed tile's animation stays off when the slot shows another week.
    Calendar().JumpToWeek(1);
    EXPECT_FALSE(At("Days/Day0").Get<Animator>()->Enabled());
}

// Each mission's text on its tile and the widget, and its title in the drawer, in every language: wrapped, but neither
// cut off nor shrunk out of reach.
TEST_F(CalendarTest, EveryMissionReadsWholeOnItsTileTheWidgetAndTheDrawer) {
    OpenMenu();
    OpenPage();
    MonthlyChallengePage& page = *At("MonthlyPage").Get<MonthlyChallengePage>();
    MissionDrawerUI& drawer = *UiProbe::Find("MissionDrawer")->Get<MissionDrawerUI>();
    const auto expectWhole = [](const std::string& path, const std::string& where) {
        Label& label = *At(path).Get<Label>();
        ASSERT_FALSE(label.VisibleText().empty()) << where;
        EXPECT_FALSE(label.Layout().IsTruncated()) << where << ": " << label.VisibleText();
        EXPECT_GE(label.Layout().FontSize(), 0.9f * label.FontSize()) << where << ": " << label.VisibleText();
    };
    for (const char* language : {"en", "de", "it", "fr", "ja", "ru"}) {
        Locale::Select(language);
        for (int day = 1; day <= DailyRewardCloudData::kDays; ++day) {
            Record().currentWeek = CalendarRules::WeekOf(day);
            Record().currentDay = CalendarRules::DayOf(day);
            Calendar().RefreshUI();
            page.Refresh();
            drawer.Open();
            Frames(2);
            const std::string where = std::string(language) + " day " + std::to_string(day);
            expectWhole("Days/Day" + std::to_string(CalendarRules::DayOf(day) - 1) + "/Card/Mission", where + " tile");
            expectWhole("MissionWidget/Mission", where + " widget");
            expectWhole("DrawerTitle", where + " drawer");
        }
    }
    Locale::Select("en");
}

}  // namespace
}  // namespace zv
