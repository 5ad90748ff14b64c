// Plays the game from a script. `restart` quits as a player would and goes on in a new process; `restart killed` ends
// the process with SIGKILL instead, as the system does to a game swiped away, with no quitting and no last save;
// `restart on DEVICE` goes on as another device, in a data folder of its own that shares the first one's backend;
// `restart link LINK` starts the game with a link.
#include <sys/mman.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <span>

#include "Commands.h"
#include "app/Options.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/LinkInbox.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/time/Time.h"

namespace zv::play {
namespace {

// The world outside, which a restart leaves as it was.
struct Outside {
    double secondsPassed = 0;
    bool online = true;
};

bool RunLines(Session& session, std::span<const Line> lines) {
    std::size_t retryFrom = 0;
    int triesLeft = 0;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const Line& line = lines[at];
        try {
            Words words(line.words);
            if (words.Skip("retry")) {
                retryFrom = at;
                triesLeft = words.Int();
            } else if (!words.Skip("goal")) {
                RunCommand(session, words);
            } else if (!ReadCondition(words)()) {
                if (--triesLeft <= 0) throw std::runtime_error("no try reached it");
                at = retryFrom;
            } else {
                triesLeft = 0;
            }
        } catch (const std::exception& error) {
            fmt::print(stderr, "On screen: {}\n{}: {}\n    failed: {}\n", session.Tree(), line.place, line.text,
                       error.what());
            return false;
        }
    }
    return true;
}

bool RunOnce(const GameOptions& options, std::span<const Line> lines, Outside& outside, bool killedAfter = false) {
    bool passed = false;
    try {
        const DataFolderLock lock(options.runtime.dataFolder);
        LinkInbox links(options.runtime.dataFolder);
        Session session(options);
        session.links = &links;
        const WallClock::Instant origin = WallClock::Now();
        Runtime::Current().AdvanceWallClock(outside.secondsPassed);
        Runtime::Current().SetOnline(outside.online);
        passed = RunLines(session, lines);
        outside = {WallClock::SecondsSince(origin), Application::IsOnline()};
        if (passed && killedAfter) {
            std::fflush(nullptr);  // The script's own output; the game gets no say.
            ::kill(::getpid(), SIGKILL);
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    return passed && Log::TakeUnhandled().empty();
}

bool InChildProcess(const std::function<bool()>& run, bool killed = false) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) std::exit(run() ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) < 0)
        throw std::system_error(errno, std::generic_category(), "restart");
    if (killed && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
    if (WIFSIGNALED(status)) Log::Error("The game died of signal {}", WTERMSIG(status));
    return status == 0;
}

bool IsRestart(const Line& line) {
    const std::vector<std::string>& words = line.words;
    return (words.size() == 1 || (words.size() == 2 && words[1] == "killed") ||
            (words.size() == 3 && (words[1] == "on" || words[1] == "link"))) &&
           words[0] == "restart";
}

// The first device keeps the data folder it was given; each other device has one of its own inside it.
void MoveToDevice(GameOptions& options, const Path& firstFolder, const std::string& device) {
    if (options.backendFile.empty()) options.backendFile = firstFolder / "backend.sqlite";
    options.runtime.dataFolder = device == "first" ? firstFolder : firstFolder / "devices" / device;
    std::filesystem::create_directories(options.runtime.dataFolder);
}

bool RunScript(GameOptions options, std::span<const Line> lines) {
    void* shared = ::mmap(nullptr, sizeof(Outside), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::bad_alloc();
    Outside& outside = *new (shared) Outside;
    const Path firstFolder = options.runtime.dataFolder;

    while (true) {
        const auto restart = std::ranges::find_if(lines, IsRestart);
        if (restart == lines.end()) return RunOnce(options, lines, outside);
        const bool killed = restart->words.size() == 2;
        if (!InChildProcess([&] { return RunOnce(options, {lines.begin(), restart}, outside, killed); }, killed))
            return false;
        options.runtime.launchLink.clear();
        if (restart->words.size() == 3 && restart->words[1] == "on") MoveToDevice(options, firstFolder, restart->words[2]);
        if (restart->words.size() == 3 && restart->words[1] == "link") options.runtime.launchLink = restart->words[2];
        lines = {restart + 1, lines.end()};
    }
}

}  // namespace
}  // namespace zv::play

int main(int argc, char** argv) {
    using namespace zv;
    GameOptions options;
    std::string script;
    bool verbose = false;
    CLI::App command("Plays Zorvane from a script, with no display; docs/play.md lists the commands.", "zorvane-play");
    AddGameOptions(command, options);
    command.add_option("script", script, "The script, or - for the standard input")->required();
    command.add_option("--seed", options.runtime.seed, "Of the game's and the monkey's random numbers");
    command.add_flag("--verbose", verbose, "Show the game's whole log");
    command.add_option("--platform", options.runtime.platform, "The system that the game believes it runs on")
        ->check(CLI::IsMember({"desktop", "android", "ios"}));
    CLI11_PARSE(command, argc, argv);

    try {
        const TemporaryFolder scratch;
        if (options.runtime.dataFolder.empty()) options.runtime.dataFolder = scratch.path;
        if (!verbose) Log::SetConsoleLevel(Log::Level::Warning);
        AddAssetFolder(FixturesFolder());
        return play::RunScript(options, play::ReadScript(script)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
