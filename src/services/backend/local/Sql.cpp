/*
 * Wraps one SQLite connection so that each statement is prepared, bound, stepped to its end and
 * finalized in a single call, with errors turned into exceptions. Opening first sets the file's
 * permissions, then installs a busy handler that decides how long to wait for other processes.
 * Transact builds on Run to group statements.
 */
#include "services/backend/local/Sql.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace zv {
namespace {

constexpr std::chrono::milliseconds kBusyWait{5000}, kBusyPoll{5};  // Another copy of the game may be writing.

// Places count from 1. SQLITE_STATIC means SQLite keeps a pointer and not a copy, so the
// parameters must outlive the statement, as they do in Run.
int BindParameter(sqlite3_stmt* statement, int place, const Sql::Parameter& parameter) {
    if (const auto* text = std::get_if<std::string>(&parameter)) {
        return sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    if (const auto* real = std::get_if<double>(&parameter)) return sqlite3_bind_double(statement, place, *real);
    return sqlite3_bind_int64(statement, place, std::get<std::int64_t>(parameter));
}

Sql::Row ReadRow(sqlite3_stmt* statement) {
    Sql::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // Numbers come back as text too, and NULL becomes an empty string, so callers cannot tell
        // those two apart.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "");
    }
    return row;
}

// The file holds every account's password hash and cloud save. It is created readable by its owner alone, and so are
// the journals beside it, which take its permissions; an older file of the same owner is narrowed to that.
void MakeOwnerOnly(const std::filesystem::path& file) {
    constexpr mode_t kOwnerOnly = 0600;
    const int handle = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
    if (handle < 0) return;  // Opening it reports the reason.
    struct stat status {};
    // 077 picks the bits of group and others: 0644 gives 044 and is narrowed, 0600 gives 0 and is
    // left. Working on the handle makes sure the file checked is the file changed.
    if (::fstat(handle, &status) == 0 && status.st_uid == ::geteuid() && (status.st_mode & 077) != 0) {
        ::fchmod(handle, kOwnerOnly);
    }
    ::close(handle);
}

}  // namespace

Sql::Sql(const std::filesystem::path& file, const std::atomic<Clock::rep>* giveUpAt)
    : connection(nullptr, sqlite3_close), giveUpAt(giveUpAt) {
    // A bare file name has no parent path, so it is made absolute before its folder is created.
    const std::filesystem::path absolute = std::filesystem::absolute(file);
    std::filesystem::create_directories(absolute.parent_path());
    MakeOwnerOnly(absolute);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(absolute.c_str(), &opened);
    // Taken over before the check, because SQLite usually returns a handle even when opening
    // fails: it must be closed, and Check reads the message from it.
    connection.reset(opened);
    Check(status);
    // SQLite keeps this pointer, so the object must stay at one address while the connection is
    // open.
    sqlite3_busy_handler(opened, &Sql::KeepWaiting, this);
}

// SQLite calls this while the file is locked: 1 means try again, 0 makes the statement fail as
// busy, which Check then throws. Attempt 0 starts a new wait, so the 5 s count for each wait and
// not for the connection's lifetime.
int Sql::KeepWaiting(void* self, int attempt) {
    Sql& sql = *static_cast<Sql*>(self);
    const Clock::time_point now = Clock::now();
    if (attempt == 0) sql.waitBegan = now;
    Clock::time_point end = sql.waitBegan + kBusyWait;
    // Loaded afresh at each poll, so a deadline set by another thread also shortens a wait already
    // under way.
    if (sql.giveUpAt) end = std::min(end, Clock::time_point(Clock::duration(sql.giveUpAt->load())));
    if (now >= end) return 0;
    std::this_thread::sleep_for(kBusyPoll);
    return 1;
}

std::vector<Sql::Row> Sql::Run(const char* statement, const std::vector<Parameter>& parameters) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), statement, -1, &prepared, nullptr));
    // Finalizes the statement on every way out, including a throw from binding or stepping.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);
    int place = 0;
    for (const Parameter& parameter : parameters) Check(BindParameter(prepared, ++place, parameter));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
    // The loop ends on anything but a row. Only SQLITE_DONE is success here; after an error the
    // rows read so far are dropped with the throw.
    Check(status);
    return rows;
}

void Sql::Transact(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock at once, so what `work` reads cannot be changed by others
    // before it writes. It stands outside the try because a failed BEGIN leaves nothing to roll
    // back. Calls cannot be nested: SQLite refuses a BEGIN inside a transaction.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Called directly with its result ignored, so that a failing rollback cannot hide the
        // exception being passed on.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Sql::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(connection.get()));
}

}  // namespace zv
