#include "online/LeaderboardWriter.h"

#include "engine/base/Log.h"
#include "online/leaderboard/LeaderboardEntry.h"
#include "services/backend/Backend.h"

namespace zv {

Task LeaderboardWriter::SubmitTime(std::string carClass, std::string userId, std::string nickname, float newTime,
                                   int tagIndex) {
    if (userId.empty()) {
        Log::Error("Cannot submit leaderboard time: user not logged in.");
        co_return;
    }
    const Database::Path entries{"leaderboard", carClass, "entries"};
    Documents& documents = Backend::Current().GetDocuments();
    try {
        const auto reading = documents.Get(entries, userId);
        const std::optional<Document> best = co_await reading;
        if (best && best->fields.Has("time") && best->fields["time"].Float() <= newTime) co_return;

        const auto writing = documents.Merge(entries, userId, LeaderboardEntry::NewRecord(userId, nickname, newTime, carClass, tagIndex));
        co_await writing;
    } catch (const std::exception& error) {
        Log::Error("Error writing leaderboard data: {}", error.what());
    }
}

}  // namespace zv
