// Keeps one rewarded ad ready, shows it, and passes its reward on.
#pragma once

#include <functional>

#include "online/ads/AdHolder.h"
#include "online/ads/RewardType.h"

namespace zv {

class RewardedAdManager : public AdHolder {
public:
    static inline Ref<RewardedAdManager> Instance;

    RewardedAdManager() : AdHolder(AdFormat::Rewarded) {}
    void Bind(Binder& bind) override;

    bool CanShowRewardedAd() { return HoldsAdOrLoads(); }  // When not, one starts to load.
    void LoadRewardedAd() { Load(); }

    // Does nothing without an ad. A close before the reward point raises `AdDialogBox::RewardedFailedEvent`.
    void ShowRewardedAd(RewardType rewardType, std::function<void()> onRewardEarned = {}, bool giveGameReward = true);
    void RewardButton(RewardType rewardType);  // The same, but waits for an ad to load.
    void GiveReward(RewardType rewardType);

private:
    void Awake() override;
    Task Show(RewardType rewardType, std::function<void()> onRewardEarned, bool giveGameReward);
    Task ShowWhenLoaded(RewardType rewardType);

    TaskHandle waiting;
};

}  // namespace zv
