/*
 * SubmitTime sends the new time together with those that failed earlier, one after another. Write
 * reads the stored best first and skips a time that does not beat it. Failures return to unsent,
 * which is held in memory only.
 */
#include "online/LeaderboardWriter.h"

#include "engine/base/Log.h"
#include "online/leaderboard/LeaderboardEntry.h"
#include "services/backend/Backend.h"

namespace zv {
namespace {

struct Submission {
    std::string carClass, userId, nickname;
    float time = 0;
    int tagIndex = 0;
};

// Times that the backend did not take; each goes again with the next one of this run.
std::vector<Submission> unsent;

// False when the backend could not be asked.
Async<bool> Write(Submission submission) {
    // The user id names the document, so a player has one entry in each class.
    const Database::Path entries{"leaderboard", submission.carClass, "entries"};
    Documents& documents = Backend::Current().GetDocuments();
    try {
        const auto reading = documents.Get(entries, submission.userId);
        const std::optional<Document> best = co_await reading;
        // Lower is better, and a tie counts as done: 12.5 against a stored 12.5 is not written. An
        // entry without a time is filled in.
        if (best && best->fields.Has("time") && best->fields["time"].Float() <= submission.time) co_return true;

        const auto writing = documents.Merge(entries, submission.userId,
                                             LeaderboardEntry::NewRecord(submission.userId, submission.nickname,
                                                                         submission.time, submission.carClass,
                                                                         submission.tagIndex));
        co_await writing;
    } catch (const std::exception& error) {
        Log::Error("Error writing leaderboard data: {}", error.what());
        co_return false;
    }
    co_return true;
}

}  // namespace

Task LeaderboardWriter::SubmitTime(std::string carClass, std::string userId, std::string nickname, float newTime,
                                   int tagIndex) {
    if (userId.empty()) {
        Log::Error("Cannot submit leaderboard time: user not logged in.");
        co_return;
    }
    // Emptied before the first wait, so an overlapping SubmitTime does not send the same times
    // again.
    std::vector<Submission> due = std::exchange(unsent, {});
    due.push_back({std::move(carClass), std::move(userId), std::move(nickname), newTime, tagIndex});
    for (Submission& submission : due) {
        // Write works on its own copy, so the submission is still whole when it is moved back.
        if (!co_await Write(submission)) unsent.push_back(std::move(submission));
    }
}

}  // namespace zv
