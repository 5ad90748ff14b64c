/*
 * Passes each ad request on to the rewarded or the interstitial manager. Callers use the
 * `GlobalAdsManager` component, which forwards to an `IAdsManager` made in `Awake`; until that
 * exists, the questions answer false and the show calls do nothing.
 */
#include "online/ads/GlobalAdsManager.h"

#include "core/shell/Persistent.h"
#include "online/ads/InterstitialAdManager.h"
#include "online/ads/RewardedAdManager.h"

namespace zv {
namespace {

// Holds no manager of its own but looks up `Instance` on each call, because a newer manager
// replaces and destroys the earlier one.
class AdMobAdsManager : public IAdsManager {
public:
    bool CanShowRewardedAd() override { return RewardedAdManager::Instance->CanShowRewardedAd(); }

    void ShowRewardedAd(RewardType rewardType, std::function<void()> onRewardEarned, bool giveGameReward) override {
        RewardedAdManager::Instance->ShowRewardedAd(rewardType, std::move(onRewardEarned), giveGameReward);
    }

    bool CanShowInterstitialAd() override {
        return InterstitialAdManager::Instance && InterstitialAdManager::Instance->CanShowInterstitialAd();
    }

    void ShowInterstitialAd() override {
        if (InterstitialAdManager::Instance) InterstitialAdManager::Instance->ShowInterstitialAd();
    }
};

}  // namespace

void GlobalAdsManager::Awake() {
    // Only the component that `KeepFirst` accepts gets an ads manager.
    if (KeepFirst(Instance, this)) adsManager = std::make_unique<AdMobAdsManager>();
}

// Asking is not free of effects: when no ad is held, the question itself starts a load.
bool GlobalAdsManager::CanShowRewardedAd() {
    return adsManager && adsManager->CanShowRewardedAd();
}

void GlobalAdsManager::ShowRewardedAd(RewardType rewardType, std::function<void()> onRewardEarned,
                                      bool giveGameReward) {
    // Without an ads manager `onRewardEarned` is dropped and never called.
    if (adsManager) adsManager->ShowRewardedAd(rewardType, std::move(onRewardEarned), giveGameReward);
}

bool GlobalAdsManager::CanShowInterstitialAd() {
    return adsManager && adsManager->CanShowInterstitialAd();
}

void GlobalAdsManager::ShowInterstitialAd() {
    if (adsManager) adsManager->ShowInterstitialAd();
}

}  // namespace zv
