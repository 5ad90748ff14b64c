/*
 * Queries the best-time records of a car class, ordered by time, and works out ranks by counting
 * the faster ones. The reads for paging are const and return a page; Accept then moves the cursor,
 * which is the last document together with the class it belongs to. A caller that drops a late
 * page therefore leaves the paging as it was. The static lookups do not touch that state and can
 * run beside it.
 */
#include "online/leaderboard/LeaderboardReader.h"

#include <climits>

#include "core/state/GameData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "services/backend/Backend.h"

namespace zv {
namespace {

constexpr int kLowestPatchedTag = 0, kHighestPatchedTag = 5;

Database::Path Entries(const std::string& carClass) {
    return {"leaderboard", carClass, "entries"};
}

Documents& Store() {
    return Backend::Current().GetDocuments();
}

// Older records have no badge: this one gets a random one, which shows the next time the class is read.
Task AddTagIndexToDocument(Database::Path collection, std::string id) {
    try {
        Json patch;
        // The patch holds this one field and is merged, so the player's name and time are left
        // alone.
        patch.Set("tagIndex", Random::Between(kLowestPatchedTag, kHighestPatchedTag));
        const auto writing = Store().Merge(std::move(collection), std::move(id), std::move(patch));
        co_await writing;
    } catch (const std::exception& error) {
        Log::Warn("Failed to patch tagIndex: {}", error.what());
    }
}

// Records that do not convert are left out; the rest keep their order.
std::vector<LeaderboardEntry> Convert(const std::string& carClass, const std::vector<Document>& documents) {
    std::vector<LeaderboardEntry> entries;
    for (const Document& document : documents) {
        std::optional<LeaderboardEntry> entry = LeaderboardEntry::From(document);
        if (!entry) continue;
        if (!entry->hasTagIndex && GameData::gameData) {
            // The write is not awaited, so the page is not held up, and this reading still shows
            // the default badge 0. The task runs on the game data object because the reader is not
            // a component and cannot start one.
            GameData::gameData->StartTask(AddTagIndexToDocument(Entries(carClass), document.id));
        }
        entries.push_back(std::move(*entry));
    }
    return entries;
}

template <class T>
Wait AllReady(const std::vector<Future<T>>& answers) {
    // The futures are captured by copy, so the condition does not depend on the caller's vector.
    return Until([answers] { return std::ranges::all_of(answers, &Future<T>::IsReady); });
}

}  // namespace

Async<LeaderboardPage> LeaderboardReader::ReadPage(std::string carClass, std::optional<Document> after, int count) const {
    const auto reading = Store().Query({.collection = Entries(carClass), .orderBy = "time", .startAfter = after, .limit = count});
    const std::vector<Document> documents = co_await reading;
    LeaderboardPage page{.carClass = carClass};
    if (documents.empty()) co_return page;
    // Taken from the documents and not from the converted entries: if the last record is
    // unreadable, the next page still starts after it and does not read it again.
    page.last = documents.back();
    page.entries = Convert(carClass, documents);
    co_return page;
}

Async<LeaderboardPage> LeaderboardReader::GetCarClassBatch(std::string carClass, int count) const {
    // The cursor counts for its own class alone. After a page of "F", asking for "E" starts at the
    // top, while asking for "F" again continues. A caller that wants the first page of the same
    // class has to call ResetPagination before.
    std::optional<Document> after = lastCarClass == carClass ? lastSnapshot : std::nullopt;
    return ReadPage(std::move(carClass), std::move(after), count);
}

Async<LeaderboardPage> LeaderboardReader::LoadMore() const {
    if (!lastSnapshot) co_return LeaderboardPage{.carClass = currentClass};
    co_return co_await ReadPage(currentClass, lastSnapshot, kPageSize);
}

void LeaderboardReader::Accept(const LeaderboardPage& page) {
    currentClass = page.carClass;
    // A cursor of the class before would point into another collection, so it is dropped even when
    // the new page is empty.
    if (lastCarClass != page.carClass) {
        lastCarClass = page.carClass;
        lastSnapshot.reset();
    }
    // A page without documents has no last one, and the cursor of the same class then stays at the
    // end already reached.
    if (page.last) lastSnapshot = page.last;
}

void LeaderboardReader::ResetPagination() {
    lastSnapshot.reset();
    lastCarClass.reset();
}

Async<std::optional<LeaderboardEntry>> LeaderboardReader::GetPlayerEntry(std::string carClass, std::string userId) {
    if (carClass.empty() || userId.empty()) {
        Log::Warn("GetPlayerEntry called with empty carClass or userId.");
        co_return std::nullopt;
    }
    try {
        // Records are stored under the account id, so one direct read finds the player without a
        // query.
        const auto reading = Store().Get(Entries(carClass), userId);
        const std::optional<Document> document = co_await reading;
        if (!document) co_return std::nullopt;
        co_return LeaderboardEntry::From(*document);
    } catch (const std::exception& error) {
        Log::Warn("GetPlayerEntry error: {}", error.what());
        co_return std::nullopt;
    }
}

Async<int> LeaderboardReader::GetPlayerRank(std::string carClass, float time) {
    // The stored number, as a float widens in JSON: the float as a double would be above it and count the player.
    const auto counting = Store().Count({.collection = Entries(carClass), .orderBy = "time", .below = Json(time).Double()});
    // With three faster records the player is fourth; with none, first.
    co_return co_await counting + 1;
}

Async<std::string> LeaderboardReader::GetBestRankedClassForUser(std::string userId, std::vector<std::string> classes) {
    co_return (co_await FindBestClass(std::move(userId), std::move(classes))).carClass;
}

Async<LeaderboardReader::BestClass> LeaderboardReader::FindBestClass(std::string userId, std::vector<std::string> classes) {
    BestClass best;
    if (userId.empty()) co_return best;
    // Every class's record is asked for at once, and then every rank, so the wait is two answers long, not sixteen.
    std::vector<Future<std::optional<Document>>> records;
    // The requests go out in the order of `classes`, so `records[i]` answers for `classes[i]`
    // below.
    for (const std::string& carClass : classes) records.push_back(Store().Get(Entries(carClass), userId));
    struct Ranking {
        // Classes without a record get no ranking, so the position in `ranks` does not tell the
        // class and the index has to be kept.
        std::size_t index;
        LeaderboardEntry entry;
        Future<int> counting;
    };
    std::vector<Ranking> ranks;
    co_await AllReady(records);
    for (std::size_t i = 0; i < classes.size(); ++i) {
        // The answer is ready, as AllReady has waited for the whole list.
        const std::optional<Document> document = records[i].Get();
        std::optional<LeaderboardEntry> entry = document ? LeaderboardEntry::From(*document) : std::nullopt;
        if (!entry) continue;
        Future<int> counting = Store().Count({.collection = Entries(classes[i]), .orderBy = "time", .below = Json(entry->time).Double()});
        ranks.push_back({i, std::move(*entry), std::move(counting)});
    }
    std::vector<Future<int>> counts;
    for (const Ranking& ranking : ranks) counts.push_back(ranking.counting);
    co_await AllReady(counts);
    int bestRank = INT_MAX;
    for (const Ranking& ranking : ranks) {
        const int rank = ranking.counting.Get() + 1;
        // Strictly less, so the earlier class wins a tie: rank 4 in "E" and again in "C" gives
        // "E". With no ranking at all, `best` keeps its defaults, class "F" and no entry.
        if (rank < bestRank) {
            best = {classes[ranking.index], ranking.entry, rank};
            bestRank = rank;
        }
    }
    co_return best;
}

bool LeaderboardReader::IsPlayerInTop(const std::vector<LeaderboardEntry>& entries, const std::string& userId) {
    // Compares the document's id, not the `userId` field, which is whatever the record says.
    return std::ranges::any_of(entries, [&](const LeaderboardEntry& entry) { return entry.id == userId; });
}

}  // namespace zv
