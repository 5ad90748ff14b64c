/*
 * The race rules are plain functions, so they are tested with tables of values and need no scene
 * or engine. The values sit on the limits, where ties, caps and cut decimals decide the result.
 */
#include "race/RaceRules.h"

#include <gtest/gtest.h>

namespace zv::RaceRules {
namespace {

TEST(RaceRules, DecidesTheWinner) {
    const struct {
        const char* what;
        Finish finish;
        bool wins;
    } cases[] = {
        {"first over the line", {.playerTime = 12, .playerLead = 9}, true},
        {"second", {.opponentReached = true, .playerTime = 12, .opponentTime = 11}, false},
        {"dead heat", {.opponentReached = true, .playerTime = 12, .opponentTime = 12, .playerLead = -1}, true},
        {"same frame, behind", {.opponentReached = true, .playerTime = 12, .opponentTime = 12, .playerLead = -2}, false},
        {"false start", {.opponentReached = true, .playerLead = 30, .falseStart = true}, false},
        {"forfeit on the grid", {.opponentReached = true, .forfeited = true}, false},
        {"second to a jumper", {.opponentReached = true, .playerTime = 12, .opponentFalseStart = true}, true},
        {"both jumped", {.opponentReached = true, .falseStart = true, .opponentFalseStart = true}, false},
        {"forfeit to a jumper", {.opponentReached = true, .forfeited = true, .opponentFalseStart = true}, false},
    };
    for (const auto& [what, finish, wins] : cases) EXPECT_EQ(PlayerWins(finish), wins) << what;
}

TEST(RaceRules, ProjectsAFiniteTimeForAnyOpponent) {
    // Adds the time for the remaining distance: 12 + 50 / 100 = 12.5. A distance below zero adds
    // nothing.
    EXPECT_FLOAT_EQ(ProjectedTime(12, 50, 100), 12.5f);
    EXPECT_FLOAT_EQ(ProjectedTime(12, -3, 100), 12);
    // Speeds near or below zero would give an endless or negative time, so the addition stops at
    // 60 seconds.
    for (const float speed : {0.0f, -5.0f, 1e-9f}) EXPECT_FLOAT_EQ(ProjectedTime(12, 800, speed), 72);
}

TEST(RaceRules, HelpsAnOpponentWhoIsFarBehindAndDrainsTheFollowersLife) {
    // Help starts at a lead of 50 and grows over the next 50: 75 gives 25 / 50 = 0.5, and 120 is
    // capped at 1.
    for (const auto& [lead, help] : {std::pair{-200.0f, 0.0f}, {40, 0}, {75, 0.5f}, {120, 1}}) {
        EXPECT_FLOAT_EQ(KeepUpFactor(lead, 50, 50), help) << lead;
    }
    // A zero here must give no help, however large the lead.
    EXPECT_EQ(KeepUpFactor(120, 50, 0), 0);
    for (const auto& [gap, loss] : {std::pair{0.0f, 0.025f}, {150, 0.0625f}, {900, 0.1f}}) {
        EXPECT_FLOAT_EQ(TougeLifeLoss(gap), loss) << gap;
    }
}

TEST(RaceRules, ScoresOnlineRacesByTheMarginAtEveryRank) {
    EXPECT_EQ(RankPointsWon(true, 0, 0), 5);
    EXPECT_EQ(RankPointsWon(true, 150, 0), 10);
    EXPECT_EQ(RankPointsWon(false, 0, 12), 10);
    EXPECT_EQ(RankPointsWon(false, 500, 39), 5);
    EXPECT_EQ(RankPointsLost(true, 0, 0, 0), 2);
    EXPECT_EQ(RankPointsLost(true, 6, 150, 0), 9);
    EXPECT_EQ(RankPointsLost(true, 13, 150, 0), 5);
    EXPECT_EQ(RankPointsLost(false, 1, 0, 25), 4);
    // A rank of -1 is treated like rank 0.
    for (const auto& [rank, chance] : {std::pair{-1, 15}, {0, 15}, {4, 7}, {13, 5}}) {
        EXPECT_EQ(OpponentFalseStartChance(rank), chance) << rank;
    }
}

TEST(RaceRules, CutsFiguresInsteadOfRounding) {
    // The fraction is dropped before doubling: 245 * 2 = 490, where doubling first would give 491.
    EXPECT_EQ(PerformancePoints(245.7f), 490);
    EXPECT_EQ(TimeText(13.279f), "13.27 s");
    // 160 km/h is 99.4 mph, shown as a whole number, while km/h keeps two decimals.
    EXPECT_EQ(SpeedText(160, false), "99 MPH");
    EXPECT_EQ(SpeedText(160.129f, true), "160.12 KMPH");
}

}  // namespace
}  // namespace zv::RaceRules
