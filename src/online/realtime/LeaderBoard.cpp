/*
 * Fills the board with pooled rows for the class and distance in the two dropdowns, by two routes.
 * Update compares the dropdowns with the remembered selection and, on a change, reads the records
 * from the database; ValueChanged builds the rows from records that lbData already holds. Both
 * clear the board, sort by selectedFloat and add rows through GetTag and ShowRow in a task that a
 * new selection restarts. They share the remembered selection, so the route that sees a change
 * first leaves none for the other.
 */
#include "online/realtime/LeaderBoard.h"

#include <algorithm>

#include "core/account/GoogleFirebaseAuth.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "services/backend/Database.h"
#include "engine/base/Text.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Dropdown.h"
#include "online/leaderboard/LeaderBoardPlaceHolder.h"
#include "online/realtime/LeaderBoardLoader.h"

namespace zv {
namespace {

constexpr int kOpeningMark = 50;  // A selection that no dropdown has, so the next frame refreshes.
constexpr float kRowPause = 0.1f;  // Game seconds between the sorted view's rows.

Database* Tree() {
    return GoogleFirebaseAuth::instance ? GoogleFirebaseAuth::instance->database : nullptr;
}

}  // namespace

void LeaderBoard::Bind(Binder& bind) {
    bind.Field("leaderBoardAnim", leaderBoardAnim);
    bind.Field("lbrect", lbrect);
    bind.Field("lbrectNotusing", lbrectNotusing);
    bind.Field("detailsTag", detailsTag);
    bind.Field("loadingObj", loadingObj);
    bind.Field("networkError", networkError);
    bind.Field("classDropDown", classDropDown);
    bind.Field("mileDropDown", mileDropDown);
    bind.Action("Open", this, &LeaderBoard::Open);
    bind.Action("Close", this, &LeaderBoard::Close);
    bind.Action<int>("ValueChanged", [this](int value) { ValueChanged(value); });
}

void LeaderBoard::Awake() {
    instance = this;
    currentCarclass = 1;
    tempCurrentCarClass = mile = tempMile = 0;
    StartTask(Reachability());
}

Task LeaderBoard::Reachability() {
    while (true) {
        internetreachablity = Application::IsOnline();
        // Both flags start as false, so without checkedOnce a start offline would look like no
        // change and the error sign would not be set. After the first pass only a change is
        // reported.
        if (!checkedOnce || internetreachablity != internetreachablitytemp) ConnectionIntrepted(internetreachablity);
        checkedOnce = true;
        internetreachablitytemp = internetreachablity;
        co_await RealSeconds(kFourSecondWait);
    }
}

void LeaderBoard::ConnectionIntrepted(bool online) {
    networkError->SetActive(!online);
    if (!online) currntCorutine.Stop();
}

void LeaderBoard::Open() {
    GetNode().SetActive(true);
    leaderBoardAnim->SetTrigger("open");
    tempCurrentCarClass = tempMile = kOpeningMark;
}

void LeaderBoard::Close() {
    // Stopped before the rows are cleared, so that the reading task cannot add any to the closed
    // board.
    bringPlayerdataCorutine.Stop();
    leaderBoardAnim->SetTrigger("close");
    ClearLB();
}

// Parks the rows for GetTag instead of destroying them; a row whose object is gone is dropped. The
// final clear keeps a row from being parked twice.
void LeaderBoard::ClearLB() {
    for (const Ref<LeaderBoardPlaceHolder>& row : usingtag) {
        if (!row) continue;
        row->Disable();
        row->GetNode().SetParent(lbrectNotusing.Get());
        unUsedTag.push_back(row);
    }
    usingtag.clear();
}

LeaderBoardPlaceHolder& LeaderBoard::GetTag() {
    while (!unUsedTag.empty()) {
        const Ref<LeaderBoardPlaceHolder> row = unUsedTag.front();
        unUsedTag.pop_front();
        if (row) return *row;
    }
    return *detailsTag->Instantiate(lbrect.Get()).Get<LeaderBoardPlaceHolder>();
}

void LeaderBoard::ShowRow(LeaderBoardPlaceHolder& row, const LeaderBoardData::PlayerData& record, int rank) {
    row.GetNode().SetParent(lbrect.Get());
    row.GetNode().SetAsLastSibling();
    row.SetRank(rank);
    row.SetValues(record.name, record.className, ToString(record.selectedclass.selectedFloat));
    row.Enable();
    usingtag.emplace_back(&row);
}

void LeaderBoard::Update() {
    const LeaderBoardLoader* loader = LeaderBoardLoader::instance.Get();
    if (!loader || !loader->finishedloadingplayers) return;
    currentCarclass = classDropDown->GetValue();
    mile = mileDropDown->GetValue();
    if (currentCarclass == tempCurrentCarClass && mile == tempMile) return;
    ClearLB();
    // Remembered before the task starts, or the next frame would see the same change again and
    // restart the reading.
    tempCurrentCarClass = currentCarclass;
    tempMile = mile;
    RestartTask(bringPlayerdataCorutine, BringPlayerData());
}

// No database, no record, a failed read and unreadable text all come back as nothing, so one bad
// record costs the list one row and not the whole reading.
Async<std::optional<LeaderBoardData::PlayerData>> LeaderBoard::LoadSinglePlayerData(std::string id) {
    Database* tree = Tree();
    if (!tree) co_return std::nullopt;
    try {
        const auto reading = tree->Read({"LeaderBoard", "Data", id});
        const std::optional<std::string> stored = co_await reading;
        if (!stored) co_return std::nullopt;
        co_return LeaderBoardData::PlayerData::Parse(*stored);
    } catch (const std::exception& error) {
        Log::Warn("A leaderboard record could not be read: {}", error.what());
        co_return std::nullopt;
    }
}

// Every listed player's record, one read at a time; the rows come in time order, equal times in list order.
Task LeaderBoard::BringPlayerData() {
    Database* tree = Tree();
    if (!tree || !lbData) co_return;
    std::vector<std::string> ids;
    try {
        const auto reading = tree->ChildKeys({"LeaderBoard", "Data"});
        ids = co_await reading;
    } catch (const std::exception& error) {
        Log::Warn("The leaderboard could not be read: {}", error.what());
        co_return;
    }
    lbData->players = ids;
    playerNamesTemp.clear();
    playerUnusedNames.clear();
    std::vector<LeaderBoardData::PlayerData> timed;
    loadingObj->SetActive(true);
    for (const std::string& id : ids) {
        std::optional<LeaderBoardData::PlayerData> record = co_await LoadSinglePlayerData(id);
        if (!record) continue;
        record->Select(currentCarclass, mile);
        // kNoTime is the largest float, so a distance never driven fails this test; its player
        // gets no row but stays in the id list.
        if (record->selectedclass.selectedFloat < LeaderBoardData::kNoTime) {
            timed.push_back(std::move(*record));
            playerNamesTemp.push_back(id);
        } else {
            playerUnusedNames.push_back(id);
        }
    }
    // Times of 12.4, 11.9 and 12.4 in list order get ranks 2, 1 and 3.
    std::ranges::stable_sort(timed, {}, [](const auto& record) { return record.selectedclass.selectedFloat; });
    int rank = 0;
    for (const LeaderBoardData::PlayerData& record : timed) {
        ShowRow(GetTag(), record, ++rank);
        co_await NextFrame();
    }
    loadingObj->SetActive(false);
    // Players with a time come first, in reading order and not by time: A, B without a time, and C
    // become A, C, B.
    lbData->players = playerNamesTemp;
    lbData->players.insert(lbData->players.end(), playerUnusedNames.begin(), playerUnusedNames.end());
}

void LeaderBoard::ValueChanged(int) {
    const int carClass = classDropDown->GetValue(), distance = mileDropDown->GetValue();
    if (lbData && (carClass != tempCurrentCarClass || distance != tempMile)) {
        ClearLB();
        sorteddata.clear();
        for (LeaderBoardData::PlayerData& record : lbData->sortingData) {
            // The -1 copies the class but picks no distance; the time is checked below and only
            // then put in selectedFloat, which the sort and the row read.
            record.Select(carClass, -1);
            if (distance < 0 || distance >= LeaderBoardData::kDistanceCount) continue;
            const float time = record.selectedclass.Distance(distance);
            // A time of 49.9 stays and 50 goes; kNoTime goes too.
            if (time >= kSortedViewBound) continue;
            record.selectedclass.selectedFloat = time;
            sorteddata.push_back(record);
        }
        std::ranges::stable_sort(sorteddata, {}, [](const auto& record) { return record.selectedclass.selectedFloat; });
        RestartTask(currntCorutine, LoadLeaderboardData());
    }
    tempCurrentCarClass = carClass;
    tempMile = distance;
}

// Walks sorteddata across its pauses, so whoever refills that list must restart this task before
// it resumes, as ValueChanged does. At 0.1 s a row, ten rows take about a second.
Task LeaderBoard::LoadLeaderboardData() {
    int rank = 1;
    for (const LeaderBoardData::PlayerData& record : sorteddata) {
        ShowRow(GetTag(), record, rank++);
        co_await Seconds(kRowPause);
    }
}

}  // namespace zv
