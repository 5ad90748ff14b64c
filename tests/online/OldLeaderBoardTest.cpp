/*
 * Checks the shared list of player ids and the record kept for each player, from registration to
 * the rows on the board. Registering adds an id to the list in one update and writes a record
 * under that id. The board shows players from their records, even when the test has written no
 * list. Loading, retrying and refreshing take game time, so the tests call Run between a change
 * and its check.
 */
#include <gmock/gmock.h>

#include "core/account/GoogleFirebaseAuth.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiProbe.h"
#include "online/leaderboard/LeaderBoardPlaceHolder.h"
#include "online/realtime/LeaderBoard.h"
#include "online/realtime/LeaderBoardLoader.h"
#include "services/backend/local/LocalBackend.h"
#include "support/GameTest.h"

namespace zv {
namespace {

const Database::Path kPlayers{"LeaderBoard", "AllPlayers", "Players"};

class OldLeaderBoard : public GameTest {
protected:
    OldLeaderBoard() { Scenario::GivePlayer(); }

    static Database& Tree() { return Backend::Current().GetDatabase(); }
    // A list that does not parse reads as empty, so an empty result does not prove that nothing is
    // stored.
    std::vector<std::string> StoredPlayers() {
        return LeaderBoardData::Players::Parse(Await(Tree().Read(kPlayers))).value_or(LeaderBoardData::Players{}).players;
    }
    // Writes only the record, not the list of ids, and sets only the first class's quarter mile.
    // The other times keep their defaults.
    void Put(const std::string& id, const std::string& name, float quarterMileInF) {
        LeaderBoardData::PlayerData record;
        record.name = name;
        record.userId = id;
        record.classes[0].quaterMile = quarterMileInF;
        Await(Tree().Write({"LeaderBoard", "Data", id}, record.ToJson()));
    }
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const Ref<LeaderBoardPlaceHolder>& row : LeaderBoard::instance->Rows()) {
            std::string text;
            for (const char* part : {"Rank", "Name", "Class", "Time"}) {
                text += (text.empty() ? "" : " ") + row->GetNode().Require(part).Get<Label>()->Text();
            }
            rows.push_back(text);
        }
        return rows;
    }
};

// Two copies of the game on one backend file register at the same moment: neither list loses the other's id.
TEST_F(OldLeaderBoard, RegistrationsAddToTheStoredListInOneStep) {
    LocalBackend other(dataFolder / "backend.sqlite");
    // The id is captured by value because the update can run after add has returned and its
    // parameter is gone.
    const auto add = [](Database& tree, std::string id) {
        return tree.Update(kPlayers, [id](const std::optional<std::string>& current) { return LeaderBoardData::WithPlayer(current, id); });
    };
    Await(Tree().Write(kPlayers, LeaderBoardData::Players{{"first"}}.ToJson()));
    // Both updates are started before either is waited for, so they can overlap.
    const Future<std::optional<std::string>> mine = add(Tree(), "mine"), theirs = add(other.GetDatabase(), "theirs");
    // The second backend is not the game's current one, so the condition hands over its results
    // itself.
    ASSERT_TRUE(RunUntil([&] {
        other.DeliverResults();
        return mine.IsReady() && theirs.IsReady();
    }));
    // Each copy's server thread takes its turn as it comes: either may add its id first.
    const std::vector<std::string> stored = StoredPlayers();
    EXPECT_THAT(stored, testing::UnorderedElementsAre("first", "mine", "theirs"));
    EXPECT_EQ(stored.front(), "first");

    // A bare array is valid JSON but not the form that Players writes, so the update must decline
    // and leave the text as it was.
    Await(Tree().Write(kPlayers, R"(["first"])"));
    EXPECT_FALSE(LeaderBoardData::Players::Parse(Await(add(Tree(), "again"))));
    EXPECT_EQ(Await(Tree().Read(kPlayers)), R"(["first"])") << "a list in another form is never written over";
}

