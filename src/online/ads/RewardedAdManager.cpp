/*
 * Shows a rewarded ad and sends the outcome to `AdDialogBox`. `ShowRewardedAd` needs an ad that is
 * already held, while `RewardButton` waits for one and then takes the same path. An earned reward
 * is paid through the main-thread queue; an unearned one is reported at once.
 */
#include "online/ads/RewardedAdManager.h"

#include "core/AudioManager.h"
#include "core/shell/CanvasSingleTon.h"
#include "engine/scene/Binder.h"
#include "online/PlayerActivityReader.h"
#include "online/ads/AdDialogBox.h"

namespace zv {

void RewardedAdManager::Bind(Binder& bind) {
    AdHolder::Bind(bind);
    bind.Field("testAndroidRewardedAdId", testAndroidId);
    bind.Field("testIosRewardedAdId", testIosId);
    bind.Field("rewardAndroidAdId", androidId);
    bind.Field("rewardIOSAdId", iosId);
    bind.Action("RewardButton", this, &RewardedAdManager::RewardButton);
}

void RewardedAdManager::Awake() {
    Succeed(Instance.Get());
    Instance = this;
}

void RewardedAdManager::ShowRewardedAd(RewardType rewardType, std::function<void()> onRewardEarned,
                                       bool giveGameReward) {
    if (HoldsAd()) StartTask(Show(rewardType, std::move(onRewardEarned), giveGameReward));
}

Task RewardedAdManager::Show(RewardType rewardType, std::function<void()> onRewardEarned, bool giveGameReward) {
    const bool earned = co_await Present();
    if (!earned) {
        AdDialogBox::adDialogBox->RewardedCompleted2(false);
        co_return;
    }
    if (giveGameReward) GiveReward(rewardType);
    // `GiveReward` only queues the payout, so this callback must not count on the money being
    // there yet.
    if (onRewardEarned) onRewardEarned();
}

void RewardedAdManager::RewardButton(RewardType rewardType) {
    PlayerActivityReader::LogAdsClicked();
    // A second press replaces the wait in progress, so two presses do not end in two ads.
    RestartTask(waiting, ShowWhenLoaded(rewardType));
}

Task RewardedAdManager::ShowWhenLoaded(RewardType rewardType) {
    if (!HoldsAd()) LoadRewardedAd();
    while (!HoldsAd()) co_await NextFrame();
    // Muted only now, so the game keeps its sound while the ad loads; `Present` turns it on again.
    if (AudioManager::audioManager) AudioManager::audioManager->Mute();
    ShowRewardedAd(rewardType);
}

void RewardedAdManager::GiveReward(RewardType rewardType) {
    // The dialog box is captured by reference handle and checked when the queue runs, as it may be
    // gone by then.
    CanvasSingleTon::RunOnMainThread.Enqueue([rewardType, payer = AdDialogBox::adDialogBox] {
        if (!payer) return;
        payer->GiveReward(rewardType);
        PlayerActivityReader::LogAdsCompleted();
    });
}

}  // namespace zv
