// When ads are offered and shown, the dialogs around them, and what a watched one pays. It lives for the whole run.
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "online/ads/RewardType.h"

namespace zv {

class Animator;
class Button;
class Label;
class Slider;

class AdDialogBox : public Component {
public:
    // Why a rewarded ad is shown.
    enum class AdRewards {
        None,  // The dealership's lesson.
        MainMenuNoCoinWatchAd,
        RacingFeeNoCoinWatchAd,
        ParkingLotNoCoinWatchAd,
        GarageNoCoinWatchAd,
        DealershipNoCoinWatchAd,
        PayoutFineNoCoinWatchAd,
        MissionRecovery,
    };

    static inline Ref<AdDialogBox> adDialogBox;
    // Both are cleared when a rewarded ad ends; the second is raised first if it earned nothing.
    static inline Event<> RewardedSuccessfulEvent, RewardedFailedEvent;

    void Bind(Binder& bind) override;

    // Interstitials.
    bool CanPlayInterstitialAd();  // Counts a finished race.
    void ShowInterstitialWarning();
    void HideInterstitialWarning();
    void InterstitialAdWarningFinished();
    void PlayInterstitalAd();
    int GetCurrentInterAdCount() const { return interstitialAdCount; }
    void ResetInterstialCounter() { interstitialAdCount = kFirstInterstitialCount; }
    int TimelyAdPlayied() const { return numOfTimesPlayed; }
    void SetTimelyAdPlayied(int races);

    // The main menu's offer.
    bool CanPlayRewardVideoAd();  // Counts a visit.
    void RewardAdPopup(bool open);
    void SetTimeForTimeAd();
    void RewardedClicked() { ClickRewardedAd(AdRewards::None); }
    void AnimatorDisableFunction();

    // The panel that asks before an ad.
    void ClickRewardedAd(AdRewards purpose);
    void ClickRewardedAdConform();
    void closeRewardedAdButton();

    // Rewarded ads without that panel. Ask whether one is available first.
    bool IsRewardedAdAvailable();
    void PlayRewardedAd(AdRewards purpose);
    bool TryRewardedAd(AdRewards purpose);  // Plays one, or tells the player why not and gives false.
    void PlayDoubleRewardedAd();

    // Payouts: the offer's, by purpose, and the doubled race prize.
    void GiveReward(RewardType rewardType);
    void RewardedCompleted(bool completed);
    void RewardedCompleted2(bool completed);
    void RewardedCompleted3(bool completed);

    AdRewards currentAdRewardType = AdRewards::None;
    bool playTimelyAd = false;
    bool riwardedadIsCoin = false;  // Otherwise the offer pays diamonds.

private:
    static constexpr int kFirstInterstitialCount = 2;
    static constexpr int kShortGap = 3, kLongGap = 4;  // The counts at which interstitials are due, in turn.

    void Awake() override;
    void ShowPrize(bool coins, const char* coinTextKey);
    Task CountDown();
    void PayForPurpose() const;

    int interstitialAdCount = kFirstInterstitialCount, val = kShortGap;
    int numOfTimesPlayed = 0, numofgameHaveToPlay = 2;
    int rewardedAdCount = 0;    // Visits until the next offer.
    int rewardedAdCountNo = 0;  // Visits from one offer to the next.

    // From the first figure up to, not including, the second.
    std::array<int, 2> rewardedAdCoinRange{2000, 5000}, rewardedAdDiomondRange{10, 100};
    float disapearTime = 10, currenttime = 0;  // The offer's seconds, and those left.
    TaskHandle countdown;

    Ref<Animator> animator;          // Of the offer and the warning.
    Ref<Animator> rewardedAnimator;  // Of the panel that asks.
    Ref<Label> adDialogBoxCoinText, adDialogBoxDiamondText, timetext;
    Ref<Node> coinimage, diamondiamge, rewardedAdOverlayObject;
    Ref<Button> rewardedAdButtonObject;
    Ref<Slider> timerSlider;
};

}  // namespace zv
