/*
 * Writes log lines through one spdlog logger and holds errors, and recent lines if asked to, until
 * someone takes them. The functions share a single State and lock its mutex around each use.
 * Unhandled logs an exception and remembers the first AssetError, which ThrowIfFatal later throws
 * again in its caller.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <deque>
#include <mutex>
#include <optional>

namespace zv::Log {
namespace {

constexpr std::size_t kLogFileBytes = 1 << 20;
constexpr std::size_t kMostUnhandledKept = 100;  // In the shipped game nobody takes them.
constexpr std::size_t kMostLinesKept = 1000;

struct State {
    std::mutex mutex;
    // The sinks used here are the _st kind, which do no locking of their own, so the logger may be
    // used only with the mutex held.
    spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<std::string> unhandled;
    std::exception_ptr fatal;
    std::optional<Level> keepFrom;
    std::deque<std::string> kept;

    State() { ApplyPattern(); }
    void ApplyPattern() { logger.set_pattern("%T.%e %^%l%$: %v"); }
};

State& TheLog() {
    static State state;
    return state;
}

spdlog::level::level_enum Translate(Level level) {
    return level == Level::Info ? spdlog::level::info : level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Write(Level level, const std::string& message) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().logger.log(Translate(level), message);
    TheLog().logger.flush();
    if (TheLog().keepFrom && level >= *TheLog().keepFrom) {
        TheLog().kept.push_back(message);
        if (TheLog().kept.size() > kMostLinesKept) TheLog().kept.pop_front();
    }
}

void KeepLines(Level lowest) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().keepFrom = lowest;
}

std::vector<std::string> TakeKept() {
    const std::scoped_lock lock(TheLog().mutex);
    std::vector<std::string> lines(TheLog().kept.begin(), TheLog().kept.end());
    TheLog().kept.clear();
    return lines;
}

void SetConsoleLevel(Level lowest) {
    const std::scoped_lock lock(TheLog().mutex);
    // The console sink is first because State creates it and AlsoToFile appends behind it. The
    // file's level is not changed.
    TheLog().logger.sinks().front()->set_level(Translate(lowest));
}

void AlsoToFile(const std::filesystem::path& file) {
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kLogFileBytes, 1);
        const std::scoped_lock lock(TheLog().mutex);
        TheLog().logger.sinks().push_back(std::move(sink));
        // A pattern reaches just the sinks present when it is set, so the new one needs it set
        // again.
        TheLog().ApplyPattern();
    } catch (const spdlog::spdlog_ex& error) {
        Warn("No log file: {}", error.what());
    }
}

void Unhandled(std::exception_ptr error, const std::string& where) {
    std::string what = "an unknown error";
    bool isFatal = false;
    try {
        // Throwing it again is the way to look inside an exception_ptr, which must not be null
        // here.
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        what = known.what();
        isFatal = dynamic_cast<const AssetError*>(&known) != nullptr;
    } catch (...) {
    }
    const std::string message = fmt::format("Exception in {}: {}", where, what);
    Write(Level::Error, message);

    // Locked only after Write, which takes the same mutex; a std::mutex cannot be locked twice by
    // one thread.
    const std::scoped_lock lock(TheLog().mutex);
    // A full list drops the new message, unlike the kept lines, which lose their oldest. A fatal
    // error is remembered either way.
    if (TheLog().unhandled.size() < kMostUnhandledKept) TheLog().unhandled.push_back(message);
    if (isFatal && !TheLog().fatal) TheLog().fatal = error;
}

std::vector<std::string> TakeUnhandled() {
    const std::scoped_lock lock(TheLog().mutex);
    return std::exchange(TheLog().unhandled, {});
}

void ThrowIfFatal() {
    const std::scoped_lock lock(TheLog().mutex);
    // The exchange clears the error before it is thrown, so it is raised once.
    if (TheLog().fatal) std::rethrow_exception(std::exchange(TheLog().fatal, nullptr));
}

}  // namespace zv::Log
