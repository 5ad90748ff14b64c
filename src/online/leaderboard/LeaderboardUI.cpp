/*
 * Runs the best-time board: it opens at the player's best class, loads pages as asked and draws
 * the rows, with the player's own row below when it is not in the list. Every load of a class
 * takes a number from `loads`, and an answer whose number is no longer current is dropped, so a
 * slow answer cannot overwrite a later choice. Drawn boards are numbered in the same way by
 * `boards`, for the own row that arrives after them. A page goes through Accept, then
 * `loadedEntries`, then Show, which also saves the reader as the state to return to after a failed
 * load.
 */
#include "online/leaderboard/LeaderboardUI.h"

#include "core/account/GoogleFirebaseAuth.h"
#include "engine/base/Log.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "online/leaderboard/LeaderBoardPlaceHolder.h"

namespace zv {
namespace {

constexpr char kSeparatorRank[] = "---";

std::string AccountId() {
    // The sign-in test comes before `instance` is used. An empty id means that no row is the
    // player's own.
    return GoogleFirebaseAuth::IsSignedIn() && GoogleFirebaseAuth::instance->user ? GoogleFirebaseAuth::instance->user->userId
                                                                                   : "";
}

}  // namespace

void LeaderboardDisplay::Bind(Binder& bind) {
    bind.Field("contentRoot", contentRoot);
    bind.Field("rowTemplate", rowTemplate);
}

LeaderBoardPlaceHolder& LeaderboardDisplay::NewRow() {
    const Ref<LeaderBoardPlaceHolder> made = rowTemplate->Instantiate(contentRoot.Get()).Get<LeaderBoardPlaceHolder>();
    activeRows.push_back(made);
    LeaderBoardPlaceHolder& row = *made;
    row.Enable();
    return row;
}

void LeaderboardDisplay::ClearBoard() {
    for (const Ref<LeaderBoardPlaceHolder>& row : activeRows) {
        // A row may have been destroyed along with its parent, so each Ref is tested.
        if (row) row->GetNode().DestroyNow();
    }
    activeRows.clear();
}

void LeaderboardDisplay::ShowTopList(const std::vector<LeaderboardEntry>& entries, const std::string& carClass,
                                     const std::string& userId) {
    ClearBoard();
    int rank = 0;
    for (const LeaderboardEntry& entry : entries) {
        LeaderBoardPlaceHolder& row = NewRow();
        // Ranks are counted from 1 down the list, so the caller has to pass all entries loaded so
        // far, not just the newest page.
        row.SetRank(++rank);
        row.SetValues(entry.nickname, carClass, FormatLeaderboardTime(entry.time));
        row.SetTagImage(entry.tagIndex);
        if (!userId.empty() && entry.id == userId) {
            const Color yellow = LeaderBoardPlaceHolder::kOwnRowInList;
            row.SetHighlightColor(yellow.r, yellow.g, yellow.b, yellow.a);
        }
    }
}

void LeaderboardDisplay::CreateSeparator() {
    LeaderBoardPlaceHolder& row = NewRow();
    row.SetRankText(kSeparatorRank);
    row.SetValues("------", "", kSeparatorRank);  // No badge: the row stands for no one.
}

// Appends below the rows already there, so it has to follow ShowTopList, which clears the board.
void LeaderboardDisplay::ShowPlayerRow(const LeaderboardEntry& entry, int rank) {
    CreateSeparator();
    LeaderBoardPlaceHolder& row = NewRow();
    row.SetRank(rank);
    row.SetValues(entry.nickname, entry.carClass, FormatLeaderboardTime(entry.time));
    row.SetTagImage(entry.tagIndex);
    const Color green = LeaderBoardPlaceHolder::kOwnRowBelow;
    row.SetHighlightColor(green.r, green.g, green.b, green.a);
}

void LeaderboardDisplay::ClearPlayerRowOnly() {
    for (std::size_t i = activeRows.size(); i-- > 0;) {
        if (activeRows[i] && activeRows[i]->RankText() != kSeparatorRank) continue;
        if (activeRows[i]) activeRows[i]->GetNode().DestroyNow();
        activeRows.erase(activeRows.begin() + std::ptrdiff_t(i));
    }
}

void LeaderboardUI::Bind(Binder& bind) {
    bind.Field("classDropdown", classDropdown);
    bind.Field("display", display);
    bind.Field("loadingSign", loadingSign);
    bind.Action("LoadMore", this, &LeaderboardUI::LoadMore);
}

void LeaderboardUI::Awake() {
    classDropdown->Changed.Add(this, &LeaderboardUI::OnClassChange);
}

// Each opening starts afresh: times may have changed since the last.
void LeaderboardUI::OnEnable() {
    StartTask(Open());
}

void LeaderboardUI::LateUpdate() {
    // An opening raises `loads` from 0 to 1 and the load inside it to 2; the sign stays until
    // `answered` is 2 as well.
    loadingSign->SetActive(answered != loads || paging.IsRunning());
}

Task LeaderboardUI::Open() {
    // Takes a number before the first wait, so that a class chosen during the search makes this
    // opening stale.
    const int load = ++loads;
    const std::string userId = AccountId();
    LeaderboardReader::BestClass best;
    // What an earlier opening found may be out of date.
    opening = {};
    try {
        if (!userId.empty()) best = co_await LeaderboardReader::FindBestClass(userId, kLeaderboardClasses);
    } catch (const std::exception& error) {
        // The board still opens, at the default class of `best`.
        Log::Warn("The best-time board could not find the player's best class: {}", error.what());
    }
    if (!IsCurrent(load)) co_return;  // The player chose a class meanwhile.
    const std::string startClass = best.carClass;
    opening = std::move(best);
    const std::vector<std::string> options = classDropdown->Options();
    if (const auto option = std::ranges::find(options, startClass); option != options.end()) {
        // Set silently, because a change event would reach OnClassChange and start a second load
        // of the same class.
        classDropdown->SetValueSilently(int(option - options.begin()));
    }
    currentClass = startClass;
    // Without this, reopening at the class last read would continue after its last page and not
    // start at the top.
    reader.ResetPagination();
    co_await LoadLeaderboard(startClass);
}

void LeaderboardUI::OnClassChange(int index) {
    const std::vector<std::string> options = classDropdown->Options();
    if (index < 0 || index >= std::ssize(options)) return;
    currentClass = options[index];
    // The record found at opening is meant for the first board alone; from here on the rank is
    // asked for anew.
    opening = {};
    reader.ResetPagination();
    StartTask(LoadLeaderboard(currentClass));
}

Task LeaderboardUI::LoadLeaderboard(std::string carClass) {
    const int load = ++loads;
    paging.Stop();  // A page of the class before would be drawn under this one.
    LeaderboardPage page;
    try {
        page = co_await reader.GetCarClassBatch(carClass, LeaderboardReader::kPageSize);
    } catch (const std::exception& error) {
        Log::Warn("The best-time board could not read class {}: {}", carClass, error.what());
        // A failed load that has been overtaken must not touch the newer one's state or put the
        // dropdown back.
        if (IsCurrent(load)) {
            answered = load;
            KeepShownClass();
        }
        co_return;
    }
    if (!IsCurrent(load)) co_return;
    answered = load;
    // Before Show, which copies the reader: the saved state has to include this page.
    reader.Accept(page);
    loadedEntries = std::move(page.entries);
    Show(carClass);
}

// The rows stay, so the choice and the paging go back to theirs: the class can be chosen again, and more of it read.
void LeaderboardUI::KeepShownClass() {
    // If no board has been drawn yet, there is nothing to go back to.
    if (!shown) return;
    // The copy brings back the cursor too, so LoadMore continues after the rows still on screen.
    reader = *shown;
    currentClass = reader.currentClass;
    const std::vector<std::string> options = classDropdown->Options();
    if (const auto option = std::ranges::find(options, currentClass); option != options.end()) {
        classDropdown->SetValueSilently(int(option - options.begin()));
    }
}

void LeaderboardUI::LoadMore() {
    // One page at a time: a second request before Accept would start from the same cursor and add
    // the same rows twice.
    if (!paging.IsRunning()) paging = StartTask(LoadMorePage());
}

Task LeaderboardUI::LoadMorePage() {
    // Reads the number without raising it: paging belongs to the current load, and a new class
    // makes it stale.
    const int load = loads;
    LeaderboardPage page;
    try {
        page = co_await reader.LoadMore();
    } catch (const std::exception& error) {
        Log::Warn("The best-time board could not read more of class {}: {}", currentClass, error.what());
        co_return;
    }
    if (!IsCurrent(load) || page.entries.empty()) co_return;
    reader.Accept(page);
    loadedEntries.insert(loadedEntries.end(), page.entries.begin(), page.entries.end());
    // The whole list is drawn again, since the new rows belong above the player's own row.
    Show(currentClass);
}

void LeaderboardUI::Show(const std::string& carClass) {
    shown = reader;
    const std::string userId = AccountId();
    display->ShowTopList(loadedEntries, carClass, userId);
    // Taken for each drawing, as more pages of one class also replace the rows.
    const int board = ++boards;
    if (!userId.empty()) StartTask(TryShowPlayerRow(carClass, board));
}

Task LeaderboardUI::TryShowPlayerRow(std::string carClass, int board) {
    const std::string userId = AccountId();
    // The start has just read the player's record and rank in its class: the first own row need not ask again.
    const LeaderboardReader::BestClass known = std::exchange(opening, {});
    // Checked against all loaded entries: a player in 14th place gets a row below the first page,
    // and a highlighted row in the list once the second page is in.
    if (userId.empty() || LeaderboardReader::IsPlayerInTop(loadedEntries, userId)) co_return;
    if (known.entry && known.carClass == carClass) {
        display->ShowPlayerRow(*known.entry, known.rank);
        co_return;
    }
    try {
        const std::optional<LeaderboardEntry> entry = co_await LeaderboardReader::GetPlayerEntry(carClass, userId);
        if (!entry) co_return;
        const int rank = co_await LeaderboardReader::GetPlayerRank(carClass, entry->time);
        // The board may have been redrawn during the two waits; the row would then land under
        // another list or appear twice.
        if (board == boards) display->ShowPlayerRow(*entry, rank);
    } catch (const std::exception& error) {
        Log::Warn("The best-time board could not find the player's rank: {}", error.what());
    }
}

}  // namespace zv
