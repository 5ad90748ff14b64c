// The best-time board: a class's fastest ranked drag times, ten more at a time, and the player's own place below them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "online/leaderboard/LeaderboardReader.h"

namespace zv {

class Dropdown;
class LeaderBoardPlaceHolder;

// The rows on screen.
class LeaderboardDisplay : public Component {
public:
    void Bind(Binder& bind) override;

    void ClearBoard();
    // Numbered from 1; the player's own entry in yellow.
    void ShowTopList(const std::vector<LeaderboardEntry>& entries, const std::string& carClass, const std::string& userId);
    void CreateSeparator();
    void ShowPlayerRow(const LeaderboardEntry& entry, int rank);  // Below a separator, in green.
    void ClearPlayerRowOnly();

    const std::vector<Ref<LeaderBoardPlaceHolder>>& Rows() const { return activeRows; }

private:
    LeaderBoardPlaceHolder& NewRow();

    Ref<Node> contentRoot;
    PrefabPtr rowTemplate;
    std::vector<Ref<LeaderBoardPlaceHolder>> activeRows;
};

class LeaderboardUI : public Component {
public:
    void Bind(Binder& bind) override;

    void OnClassChange(int index);
    void LoadMore();

    const std::vector<LeaderboardEntry>& LoadedEntries() const { return loadedEntries; }
    const std::string& CurrentClass() const { return currentClass; }

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;  // After the answers of the frame have come in.

    // Each load takes the next number; an answer that comes back after a later load began is dropped.
    Task Open();
    Task LoadLeaderboard(std::string carClass);
    Task LoadMorePage();
    Task TryShowPlayerRow(std::string carClass, int board);
    bool IsCurrent(int load) const { return load == loads; }
    void Show(const std::string& carClass);
    void KeepShownClass();

    Ref<Dropdown> classDropdown;
    Ref<LeaderboardDisplay> display;
    Ref<Node> loadingSign;  // Shown while the rows on screen wait for an answer.

    LeaderboardReader reader;
    std::optional<LeaderboardReader> shown;  // The paging of the rows on screen, once there are any.
    LeaderboardReader::BestClass opening;  // What the start found of the player, for the first own row.
    std::vector<LeaderboardEntry> loadedEntries;
    std::string currentClass = "F";
    int loads = 0;
    int answered = 0;  // The last load that has its answer (or failed): the others still wait.
    int boards = 0;  // The list drawn last: an own row belongs below that one only.
    TaskHandle paging;
};

}  // namespace zv
