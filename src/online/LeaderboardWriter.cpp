#include "online/LeaderboardWriter.h"

#include "engine/base/Log.h"
#include "engine/time/Time.h"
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

        Json entry;
        entry.Set("userId", userId).Set("nickname", nickname).Set("time", newTime).Set("carClass", carClass);
        entry.Set("createdTime", WallClock::ToText(WallClock::Now())).Set("tagIndex", tagIndex);
        const auto writing = documents.Merge(entries, userId, entry);
        co_await writing;
    } catch (const std::exception& error) {
        Log::Error("Error writing leaderboard data: {}", error.what());
    }
}

}  // namespace zv
