// Reads the best-time boards: a class's fastest players a page at a time, and where the signed-in player stands.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/time/Task.h"
#include "online/leaderboard/LeaderboardEntry.h"
#include "services/backend/Documents.h"

namespace zv {

// The car classes in the order that the board lists them.
inline const std::vector<std::string> kLeaderboardClasses{"F", "E", "D", "C", "B", "A", "S", "SS"};

// A page as it came back. Nothing of the paging changes until the screen accepts it, so a stale answer can be dropped.
struct LeaderboardPage {
    std::string carClass;
    std::vector<LeaderboardEntry> entries;
    std::optional<Document> last;  // The page's last document, from which the next page starts.
};

class LeaderboardReader {
public:
    static constexpr int kPageSize = 10;

    // The next `count` records of the class: the first ones unless this class has been paged already.
    Async<LeaderboardPage> GetCarClassBatch(std::string carClass, int count) const;
    // The ten after the last page of `currentClass`; an empty page when nothing has been read.
    Async<LeaderboardPage> LoadMore() const;
    // Makes the page the one that the next starts after. An empty page changes nothing.
    void Accept(const LeaderboardPage& page);
    void ResetPagination();

    // Nothing when the player has no record, or when it cannot be read (which is logged).
    static Async<std::optional<LeaderboardEntry>> GetPlayerEntry(std::string carClass, std::string userId);
    // One more than the number of faster times; equal times share the better rank.
    static Async<int> GetPlayerRank(std::string carClass, float time);
    // The class in which the player ranks best, the earlier of the list on a tie; "F" for someone with no record.
    static Async<std::string> GetBestRankedClassForUser(std::string userId, std::vector<std::string> classes);
    // The same, with the record and rank found there, which the board's first own row can show without asking again.
    struct BestClass {
        std::string carClass = "F";
        std::optional<LeaderboardEntry> entry;
        int rank = 0;
    };
    static Async<BestClass> FindBestClass(std::string userId, std::vector<std::string> classes);
    static bool IsPlayerInTop(const std::vector<LeaderboardEntry>& entries, const std::string& userId);

    std::string currentClass = "F";

private:
    Async<LeaderboardPage> ReadPage(std::string carClass, std::optional<Document> after, int count) const;

    std::optional<Document> lastSnapshot;
    std::optional<std::string> lastCarClass;
};

}  // namespace zv
