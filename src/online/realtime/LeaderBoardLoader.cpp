/*
 * Loads the leaderboard's list of player ids into LeaderBoard::lbData and sees that the signed-in
 * player is on it. Updates polls through Check, which starts a load only while online, with the
 * database ready and no load running or finished; Load then turns the result into the two flags
 * that Check reads. Registration hangs on the end of a load, or on the sign-in event when the load
 * is already over. LogRaceTime is static and works on the same shared data, fetching the player's
 * record first if memory holds none.
 */
#include "online/realtime/LeaderBoardLoader.h"

#include <algorithm>

#include "core/account/GoogleFirebaseAuth.h"
#include "core/state/GameData.h"
#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "services/backend/Database.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "online/realtime/LeaderBoard.h"

namespace zv {
namespace {

const Database::Path kPlayersNode{"LeaderBoard", "AllPlayers", "Players"};

Database::Path RecordOf(const std::string& id) {
    return {"LeaderBoard", "Data", id};
}

// Dereferences the instance and its database unchecked, so callers must come after a test such as
// the one in Check.
Database& Tree() {
    return *GoogleFirebaseAuth::instance->database;
}

std::string AccountId() {
    return GoogleFirebaseAuth::instance->user->userId;
}

}  // namespace

void LeaderBoardLoader::Awake() {
    // A second loader removes its own node and leaves the first one, its task and its flags
    // untouched.
    if (instance) {
        GetNode().Destroy();
        return;
    }
    // Made only when absent, so data that is already there survives the arrival of this loader.
    if (!LeaderBoard::lbData) LeaderBoard::lbData = std::make_shared<LeaderBoardData>();
    instance = this;
    GetNode().MakePersistent();
}

void LeaderBoardLoader::Start() {
    if (!updates.IsRunning()) updates = StartTask(Updates());
    if (GoogleFirebaseAuth::instance) GoogleFirebaseAuth::instance->AfterSuccessfullLogin.Add(this, &LeaderBoardLoader::OnSignedIn);
}

void LeaderBoardLoader::OnDisable() {
    if (GoogleFirebaseAuth::instance) GoogleFirebaseAuth::instance->AfterSuccessfullLogin.RemoveAll(this);
}

Task LeaderBoardLoader::Updates() {
    Check();
    co_await NextFrame();
    // The check before this loop starts a load at once where possible; the flags keep the one a
    // frame later from starting another.
    while (true) {
        Check();
        co_await RealSeconds(kUpdateWait);
    }
}

void LeaderBoardLoader::Check() {
    if (finishedloadingplayers || loadingPlayers || !Application::IsOnline()) return;
    if (!GoogleFirebaseAuth::instance || !GoogleFirebaseAuth::instance->database) return;
    SetUp();
}

void LeaderBoardLoader::SetUp() {
    finishedloadingplayers = false;
    // Set before the task starts, because Check relies on it to keep two loads from overlapping.
    loadingPlayers = true;
    StartTask(Load());
}

// A failed load is tried again at the next check, not left loading for good.
Task LeaderBoardLoader::Load() {
    bool loaded = false;
    try {
        loaded = co_await LoadPlayers();
    } catch (const std::exception& error) {
        Log::Warn("The leaderboard's players could not be read: {}", error.what());
    }
    loadingPlayers = false;
    finishedloadingplayers = loaded;
}

Async<bool> LeaderBoardLoader::LoadPlayers() {
    if (!Application::IsOnline()) co_return false;
    std::optional<std::string> stored;
    try {
        const auto reading = Tree().Read(kPlayersNode);
        stored = co_await reading;
    } catch (const std::exception& error) {
        Log::Warn("The leaderboard's players could not be read: {}", error.what());
        co_return false;
    }
    // With nothing stored, the ids in memory stay as they are and the load still counts as done.
    if (stored) {
        const std::optional<LeaderBoardData::Players> list = LeaderBoardData::Players::Parse(stored);
        if (!list) {
            Log::Warn("The leaderboard's list of players is not in its form; it is left as it is");
            co_return false;
        }
        LeaderBoard::lbData->players = list->players;
    }
    // An exception from here is caught in Load, which leaves the load unfinished, so the next
    // check repeats it.
    if (IsLoggedIn()) co_await IfLoggedIn();
    co_return true;
}

Async<void> LeaderBoardLoader::IfLoggedIn() {
    if (GameData::gameData->progress.xp < kLowestRegisteredLevel) co_return;
    LeaderBoardData& data = *LeaderBoard::lbData;
    const std::string id = AccountId();
    if (std::ranges::count(data.players, id) > 0) {
        const auto reading = Tree().Read(RecordOf(id));
        const std::optional<std::string> stored = co_await reading;
        const std::optional<LeaderBoardData::PlayerData> record = stored ? LeaderBoardData::PlayerData::Parse(*stored) : std::nullopt;
        // Our data is tested after the wait, so a record that LogRaceTime set meanwhile is not
        // replaced by this older reading.
        if (record && !data.OurData()) data.SetOurData(*record);
        co_return;
    }
    // Only this id joins the stored list, in one step: another device's registration in between is kept.
    const auto adding = Tree().Update(kPlayersNode, [id](const std::optional<std::string>& current) {
        return LeaderBoardData::WithPlayer(current, id);
    });
    const std::optional<std::string> list = co_await adding;
    const std::optional<LeaderBoardData::Players> players = LeaderBoardData::Players::Parse(list);
    // The list that came back must parse and contain the id before anything in memory changes.
    if (!players || std::ranges::count(players->players, id) == 0) {
        Log::Warn("The leaderboard's list of players is not in its form; the player is not registered");
        co_return;
    }
    data.players.push_back(id);
    LeaderBoardData::PlayerData record;
    record.name = GameData::gameData->nickname;
    record.country = Random::Pick(country);
    record.xp = GameData::gameData->progress.xp;
    record.userId = id;
    data.SetOurData(record);
    const auto writing = Tree().Write(RecordOf(id), record.ToJson());
    co_await writing;
}

bool LeaderBoardLoader::IsLoggedIn() {
    return GoogleFirebaseAuth::IsSignedIn() && GoogleFirebaseAuth::instance->user;
}

void LeaderBoardLoader::OnSignedIn() {
    // Before the load has finished there is nothing to do here, since LoadPlayers registers a
    // signed-in player as its last step.
    if (finishedloadingplayers) StartTask(RegisterLater());
}

Task LeaderBoardLoader::RegisterLater() {
    try {
        co_await IfLoggedIn();
    } catch (const std::exception& error) {
        Log::Warn("The player could not be registered on the leaderboard: {}", error.what());
    }
}

Task LeaderBoardLoader::LogRaceTime(std::string userId, int carClass, int distance, float seconds) {
    LeaderBoardData& data = *LeaderBoard::lbData;
    try {
        if (!data.OurData()) {
            const auto reading = Tree().Read(RecordOf(userId));
            const std::optional<std::string> stored = co_await reading;
            const auto record = stored ? LeaderBoardData::PlayerData::Parse(*stored) : std::nullopt;
            // A player without a stored record is not registered, so no record is created for them
            // here.
            if (!record) co_return;
            data.SetOurData(*record);
        }
    } catch (const std::exception& error) {
        Log::Warn("The race time could not reach the leaderboard: {}", error.what());
        co_return;
    }
    LeaderBoardData::PlayerData& ours = *data.MutableOurData();
    // An index out of range skips the time only; experience and name are still refreshed and
    // written.
    if (carClass >= 0 && carClass < LeaderBoardData::kClassCount && distance >= 0 && distance < LeaderBoardData::kDistanceCount) {
        float& best = ours.classes[carClass].Distance(distance);
        // The lower time wins: against a stored 12.4, a run of 11.9 replaces it and one of 13.0
        // changes nothing.
        best = std::min(best, seconds);
    }
    ours.xp = GameData::gameData->progress.xp;
    ours.name = GameData::gameData->nickname;
    (void)Tree().Write(RecordOf(userId), ours.ToJson());
}

}  // namespace zv
