// The commands that set up other players' records, steer the local backend's network and hand the game links.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "StateCommands.h"
#include "engine/base/Json.h"
#include "engine/storage/Files.h"
#include "engine/time/Future.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiProbe.h"
#include "online/leaderboard/LeaderBoardPlaceHolder.h"
#include "services/backend/Backend.h"
#include "services/backend/local/LocalBackend.h"

namespace zv::play {
namespace {

constexpr float kLongestSetUp = 10;  // Seconds.
constexpr auto kLongestHandOver = std::chrono::seconds(10);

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

// Every file and folder under the data folder, with its size and time of change.
std::map<Path, std::string> Listing(const Path& folder) {
    std::map<Path, std::string> listing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto status = entry.symlink_status();
        const bool regular = std::filesystem::is_regular_file(status);
        listing[std::filesystem::relative(entry.path(), folder)] = fmt::format(
            "{} {} {}", int(status.type()), regular ? entry.file_size() : 0,
            entry.last_write_time().time_since_epoch().count());
    }
    return listing;
}

// second copy LINK: the player starts the game once more with a link while this copy runs on the data folder. That
// process hands the link over and ends at once, with success, writing nothing there.
const Command secondCopy("second", [](Session& session, Words& words) {
    if (!words.Skip("copy")) throw std::runtime_error("second is 'second copy LINK'");
    const std::string link = words.Text();
    const Path folder = Application::DataFolder();
    WorkQueue::DrainAll();  // This copy's writes under way, which would count as the other's.
    const std::map<Path, std::string> before = Listing(folder);

    const std::string game = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zorvane").string();
    const std::string folderText = folder.string();
    std::vector<char*> arguments{const_cast<char*>(game.c_str()), const_cast<char*>("--data-dir"),
                                 const_cast<char*>(folderText.c_str()), const_cast<char*>(link.c_str()), nullptr};
    pid_t copy = 0;
    if (const int failed = ::posix_spawn(&copy, game.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        throw std::system_error(failed, std::generic_category(), game);
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + kLongestHandOver;
    while (::waitpid(copy, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(copy, SIGKILL);
            ::waitpid(copy, &status, 0);
            throw std::runtime_error("the second copy still ran after its link was due");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("the second copy ended with status {}", status));
    }
    const std::map<Path, std::string> after = Listing(folder);
    for (const auto& [file, what] : after) {
        const auto was = before.find(file);
        if (was == before.end() || was->second != what) throw std::runtime_error("the second copy wrote " + file.string());
    }
    for (const auto& [file, what] : before) {
        if (!after.contains(file)) throw std::runtime_error("the second copy removed " + file.string());
    }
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
