// The engine log, and the errors that the frame loop treats specially. Safe on any thread.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zv {

// A broken or missing scene, prefab, image or data file. The message names file, line and field; it ends the program.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& message);
void SetConsoleLevel(Level lowest);
void AlsoToFile(const std::filesystem::path& file);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Keeps the lines of at least that level, from any thread, for `TakeKept`; an on-screen log polls them each frame.
// At most the newest thousand wait.
void KeepLines(Level lowest);
std::vector<std::string> TakeKept();

// Logs an exception that nobody handled. Tests and play scripts fail on these.
void Unhandled(std::exception_ptr error, const std::string& where);
std::vector<std::string> TakeUnhandled();
// Throws the first `AssetError` given to `Unhandled` since the last call.
void ThrowIfFatal();

}  // namespace Log

// Runs a callback; an exception is logged instead of passed on.
template <class F>
void Guarded(const char* where, F&& callback) {
    try {
        callback();
    } catch (...) {
        Log::Unhandled(std::current_exception(), where);
    }
}

}  // namespace zv
