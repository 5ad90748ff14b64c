// One door to both kinds of ad, for callers that need not know the managers behind it.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "online/ads/RewardType.h"

namespace zv {

class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    virtual bool CanShowRewardedAd() = 0;
    virtual void ShowRewardedAd(RewardType rewardType, std::function<void()> onRewardEarned, bool giveGameReward) = 0;
    virtual bool CanShowInterstitialAd() = 0;
    virtual void ShowInterstitialAd() = 0;
};

class GlobalAdsManager : public Component, public IAdsManager {
public:
    static inline Ref<GlobalAdsManager> Instance;

    bool CanShowRewardedAd() override;
    void ShowRewardedAd(RewardType rewardType, std::function<void()> onRewardEarned, bool giveGameReward) override;
    bool CanShowInterstitialAd() override;
    void ShowInterstitialAd() override;

private:
    void Awake() override;

    std::unique_ptr<IAdsManager> adsManager;
};

}  // namespace zv
