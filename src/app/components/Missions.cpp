/*
 * Registers eleven component types with Registry, each under a string that repeats its class name.
 * The registrations here take effect when RegisterMissionComponents is called, not when the
 * program loads.
 */
#include "app/Components.h"
#include "engine/scene/Registry.h"
#include "missions/rewards/YouGotMoney.h"
#include "missions/rewards/OnlineScoreScript.h"
#include "missions/rewards/CoinAndDiamond.h"
#include "missions/calendar/DailyRewardManager.h"
#include "missions/calendar/MissionDisplays.h"
#include "missions/calendar/MonthlyChallengePage.h"

namespace zv {

// The compiler checks the template argument but not the string, so a renamed class needs its
// string changed by hand.
void RegisterMissionComponents() {
    Registry::Add<YouGotMoney>("YouGotMoney");
    Registry::Add<OnlineScoreScript>("OnlineScoreScript");
    Registry::Add<CoinAndDiamond>("CoinAndDiamond");
    Registry::Add<CoinCounter>("CoinCounter");
    Registry::Add<DailyRewardManager>("DailyRewardManager");
    Registry::Add<DailyMissionTrophyIcon>("DailyMissionTrophyIcon");
    Registry::Add<MonthlyPageNotification>("MonthlyPageNotification");
    Registry::Add<DailyMissionWidget>("DailyMissionWidget");
    Registry::Add<MissionDrawerUI>("MissionDrawerUI");
    Registry::Add<MonthlyChallengePage>("MonthlyChallengePage");
    Registry::Add<MonthlyDaySlot>("MonthlyDaySlot");
}

}  // namespace zv
