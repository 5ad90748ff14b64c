// The local backend's stand-in for a network: requests run on one thread, and are answered in order in later frames.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/Files.h"
#include "engine/time/Future.h"
#include "services/backend/Accounts.h"
#include "services/backend/Database.h"
#include "services/backend/local/LocalBackend.h"
#include "services/backend/local/Sql.h"

namespace zv {

// The path as one text, "a/b/c". Throws when it is empty or has a key that is not allowed.
std::string JoinPath(const Database::Path& path);

class LocalServer {
public:
    explicit LocalServer(Path databaseFile) : file(std::move(databaseFile)) {}

    // Runs `work(sql)` on the server's thread. Once it has worked, `arrived(future)` runs on the main thread.
    template <class Work, class Arrived>
    auto Request(Work work, Arrived arrived) {
        auto done = queue.Run([this, refusal = Refusal(), work = std::move(work)] {
            if (refusal) throw std::runtime_error(refusal);
            return work(Connection());
        });
        return Answer(done, std::move(arrived));
    }
    template <class Work>
    auto Request(Work work) {
        return Request(std::move(work), [](const auto&) {});
    }
    Future<> Open();  // Works without a network.
    void DeliverAnswers();
    // From now on, no request waits for the file beyond that many seconds from now, all of them together.
    void FinishWithin(std::chrono::milliseconds time) { giveUpAt = (Sql::Clock::now() + time).time_since_epoch().count(); }

    std::optional<Account> signedIn;  // Main thread only.
    LocalBackend::Conditions conditions;
    WorkQueue& Thread() { return queue; }

private:
    struct PendingAnswer {
        float dueAt;  // Real seconds.
        std::function<bool()> isReady;
        std::function<void()> deliver;
    };

    template <class T, class Arrived>
    Future<T> Answer(Future<T> done, Arrived arrived) {
        Future<T> result;
        auto take = [done, arrived] {
            done.Get();  // Passes a failure on.
            arrived(done);
            return done.Get();
        };
        answers.push_back({DueTime(), [done] { return done.IsReady(); }, [result, take] { result.ResolveWith(take); }});
        return result;
    }
    const char* Refusal() const;  // Null when the request gets through.
    float DueTime() const;
    Sql& Connection();

    Path file;
    std::unique_ptr<Sql> connection;  // The server's thread only.
    std::atomic<Sql::Clock::rep> giveUpAt = Sql::Clock::time_point::max().time_since_epoch().count();
    std::deque<PendingAnswer> answers;
    WorkQueue queue;  // Last, so that it finishes before the rest goes.
};

}  // namespace zv
