/*
 * Tests the online leaderboard from the stored record to the row on the screen, against a local
 * backend that can be slowed down or made to fail. LeaderboardWriter stores a player's best time
 * per class, LeaderboardReader pages through a class and works out ranks, and LeaderboardUI turns
 * pages into rows. Records live under leaderboard, class, entries, with the player's id as the
 * key, so each player has one per class. Records have to be seeded before the board is opened,
 * since it starts reading then.
 */
#include <algorithm>

#include "core/account/GoogleFirebaseAuth.h"
#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/SceneLoader.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiProbe.h"
#include "online/LeaderboardWriter.h"
#include "online/leaderboard/LeaderBoardPlaceHolder.h"
#include "online/leaderboard/LeaderboardReader.h"
#include "online/leaderboard/LeaderboardUI.h"
#include "services/backend/Backend.h"
#include "services/backend/local/LocalBackend.h"
#include "support/GameTest.h"

namespace zv {
namespace {

class Leaderboard : public GameTest {
protected:
    Leaderboard() { Scenario::GivePlayer(); }

    static Documents& Store() { return Backend::Current().GetDocuments(); }
    // Valid only after SignIn, because it reads the signed-in user.
    static std::string Me() { return GoogleFirebaseAuth::instance->user->userId; }

    // Merge changes the given fields and leaves the others, so writing to an id again updates its
    // record instead of adding a second one.
    void Put(const std::string& carClass, const std::string& id, Json fields) {
        Await(Store().Merge({"leaderboard", carClass, "entries"}, id, std::move(fields)));
    }
    // Players "p01", "p02", ... with times 10.0, 10.1, ...
    void Seed(const std::string& carClass, int count, float first = 10) {
        // The times rise by 0.1, so a count of 12 runs from 10.0 to 11.1 and a player's number is
        // also the rank, as long as nobody else is in the class.
        for (int i = 1; i <= count; ++i) {
            Put(carClass, fmt::format("p{:02}", i),
                LeaderboardEntry::NewRecord(fmt::format("p{:02}", i), fmt::format("Player {}", i), first + 0.1f * float(i - 1), carClass, 1));
        }
    }
    void PutMine(const std::string& carClass, float time) { Put(carClass, Me(), LeaderboardEntry::NewRecord(Me(), "Me", time, carClass, 2)); }

    // The board is switched on last, after the menu has loaded and settled, so its first read
    // meets the records and server conditions set up by the test.
    LeaderboardUI& OpenBoard() {
        Scenes::LoadNow(SceneNames::kMenu);
        Frames();
        LoadingAndUnloading::instance->Load();
        Run(2.5f);
        Node& board = *UiProbe::Find("BestTimes");
        board.SetActive(true);
        Frames();
        return *board.GetInChildren<LeaderboardUI>();
    }
    // Each row as "rank name class time", and its colour's name.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (Node* node : UiProbe::Find("BoardRows")->Children()) {
            // Leaves out children that are not rows, and rows that are hidden at the moment.
            if (!node->Get<LeaderBoardPlaceHolder>() || !node->ActiveInHierarchy()) continue;
            std::string text;
            Color color;
            for (const char* part : {"Rank", "Name", "Class", "Time"}) {
                const Label& label = *node->Require(part).Get<Label>();
                // An empty label still adds its space, which is why the gap row reads "--- ------
                // ---" with two spaces where the class would be.
                text += (text.empty() ? "" : " ") + label.Text();
                color = label.GetColor();
            }
            // The colour is that of the last part, the time. Yellow marks the player's row inside
            // the list, green the one shown below it.
            if (color == LeaderBoardPlaceHolder::kOwnRowInList) text += " yellow";
            if (color == LeaderBoardPlaceHolder::kOwnRowBelow) text += " green";
            if (!node->Require("Badge").Get<Image>()->GetSprite()) text += " no-badge";
            rows.push_back(text);
        }
        return rows;
    }
};

TEST_F(Leaderboard, KeepsOnlyAFirstOrFasterTime) {
    SignIn();
    struct Case {
        float submitted;
        std::string nickname;
        int tag;
        float kept;
        std::string keptNickname;
    };
    // Each turn meets the record left by the one before: 12.5 is slower and 12.3 only equal, so
    // both leave "First" in place, and 11.9 replaces it.
    for (const Case& turn : {Case{12.3f, "First", 1, 12.3f, "First"}, {12.5f, "Slower", 2, 12.3f, "First"},
                             {12.3f, "Equal", 3, 12.3f, "First"}, {11.9f, "Faster", 4, 11.9f, "Faster"}}) {
        const Document before = Await(Store().Get({"leaderboard", "C", "entries"}, Me())).value_or(Document{});
        // Without a later clock a rewritten record could carry the same createdTime, and the
        // comparison below could not tell it from an untouched one.
        runtime->AdvanceWallClock(60);
        const TaskHandle submitting = Data().StartTask(LeaderboardWriter::SubmitTime("C", Me(), turn.nickname, turn.submitted, turn.tag));
        ASSERT_TRUE(RunUntil([&] { return !submitting.IsRunning(); }));
        const Json stored = Await(Store().Get({"leaderboard", "C", "entries"}, Me())).value().fields;
        EXPECT_EQ(stored["time"].Float(), turn.kept) << turn.nickname;
        EXPECT_EQ(stored["nickname"].String(), turn.keptNickname);
        // Each turn has its own nickname, so finding this turn's name in the record means that the
        // record was replaced. The badge and the creation time must then have changed together
        // with the time.
        const bool replaced = turn.keptNickname == turn.nickname;
        EXPECT_EQ(stored["tagIndex"].Int(), replaced ? turn.tag : before.fields["tagIndex"].Int());
        // Before the first turn there is no record, hence no creation time to compare with.
        if (before.fields.Has("createdTime")) {
            EXPECT_EQ(stored["createdTime"] == before.fields["createdTime"], !replaced);
        }
    }
}

