/*
 * Converts best-time records between their stored fields and LeaderboardEntry, and formats their
 * times. Records are written by other players' games, so From checks the types and gives up on a
 * single bad record without failing the page that holds it.
 */
#include "online/leaderboard/LeaderboardEntry.h"

#include <fmt/format.h>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "services/backend/Documents.h"

namespace zv {
namespace {

// Each throws when the field is there with another type; a missing field keeps the default.
void ReadText(const Json& fields, std::string_view key, std::string& out) {
    // String() throws on another type, which From catches.
    if (const Json* value = fields.Find(key)) out = value->String();
}

}  // namespace

Json LeaderboardEntry::NewRecord(const std::string& userId, const std::string& nickname, float time,
                                 const std::string& carClass, int tagIndex) {
    Json entry;
    entry.Set("userId", userId).Set("nickname", nickname).Set("time", time).Set("carClass", carClass);
    entry.Set("createdTime", WallClock::ToText(WallClock::Now())).Set("tagIndex", tagIndex);
    return entry;
}

std::optional<LeaderboardEntry> LeaderboardEntry::From(const Document& document) {
    // The id comes from the document and not from a field, so a record cannot claim another
    // account's place.
    LeaderboardEntry entry{.id = document.id};
    try {
        const Json& fields = document.fields;
        ReadText(fields, "userId", entry.userId);
        ReadText(fields, "nickname", entry.nickname);
        ReadText(fields, "carClass", entry.carClass);
        entry.time = fields["time"].Float();
        // Unlike the texts above, a creation time of another type is ignored and does not cost the
        // record its place.
        if (const Json* created = fields.Find("createdTime"); created && created->IsString()) entry.createdTime = created->String();
        if (const Json* tag = fields.Find("tagIndex")) {
            entry.tagIndex = tag->Int();
            // Tells a stored badge 0 from a missing one, which also reads as 0.
            entry.hasTagIndex = true;
        }
    } catch (const std::exception& error) {
        Log::Warn("Skipped the leaderboard record {}: {}", document.id, error.what());
        return std::nullopt;
    }
    return entry;
}

std::string FormatLeaderboardTime(float seconds) {
    // Minutes are not split off: 75.5 becomes "75.500".
    return fmt::format("{:.3f}", seconds);
}

}  // namespace zv
