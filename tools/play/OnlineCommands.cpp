// The commands that set up other players' records and steer the local backend's network.
#include "StateCommands.h"
#include "engine/base/Json.h"
#include "engine/storage/Files.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiProbe.h"
#include "online/leaderboard/LeaderBoardPlaceHolder.h"
#include "services/backend/Backend.h"
#include "services/backend/local/LocalBackend.h"

namespace zv::play {
namespace {

constexpr float kLongestSetUp = 10;  // Seconds.

LocalBackend& Server() {
    return dynamic_cast<LocalBackend&>(Backend::Current());
}

// Invented players' best times from a fixture, class by class, and their records on the older board.
// given leaderboard
const Command leaderboard("given:leaderboard", [](Session& session, Words&) {
    const Json players = Json::LoadAsset(AssetPath("leaderboard/players.json"));
    std::vector<Future<>> writes;
    for (const std::string& carClass : players.Keys()) {
        if (carClass == "realtime") {  // The older board's records.
            for (const std::string& id : players[carClass].Keys()) {
                writes.push_back(Backend::Current().GetDatabase().Write({"LeaderBoard", "Data", id}, players[carClass][id].Dump()));
            }
        }
        if (!players[carClass].IsArray()) continue;
        for (const Json& record : players[carClass]) {
            writes.push_back(Backend::Current().GetDocuments().Merge({"leaderboard", carClass, "entries"},
                                                                     record["id"].String(), record["fields"]));
        }
    }
    const auto allWritten = [&] { return std::ranges::all_of(writes, &Future<>::IsReady); };
    if (!session.Until(allWritten, kLongestSetUp) || std::ranges::any_of(writes, &Future<>::Failed)) {
        throw std::runtime_error("the invented players could not be written");
    }
});

// backend slow SECONDS|failing|ok
const Command backend("backend", [](Session&, Words& words) {
    const std::string how = words.Text();
    LocalBackend::Conditions conditions;
    if (how == "slow") {
        conditions.delaySeconds = words.Number();
    } else if (how == "failing") {
        conditions.failing = true;
    } else if (how != "ok") {
        throw std::runtime_error("backend is 'slow SECONDS', 'failing' or 'ok'");
    }
    Server().SetConditions(conditions);
});

// link TEXT: the system hands the running game a link.
const Command link("link", [](Session& session, Words& words) {
    Runtime::Current().ReceiveLink(words.Text());
    session.Frame();
});

// board N: the best-time board shows N rows, fastest first (a separator ends the list).
const Condition board("board", [](Words& words) {
    return [count = words.Int()] {
        const Node* rows = UiProbe::Find("BoardRows");
        if (!rows) return false;
        std::vector<float> times;
        for (const Node* row : rows->Children()) {
            if (!row->Get<LeaderBoardPlaceHolder>() || !row->ActiveInHierarchy()) continue;
            const std::string time = row->Require("Time").Get<Label>()->Text();
            if (time == "---") break;
            times.push_back(std::stof(time));
        }
        return std::ssize(times) == count && std::ranges::is_sorted(times);
    };
});

}  // namespace
}  // namespace zv::play
