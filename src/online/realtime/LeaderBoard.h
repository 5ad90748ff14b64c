// The older leaderboard's screen: every registered player's time in one class and distance, fastest first.
// Only the developers' program leads here: its panel in the menu has the button that calls Open.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "online/realtime/LeaderBoardData.h"

namespace zv {

class Animator;
class Dropdown;
class LeaderBoardPlaceHolder;

class LeaderBoard : public Component {
public:
    static inline Ref<LeaderBoard> instance;
    static inline std::shared_ptr<LeaderBoardData> lbData;  // Made by the loader.
    static constexpr float kFourSecondWait = 4;             // Real seconds between reachability checks.
    static constexpr float kSortedViewBound = 50;           // Seconds; the sorted view leaves slower times out.

    void Bind(Binder& bind) override;

    void Open();
    void Close();
    void ValueChanged(int ignored);
    void ClearLB();
    void ConnectionIntrepted(bool online);
    // None when the player has no record, or one that does not read as a record.
    static Async<std::optional<LeaderBoardData::PlayerData>> LoadSinglePlayerData(std::string id);

    const std::vector<Ref<LeaderBoardPlaceHolder>>& Rows() const { return usingtag; }

private:
    void Awake() override;
    void Update() override;

    Task BringPlayerData();
    Task LoadLeaderboardData();
    Task Reachability();
    LeaderBoardPlaceHolder& GetTag();
    void ShowRow(LeaderBoardPlaceHolder& row, const LeaderBoardData::PlayerData& record, int rank);

    Ref<Animator> leaderBoardAnim;
    Ref<Node> lbrect, lbrectNotusing, loadingObj, networkError;
    PrefabPtr detailsTag;
    Ref<Dropdown> classDropDown, mileDropDown;

    std::deque<Ref<LeaderBoardPlaceHolder>> unUsedTag;
    std::vector<Ref<LeaderBoardPlaceHolder>> usingtag;
    int currentCarclass = 1, tempCurrentCarClass = 0, mile = 0, tempMile = 0;
    bool internetreachablity = false, internetreachablitytemp = false, checkedOnce = false;
    TaskHandle currntCorutine, bringPlayerdataCorutine;
    std::vector<LeaderBoardData::PlayerData> sorteddata;
    std::vector<std::string> playerNamesTemp, playerUnusedNames;
};

}  // namespace zv