TEST_F(Leaderboard, ATimeTheBackendMissedGoesWithTheNext) {
    SignIn();
    const auto submit = [this](float time) {
        const TaskHandle submitting = Data().StartTask(LeaderboardWriter::SubmitTime("D", Me(), "Me", time, 1));
        EXPECT_TRUE(RunUntil([&] { return !submitting.IsRunning(); }));
    };
    // The write is lost, as the empty read below confirms. The next submission is slower, yet 11.5
    // is what gets stored, so the missed time was kept and the faster of the two sent.
    Server().SetConditions({.failing = true});
    submit(11.5f);
    Server().SetConditions({});
    EXPECT_FALSE(Await(Store().Get({"leaderboard", "D", "entries"}, Me())));
    submit(13);
    EXPECT_EQ(Await(Store().Get({"leaderboard", "D", "entries"}, Me())).value().fields["time"].Float(), 11.5f);
}

// Another device's record with a field of the wrong type would stop the whole page; it is left out instead.
TEST_F(Leaderboard, SkipsMalformedRecordsAndPatchesMissingBadges) {
    Seed("F", 12);
    // The odd times place these records between the seeded ones, so that all three fall within the
    // first page.
    Json noBadge = LeaderboardEntry::NewRecord("old", "Old", 10.05f, "F", 0);
    noBadge.Erase("tagIndex");
    Put("F", "old", noBadge);
    Put("F", "bad-type", Json(LeaderboardEntry::NewRecord("x", "X", 10.15f, "F", 0)).Set("nickname", 7));
    // 2^40 is a whole number, but too large for a 32-bit int, so checking the field's type alone
    // would not catch it.
    Put("F", "bad-range", Json(LeaderboardEntry::NewRecord("y", "Y", 10.25f, "F", 0)).Set("tagIndex", std::int64_t{1} << 40));

    LeaderboardReader reader;
    LeaderboardPage page = Await(reader.GetCarClassBatch("F", 10));
    std::vector<std::string> ids;
    for (const LeaderboardEntry& entry : page.entries) ids.push_back(entry.id);
    // Ten records are read, p01 to p07 and the three odd ones, and two of them are dropped. The
    // page therefore has eight entries and is not filled up from the next.
    EXPECT_EQ(ids, (std::vector<std::string>{"p01", "old", "p02", "p03", "p04", "p05", "p06", "p07"}));
    EXPECT_EQ(page.entries[1].tagIndex, 0);
    // Accept tells the reader where the following page begins; LoadMore depends on it.
    reader.Accept(page);
    page = Await(reader.LoadMore());
    EXPECT_EQ(page.entries.front().id, "p08") << "paging goes on after the skipped records";
    reader.Accept(page);
    EXPECT_TRUE(Await(reader.LoadMore()).entries.empty());

    // The missing badge is written back in the background, so it needs time to arrive. The page
    // above already showed 0 for it; the stored one may be any from 0 to 5.
    Run(1);
    const int patched = Await(Store().Get({"leaderboard", "F", "entries"}, "old")).value().fields["tagIndex"].Int();
    EXPECT_TRUE(patched >= 0 && patched <= 5);
}

TEST_F(Leaderboard, RanksByFasterTimesAndPicksTheBestClass) {
    SignIn();
    PutMine("A", 12.3f);
    Put("A", "same", LeaderboardEntry::NewRecord("same", "Same", 12.3f, "A", 0));
    Put("A", "quicker", LeaderboardEntry::NewRecord("quicker", "Quicker", 12.29f, "A", 0));
    // Only the record with 12.29 is faster, and one faster record makes rank 2.
    EXPECT_EQ(Await(LeaderboardReader::GetPlayerRank("A", 12.3f)), 2) << "equal times share a rank; the player is not counted";
    // These twenty take 1.0 to 2.9, which puts the player 22nd in "A".
    Seed("A", 20, 1);  // Out of the way of the classes below.

    // Without a user there is nothing to rank, and the answer falls back to "F".
    EXPECT_EQ(Await(LeaderboardReader::GetBestRankedClassForUser("", kLeaderboardClasses)), "F");
    Seed("C", 2);
    PutMine("C", 20);  // 3rd
    Seed("E", 11);
    PutMine("E", 20);  // 12th
    EXPECT_EQ(Await(LeaderboardReader::GetBestRankedClassForUser(Me(), kLeaderboardClasses)), "C");
    Seed("E", 2);  // Now 3rd as well: the earlier class of the list wins.
    // Only the time is overwritten. Records p03 to p11 move behind the player's 20, which leaves
    // two faster ones and makes the player third, level with class "C".
    for (int i = 3; i <= 11; ++i) Await(Store().Merge({"leaderboard", "E", "entries"}, fmt::format("p{:02}", i), Json().Set("time", 30)));
    EXPECT_EQ(Await(LeaderboardReader::GetBestRankedClassForUser(Me(), kLeaderboardClasses)), "E");
}

