// How long the best-time board takes to show its rows and the player's own place, on a backend that answers late,
// against one query of that backend: the reads of the start go out together, so it is a few answers long, not sixteen.
#include "Bench.h"
#include "core/account/GoogleFirebaseAuth.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/ui/UiProbe.h"
#include "online/leaderboard/LeaderBoardPlaceHolder.h"
#include "online/leaderboard/LeaderboardEntry.h"
#include "online/leaderboard/LeaderboardReader.h"
#include "play/Commands.h"
#include "services/backend/Backend.h"

namespace zv::bench {
namespace {

constexpr float kLongestWait = 20;  // Virtual seconds.
constexpr int kOthersPerClass = 12;

void MeasureBoardOpening() {
    TemporaryFolder data;
    play::Session session{{.runtime = {.dataFolder = data.path}}};
    const auto run = [&](std::string_view lines) {
        for (const std::string& line : Split(lines, ";")) {
            play::Words words(Split(std::string(Trim(line)), " "));
            play::RunCommand(session, words);
        }
    };
    run("given player; given level 3; open Menu; until touchable Race");
    const Future<bool> signedIn = GoogleFirebaseAuth::instance->GoogleSignInClick();
    session.Tap("Profiles/Kai");
    if (!session.Until([&] { return signedIn.IsReady(); }, kLongestWait)) throw std::runtime_error("no sign-in");
    const std::string me = GoogleFirebaseAuth::instance->user->userId;

    // A record of the player's in every class, behind others.
    std::vector<Future<>> writes;
    Documents& documents = Backend::Current().GetDocuments();
    for (const std::string& carClass : kLeaderboardClasses) {
        for (int i = 0; i <= kOthersPerClass; ++i) {
            const std::string id = i == kOthersPerClass ? me : fmt::format("{}-{}", carClass, i);
            writes.push_back(documents.Merge({"leaderboard", carClass, "entries"}, id,
                                             LeaderboardEntry::NewRecord(id, id, 10 + 0.1f * float(i), carClass, 1)));
        }
    }
    if (!session.Until([&] { return std::ranges::all_of(writes, &Future<>::IsReady); }, kLongestWait)) {
        throw std::runtime_error("the records were not written");
    }
    run("backend slow 0.2; tap Race; tap OnlineMode; until touchable OpenBestTimes");

    const float opened = Time::RealNow();
    session.Tap("OpenBestTimes");
    // The ten fastest, the separator and the player's own row.
    const auto ownRowShown = [] {
        const Node* board = UiProbe::Find("BoardRows");
        return board && std::ranges::count_if(board->Children(), [](const Node* row) {
                            return row->Get<LeaderBoardPlaceHolder>() && row->ActiveInHierarchy();
                        }) == LeaderboardReader::kPageSize + 2;
    };
    if (!session.Until(ownRowShown, kLongestWait)) {
        throw std::runtime_error("the board showed no own row");
    }
    const float rows = Time::RealNow() - opened;

    const float asked = Time::RealNow();
    const Future<std::vector<Document>> query = documents.Query({.collection = {"leaderboard", "F", "entries"}, .orderBy = "time", .limit = 10});
    if (!session.Until([&] { return query.IsReady(); }, kLongestWait)) throw std::runtime_error("no answer");
    const float oneQuery = Time::RealNow() - asked;

    Report("board_rows_s", rows);
    Report("board_query_s", oneQuery);
}

const Benchmark kBoard{{"board_rows_s", "board_query_s"}, MeasureBoardOpening};

}  // namespace
}  // namespace zv::bench
