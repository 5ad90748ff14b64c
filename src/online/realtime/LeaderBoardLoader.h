// Reads the older leaderboard's list of players while the device is online, and registers the signed-in player.
#pragma once

#include "engine/scene/Component.h"
#include "online/realtime/LeaderBoardData.h"

namespace zv {

class Database;

class LeaderBoardLoader : public Component {
public:
    static inline Ref<LeaderBoardLoader> instance;
    static constexpr float kUpdateWait = 5;  // Real seconds between checks.
    static constexpr int kLowestRegisteredLevel = 5;

    void SetUp();
    Async<bool> LoadPlayers();
    Async<void> IfLoggedIn();
    static bool IsLoggedIn();
    // Keeps a drag race's time in the player's record when it beats the one there (class F 0 to SS 7; distance
    // quarter 0, half 1, mile 2). The write is not awaited.
    static Task LogRaceTime(std::string userId, int carClass, int distance, float seconds);

    bool finishedloadingplayers = false, loadingPlayers = false;

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    Task Updates();
    void Check();
    Task Load();
    void OnSignedIn();
    Task RegisterLater();

    TaskHandle updates;
    std::vector<std::string> country{"BR", "IN", "ID", "GB", "US"};
};

}  // namespace zv
