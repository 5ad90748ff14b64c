// How a rewarded ad is paid once it has been watched.
#pragma once

namespace zv {

enum class RewardType {
    mainMenuPopUpReward,  // The menu offer's random coins or diamonds.
    allOtherReward,       // By the purpose in `AdDialogBox::currentAdRewardType`.
    doubleReward,         // The race's payout is doubled.
};

}  // namespace zv