TEST_F(Leaderboard, ShowsTheOwnRowBelowTheTopTenUntilAPageReachesIt) {
    SignIn();
    Seed("F", 14);
    PutMine("F", 12.3f);
    Seed("C", 1, 11);  // Not a record of the player's: the board opens on "F".
    LeaderboardUI& board = OpenBoard();
    // Twelve rows are the top ten, the gap row and the player's own.
    ASSERT_TRUE(RunUntil([] { return Rows().size() == 12; }));
    std::vector<std::string> rows = Rows();
    EXPECT_EQ(rows[0], "1 Player 1 F 10.000");
    EXPECT_EQ(rows[9], "10 Player 10 F 10.900");
    // The gap row stands for the ranks between 10 and 15 that are not shown.
    EXPECT_EQ(rows[10], "--- ------  --- no-badge");
    EXPECT_EQ(rows[11], "15 Me F 12.300 green");

    board.LoadMore();
    board.LoadMore();  // One page at a time.
    // Fourteen seeded players and the own row make fifteen. The gap row goes once the list reaches
    // the player, and the own row moves into the list and turns from green to yellow.
    ASSERT_TRUE(RunUntil([] { return Rows().size() == 15; }));
    // Leaves time for a second page, had the double call started one, to add rows.
    Run(1);
    rows = Rows();
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[14], "15 Me F 12.300 yellow");
    EXPECT_EQ(std::ranges::count_if(rows, [](const std::string& row) { return row.starts_with("---"); }), 0);
    board.LoadMore();
    Run(1);
    EXPECT_EQ(Rows().size(), 15u) << "the end of the class changes nothing";
}

TEST_F(Leaderboard, ALaterClassWinsOverSlowAnswersAndFailuresKeepTheRows) {
    SignIn();
    Seed("F", 12);
    PutMine("F", 20);
    Seed("E", 12, 15);
    PutMine("E", 30);
    // Answers take half a second but the choices below follow each other every 0.2 seconds, so
    // answers for classes already left arrive after a newer choice.
    Server().SetConditions({.delaySeconds = 0.5f});
    LeaderboardUI& board = OpenBoard();
    Dropdown& classes = *UiProbe::Find("BoardClass")->Get<Dropdown>();
    // Ends on option 1, class "E", which was also chosen earlier with "F" in between. Only rows of
    // the last choice may remain.
    for (int option : {3, 1, 0, 1}) {
        classes.SetValue(option);
        Run(0.2f);
    }
    Run(3);
    const std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(board.CurrentClass(), "E");
    // The gap row shows no class and is exempt.
    EXPECT_TRUE(std::ranges::all_of(rows, [](const std::string& row) { return row.starts_with("---") || row.find(" E ") != std::string::npos; }));
    // Twelve players with 15.0 to 16.1 are ahead of the player's 30, hence rank 13.
    EXPECT_EQ(rows.back(), "13 Me E 30.000 green");

    Server().SetConditions({.failing = true});
    // The read for "F" fails, so the rows of "E" have to stay, and the dropdown must follow them,
    // or it would name a class that is not shown.
    classes.SetValue(0);
    Run(2);
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(classes.GetValue(), 1) << "the choice goes back to the class of the rows";
    Server().SetConditions({});
    board.LoadMore();
    Run(2);
    EXPECT_EQ(Rows().back(), "13 Me E 30.000 yellow") << "and more of it can be read";
    // With the server back, the same choice works again, so the failure has not blocked the class.
    classes.SetValue(0);
    Run(2);
    EXPECT_EQ(Rows().back(), "13 Me F 20.000 green");
}

TEST_F(Leaderboard, OpensOnFWithoutAnOwnRowWhenSignedOut) {
    Seed("F", 3);
    Seed("C", 3);
    OpenBoard();
    // Three rows mean neither a gap row nor an own row. "C" holds records too, but with nobody
    // signed in there is no best class to open on.
    ASSERT_TRUE(RunUntil([] { return Rows().size() == 3; }));
    // Gives a late answer the chance to add a row that should not be there.
    Run(1);
    EXPECT_EQ(Rows().back(), "3 Player 3 F 10.200");
}

}  // namespace
}  // namespace zv
