#include "app/Components.h"
#include "engine/scene/Registry.h"
#include "missions/rewards/YouGotMoney.h"
#include "missions/rewards/OnlineScoreScript.h"
#include "missions/rewards/CoinAndDiamond.h"

namespace zv {

void RegisterMissionComponents() {
    Registry::Add<YouGotMoney>("YouGotMoney");
    Registry::Add<OnlineScoreScript>("OnlineScoreScript");
    Registry::Add<CoinAndDiamond>("CoinAndDiamond");
    Registry::Add<CoinCounter>("CoinCounter");
}

}  // namespace zv
