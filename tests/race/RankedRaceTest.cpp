// The lobby of a ranked race, its connection, and what it tells the backend.
#include "core/account/GoogleFirebaseAuth.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "online/LeaderboardWriter.h"
#include "race/online/FakeMultiplayerLobby.h"
#include "race/online/OnlineLobby.h"
#include "services/backend/Backend.h"
#include "support/RaceTest.h"

namespace zv {
namespace {

// The constructor marks the data as multiplayer before any test opens the scene.
class RankedRace : public RaceTest {
protected:
    RankedRace() { Data().isMultiplayer = true; }

    // Eleven seconds cover the longest search, which the first test below bounds at 8.5 + 1.5 =
    // 10. A failed ASSERT returns from this helper only, so the calling test still runs on.
    void FindOpponent() {
        Open();
        ASSERT_TRUE(RunUntil([] { return Shows("Continue"); }, 11));
    }
    void Win() {
        FindOpponent();
        Race().OnlineRaceStart();
        RunToStage(RaceStages::Race);
        // These two seconds become the winning time that the leaderboard test later expects as the
        // best.
        Run(2);
        Race().InstantWin();
        Run(1);
    }
    std::optional<Document> BestTime() {
        // Needs a signed-in player, because the user is dereferenced. The result is empty when
        // that player has no entry.
        const std::string user = GoogleFirebaseAuth::instance->user->userId;
        return Await(Backend::Current().GetDocuments().Get({"leaderboard", "F", "entries"}, user));
    }
};

TEST_F(RankedRace, OpponentsAreFoundSoonerInTheEvening) {
    std::vector<int> quickHours;
    for (int i = 0; i < 24; ++i) {
        Open();
        const bool quick = Shows("Expected wait time 00:10s to 01:00m");
        if (quick) quickHours.push_back(std::stoi(WallClock::FormatLocal(WallClock::Now(), "%H")));
        // A quick search takes 3 to 6 s and a slow one 7 to 10 s, so the two ranges cannot be
        // confused.
        EXPECT_NEAR(Race().onlineLobby->searchTime, quick ? 4.5 : 8.5, 1.5);
        runtime->AdvanceWallClock(3600);
    }
    // The clock moves on one hour per pass and the first hour depends on when the test starts, so
    // the order is open. A permutation still rejects a missing, extra or repeated hour.
    EXPECT_TRUE(std::ranges::is_permutation(quickHours, std::array{0, 1, 17, 18, 19, 20, 21}));
}

TEST_F(RankedRace, GivesNoLaunchHint) {
    Data().launchNotShown = 0;
    FindOpponent();
    Race().OnlineRaceStart();
    RunToStage(RaceStages::Race);
    EXPECT_FALSE(Race().imageTutorial->GetBool("Open"));
    // The same setting brings the hint up in an ordinary race; here even the count stays
    // untouched.
    EXPECT_EQ(Data().launchNotShown, 0);
}

TEST_F(RankedRace, ALostFocusForfeitsOnlyOnceTheFeeIsPaid) {
    FindOpponent();
    runtime->SetFocus(false);
    Frames();
    EXPECT_FALSE(Race().IsLeaving() || Race().raceEnded) << "in the lobby";
    runtime->SetFocus(true);
    Race().OnlineRaceStart();
    // Agreeing does not charge at once: the fee is taken on the way to the burnout. Focus lost in
    // between must therefore cost nothing.
    runtime->SetFocus(false);
    Frames();
    EXPECT_FALSE(Race().raceEnded) << "before the fee is paid";
    runtime->SetFocus(true);
    RunToStage(RaceStages::BurnOut);
    EXPECT_EQ(Coins(), 5000 - Race().racingFee->Fee());
    runtime->SetFocus(false);
    Frames();
    EXPECT_TRUE(Race().raceEnded && !Race().raceWin) << "after it";
}

TEST_F(RankedRace, GivesUpForFreeWhenThePlayerDoesNotAgree) {
    FindOpponent();
    // WhyNotTouchable gives an empty reason for a button that can be pressed, so this passes when
    // the button is absent or blocked.
    EXPECT_FALSE(UiProbe::Find("feeAgree") && UiProbe::WhyNotTouchable(*UiProbe::Find("feeAgree")).empty());
    std::string counted;
    const auto countDown = [&] {
        const Node* label = UiProbe::Find("AgreeWithin");
        const std::string shown = label && label->ActiveInHierarchy() ? label->Get<Label>()->Text() : "";
        // The predicate runs many times per second, and a digit is added only when it differs from
        // the last one: with "98" collected, another "8" is skipped and "7" gives "987".
        if (!shown.empty() && !counted.ends_with(shown)) counted += shown;
        return Race().IsLeaving();
    };
    EXPECT_FALSE(RunUntil(countDown, 9.8f));
    EXPECT_EQ(counted, "9876543210");
    // 9.8 s plus 0.4 s puts the limit of ten seconds between the two checks.
    Run(0.4f);
    EXPECT_EQ(Race().sceneName, SceneNames::kGarage);
    Race().OnlineRaceStart();  // Too late.
    EXPECT_FALSE(Race().matchMakingClose);
    EXPECT_EQ(Coins(), 5000);
}

TEST_F(RankedRace, TheFeeDialogCannotBePaidFromUnderTheSearch) {
    Open();
    EXPECT_NE(UiProbe::WhyNotTouchable(*UiProbe::Find("feeAgree")), "");
    // The key must not reach the covered dialog either, or it would pay the fee during the search.
    Strike("return");
    Run(1);
    EXPECT_EQ(Coins(), 5000);
}

TEST_F(RankedRace, ChargesOneFeeHoweverOftenThePlayerAgrees) {
    FindOpponent();
    for (int i = 0; i < 3; ++i) Race().OnlineRaceStart();
    // A cancel after agreeing comes too late: the race goes on, and one fee of 258 leaves 4742.
    Race().CancelMatchMaking();
    Run(12);
    EXPECT_EQ(Coins(), 4742);
    EXPECT_FALSE(Race().IsLeaving() || Race().lobbyObject->ActiveSelf());
}

TEST_F(RankedRace, APlayerWhoCannotPayIsNotStuck) {
    Data().progress.SetCoins(10);
    FindOpponent();
    Race().OnlineRaceStart();
    EXPECT_TRUE(RunUntil([] { return Race().IsLeaving(); }, 16));
    EXPECT_EQ(Coins(), 10);
}

TEST_F(RankedRace, LosingTheNetworkCancelsBeforeAgreeingAndForfeitsAfter) {
    // The agreed pass comes first and leaves one loss and one fee behind. The second pass expects
    // the same totals, which shows that cancelling before agreeing adds neither.
    for (const bool agreed : {true, false}) {
        runtime->SetOnline(true);
        FindOpponent();
        if (agreed) Race().OnlineRaceStart();
        runtime->SetOnline(false);
        Run(agreed ? 20 : 0.1f);
        EXPECT_EQ(Race().IsLeaving(), !agreed);
        EXPECT_EQ(Shows("Poor Network Connection!!!"), agreed);
        EXPECT_EQ(Race().requarements->stage, RaceStages::Lobby);
        EXPECT_EQ(Data().progress.playerLosses, 1);
        EXPECT_EQ(Coins(), 4742);
    }
}

TEST_F(RankedRace, KeepsTheBestTimeAndReportsTheRankOfASignedInPlayer) {
    Data().progress.onlineScore = 700;
    const auto reports = [this] { return std::ranges::count(AnalyticsEvents(), "RookieWins"); };
    // Won without signing in, so nothing is reported; the same win is reported once after SignIn.
    Win();
    EXPECT_EQ(reports(), 0);

    SignIn();
    EXPECT_FALSE(BestTime());
    Win();
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(BestTime().value().fields["tagIndex"].Int(), 8);
    // A slower 9.0 leaves the 2.0 from the race in place, while a faster 1.5 replaces it.
    for (const auto& [time, best] : {std::pair{9.0f, 2.0f}, {1.5f, 1.5f}}) {
        Data().StartTask(LeaderboardWriter::SubmitTime("F", GoogleFirebaseAuth::instance->user->userId, "", time, 0));
        Run(0.5f);
        EXPECT_NEAR(BestTime().value().fields["time"].Float(), best, 0.1f);
    }
}

TEST_F(RankedRace, AnOpponentWhoDropsOutLosesButSetsNoTime) {
    SignIn();
    FindOpponent();
    Race().OnlineRaceStart();
    RunToStage(RaceStages::Race);
    Run(2);
    // Rules out the false start as the reason for the win, so the message has to be the one about
    // the connection.
    Race().opponentFalseStarted = false;
    Race().PlayerWinOnline();
    Run(1);
    EXPECT_TRUE(Race().raceWin && Shows("Opponent Poor Network Connection!!!"));
    EXPECT_FALSE(BestTime());
}

// The race kind that no menu offers: its matchmaking window always ends in a burnout, though an opponent may leave.
TEST_F(RankedRace, TheMatchmakingWindowHandsOverToTheBurnout) {
    Data().isMultiplayer = false;
    Data().raceType = RaceType::Multiplayer;
    for (int seed = 0; seed < 5; ++seed) {
        // Each seed gives the matchmaking another course, and a failure names the seed that
        // repeats it.
        Random::Seed(seed);
        Open();
        const Node& window = Race().fakeMultiPlayerLoby->GetNode();
        ASSERT_TRUE(window.ActiveSelf());
        ASSERT_TRUE(RunUntil([] { return Race().stage == RaceStages::BurnOut; }, 14)) << seed;
        EXPECT_TRUE(Race().clock);
        // The window outlasts the start of the burnout by about two seconds: still there at 1.9 s,
        // gone by 2.1 s.
        EXPECT_FALSE(RunUntil([&] { return !window.ActiveSelf(); }, 1.9f)) << seed;
        EXPECT_TRUE(RunUntil([&] { return !window.ActiveSelf(); }, 0.2f)) << seed;
    }
}

}  // namespace
}  // namespace zv
