// The ladder of online ranks.
#pragma once

#include <array>
#include <limits>
#include <string_view>

namespace zv {

struct RankRange {
    int min, max;  // Scores from `min` up to, not including, `max`.
    std::string_view name;
};

inline constexpr std::array<RankRange, 14> kRankRanges{{
    {0, 25, "Iron"},
    {25, 50, "Iron+"},
    {50, 100, "Bronze"},
    {100, 150, "Bronze+"},
    {150, 250, "Silver"},
    {250, 350, "Silver+"},
    {350, 500, "Gold"},
    {500, 650, "Gold+"},
    {650, 800, "Rookie"},
    {800, 1000, "Rookie+"},
    {1000, 1200, "Pro"},
    {1200, 1400, "Pro+"},
    {1400, 1700, "Legend"},
    {1700, std::numeric_limits<int>::max(), "Legend+"},
}};

// The band that holds the score, or one without a place on the ladder.
constexpr RankRange RankOf(int score) {
    for (const RankRange& band : kRankRanges) {
        if (band.min <= score && score < band.max) return band;
    }
    return {0, 0, "Invalid Score"};
}

// The place on the ladder; -1 for a name that is no rank's.
constexpr int RankPosition(std::string_view name) {
    for (std::size_t i = 0; i < kRankRanges.size(); ++i) {
        if (kRankRanges[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace zv