TEST_F(OldLeaderBoard, RegistersFromLevelFiveWithNoTimes) {
    Data().progress.xp = 4;
    SignIn();
    Run(6);
    ASSERT_TRUE(LeaderBoardLoader::instance->finishedloadingplayers);
    EXPECT_TRUE(StoredPlayers().empty());

    Restart();
    Data().progress.xp = 5;
    Run(1);
    // The loader has now read an empty list. If registration wrote that copy back instead of
    // updating the stored one, "other" would be lost below.
    ASSERT_TRUE(LeaderBoardLoader::instance->finishedloadingplayers);
    // Another device registers after this one read the list: its id stays.
    Await(Tree().Write(kPlayers, LeaderBoardData::Players{{"other"}}.ToJson()));
    SignIn();
    Run(6);
    const std::string id = GoogleFirebaseAuth::instance->user->userId;
    EXPECT_EQ(StoredPlayers(), (std::vector<std::string>{"other", id}));
    const auto record = LeaderBoardData::PlayerData::Parse(Await(Tree().Read({"LeaderBoard", "Data", id})).value());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->name, Data().nickname);
    for (const auto& miles : record->classes) {
        EXPECT_EQ(miles.quaterMile, LeaderBoardData::kNoTime);
        EXPECT_EQ(miles.oneMile, LeaderBoardData::kNoTime);
    }

    // The race times that nothing sends yet: only a better one is kept, in its class and distance.
    for (const float seconds : {12.5f, 13.0f}) {
        // Index 3 is the class and 1 the half mile. The 12.5 is stored first, so the slower 13.0
        // that follows must change nothing.
        Data().StartTask(LeaderBoardLoader::LogRaceTime(id, 3, 1, seconds));
        Run(0.5f);
    }
    const auto timed = LeaderBoardData::PlayerData::Parse(Await(Tree().Read({"LeaderBoard", "Data", id})).value());
    EXPECT_EQ(timed->classes[3].halfMile, 12.5f);
    EXPECT_EQ(timed->classes[3].quaterMile, LeaderBoardData::kNoTime);
}

TEST_F(OldLeaderBoard, AFailedLoadIsTriedAgain) {
    Server().SetConditions({.failing = true});
    Run(6);
    EXPECT_FALSE(LeaderBoardLoader::instance->finishedloadingplayers);
    Server().SetConditions({});
    // No restart and no new request: the loader has to try again by itself within this time.
    Run(5.5f);
    EXPECT_TRUE(LeaderBoardLoader::instance->finishedloadingplayers);
}

TEST_F(OldLeaderBoard, ListsTimesInOrderAndShowsWhenOffline) {
    Put("b", "Bea", 12.5f);
    Put("a", "Ann", 11.25f);
    Put("c", "Cyd", 12.5f);
    Put("d", "Dee", LeaderBoardData::kNoTime);
    Await(Tree().Write({"LeaderBoard", "Data", "e"}, R"({"name": 5})"));  // Not a record: no row.
    Scenes::LoadNow("OldLeaderBoard");
    Frames();
    Run(6);
    Tap("OpenOldBoard");
    Run(1);
    // Equal times still get ranks of their own, 2 and 3. Dee has no time and so no row, yet her id
    // is in the list checked next.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1 Ann F class 11.25", "2 Bea F class 12.5", "3 Cyd F class 12.5"}));
    EXPECT_EQ(LeaderBoard::lbData->players, (std::vector<std::string>{"a", "b", "c", "d"}));

    // Entry 1 is another distance, for which no record holds a time, so the board must empty.
    UiProbe::Find("OldBoardDistance")->Get<Dropdown>()->SetValue(1);
    Run(1);
    EXPECT_TRUE(Rows().empty());
    runtime->SetOnline(false);
    Run(4.1f);
    EXPECT_TRUE(UiProbe::Find("OldBoardOffline")->ActiveSelf());
    // Closing has to work while the game is still offline.
    LeaderBoard::instance->Close();
    Run(1);
    EXPECT_FALSE(UiProbe::Find("OldLeaderBoard")->ActiveSelf());
}

}  // namespace
}  // namespace zv
