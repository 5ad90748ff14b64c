/*
 * Plays the part of a remote server: work is queued for one thread, and each answer waits in a
 * list until it is both finished and due. The main thread empties that list through
 * DeliverAnswers. The SQLite connection is opened by the first work that needs it and stays on the
 * server's thread.
 */
#include "services/backend/local/LocalServer.h"

#include <algorithm>
#include <cctype>

#include "engine/Runtime.h"
#include "engine/base/Text.h"
#include "engine/time/Time.h"

namespace zv {
namespace {

// These run at each opening and leave existing tables as they are, so a column added here does not
// reach a file that already has the table.
constexpr const char* kTables[]{
    "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, login TEXT UNIQUE NOT NULL, email TEXT NOT NULL,"
    " name TEXT NOT NULL, password_hash TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS tree (path TEXT PRIMARY KEY, json TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS documents (collection TEXT, id TEXT, json TEXT NOT NULL, PRIMARY KEY (collection, id))",
    "CREATE TABLE IF NOT EXISTS remote_config (key TEXT PRIMARY KEY, json TEXT NOT NULL)",
};

constexpr std::size_t kLongestKey = 256, kDeepestPath = 32;

// Forbidding '/' keeps joined paths unambiguous. The letter is taken as unsigned char because
// iscntrl is undefined for negative values.
bool IsKey(const std::string& key) {
    return !key.empty() && key.size() <= kLongestKey && Trim(key) == key && key.find_first_of(".$#[]/") == std::string::npos &&
           std::ranges::none_of(key, [](unsigned char letter) { return std::iscntrl(letter) != 0; });
}

}  // namespace

std::string JoinPath(const Database::Path& path) {
    if (path.empty() || path.size() > kDeepestPath || !std::ranges::all_of(path, IsKey)) {
        throw std::invalid_argument("not a valid database path");
    }
    return fmt::format("{}", fmt::join(path, "/"));
}

Future<> LocalServer::Open() {
    // Skips the Refusal check but still goes through Answer, so the simulated delay applies.
    return Answer(queue.Run([this] { Connection(); }), [](const Future<>&) {});
}

void LocalServer::DeliverAnswers() {
    // Answers to the requests that a delivery makes wait for a later frame.
    for (std::size_t left = answers.size(); left > 0; --left) {
        // Stopping at the first answer that is not ready keeps the order: if the delay drops from
        // 2 s to 0, a later request still waits for the earlier one.
        if (answers.front().dueAt > Time::RealNow() || !answers.front().isReady()) return;
        const std::function<void()> deliver = std::move(answers.front().deliver);
        // Removed before the call, so the callback can add requests to a list that no longer holds
        // its own entry.
        answers.pop_front();
        deliver();
    }
}

// Evaluated on the calling thread when a request is made; the text is a literal, so its pointer
// can go to the server's thread.
const char* LocalServer::Refusal() const {
    if (!Application::IsOnline()) return "there is no network";
    return conditions.failing ? "the server is not answering" : nullptr;
}

float LocalServer::DueTime() const {
    return Time::RealNow() + conditions.delaySeconds;
}

Sql& LocalServer::Connection() {
    if (!connection) {
        auto opened = std::make_unique<Sql>(file, &giveUpAt);
        opened->Transact([&] {
            for (const char* table : kTables) opened->Run(table);
        });
        // Kept only once all tables exist. If opening fails, `connection` stays null and the next
        // request tries again from the start.
        connection = std::move(opened);
    }
    return *connection;
}

}  // namespace zv
