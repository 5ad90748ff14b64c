// One player's best time in one class of car, as the best-time board stores it.
#pragma once

#include <optional>
#include <string>

namespace zv {

class Json;
struct Document;

struct LeaderboardEntry {
    std::string id;  // The document's: the account that the record belongs to, whatever its fields say.
    std::string userId, nickname;
    float time = 0;  // Seconds.
    std::string carClass;
    std::string createdTime;
    int tagIndex = 0;  // The player's rank badge.
    bool hasTagIndex = false;

    // The record's fields, with `createdTime` now.
    static Json NewRecord(const std::string& userId, const std::string& nickname, float time, const std::string& carClass,
                          int tagIndex);
    // Another player's record, or nothing (logged) when a field has the wrong type or is out of range.
    static std::optional<LeaderboardEntry> From(const Document& document);
};

// "12.300": seconds with three decimals.
std::string FormatLeaderboardTime(float seconds);

}  // namespace zv
