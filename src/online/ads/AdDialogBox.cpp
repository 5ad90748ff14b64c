// The pacing of ads, and their dialogs.
#include "online/ads/AdDialogBox.h"

#include "core/shell/GamePlayLog.h"
#include "core/shell/Notices.h"
#include "core/shell/Persistent.h"
#include "core/state/GameData.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "online/ads/InterstitialAdManager.h"
#include "online/ads/RewardedAdManager.h"
#include "race/GamePlayManager.h"

namespace zv {
namespace {

// These must match the parameter names in the animators letter for letter, so the spelling has to
// stay. The first two belong to animator, the third to rewardedAnimator.
constexpr char kOfferOpen[] = "rewadedAd", kWarningOpen[] = "showAdPopup", kConfirmOpen[] = "conform";
constexpr int kPercent = 100, kDiamondOfferPercent = 34;
constexpr float kOfferEndsAt = 1;  // Seconds left.

// For buttons that are on show whether or not there is an ad: a press never goes unanswered.
void ShowAdOrSayWhyNot(RewardType rewardType) {
    if (RewardedAdManager::Instance->CanShowRewardedAd()) {
        RewardedAdManager::Instance->ShowRewardedAd(rewardType);
    } else {
        GamePlayLog::instance->LogError("warning", Locale::Text("ads.none"));
    }
}

}  // namespace

void AdDialogBox::Bind(Binder& bind) {
    bind.Field("animator", animator);
    bind.Field("rewardedAnimator", rewardedAnimator);
    bind.Field("adDialogBoxCoinText", adDialogBoxCoinText);
    bind.Field("adDialogBoxDiamondText", adDialogBoxDiamondText);
    bind.Field("coinimage", coinimage);
    bind.Field("diamondiamge", diamondiamge);
    bind.Field("rewardedAdButtonObject", rewardedAdButtonObject);
    bind.Field("rewardedAdOverlayObject", rewardedAdOverlayObject);
    bind.Field("timerSlider", timerSlider);
    bind.Field("timetext", timetext);
    bind.Field("rewardedAdCountNo", rewardedAdCountNo);
    bind.Field("disapearTime", disapearTime);
    bind.Field("rewardedAdCoinRange", rewardedAdCoinRange);
    bind.Field("rewardedAdDiomondRange", rewardedAdDiomondRange);

    bind.Action("InterstitialAdWarningFinished", this, &AdDialogBox::InterstitialAdWarningFinished);
    bind.Action("SetTimeForTimeAd", this, &AdDialogBox::SetTimeForTimeAd);
    bind.Action("AnimatorDisableFunction", this, &AdDialogBox::AnimatorDisableFunction);
    bind.Action("RewardedClicked", this, &AdDialogBox::RewardedClicked);
    bind.Action("ClickRewardedAdConform", this, &AdDialogBox::ClickRewardedAdConform);
    bind.Action("closeRewardedAdButton", this, &AdDialogBox::closeRewardedAdButton);
}

void AdDialogBox::Awake() {
    // A duplicate leaves before it touches the dialogs.
    if (!KeepFirst(adDialogBox, this)) return;
    animator->SetEnabled(false);
    rewardedAnimator->SetEnabled(false);
    rewardedAdOverlayObject->SetActive(false);
    // Starts full, so the first offer also has to wait its number of visits.
    rewardedAdCount = rewardedAdCountNo;
}

// Changes the pacing as it answers, so it should be called once for each chance to show an ad. The
// count restarts at 1, not 0: with a gap of 3, the next call makes it 2 and is refused, and the
// one after makes it 3 and may pass. Each pass switches between the short and the long gap.
bool AdDialogBox::CanPlayInterstitialAd() {
    if (++interstitialAdCount < val) return false;
    // Leaves the count as it is, so when no ad can be shown the next call tries again at once.
    if (!Application::IsOnline() || !InterstitialAdManager::Instance->CanShowInterstitialAd()) return false;
    interstitialAdCount = 1;
    val = val == kShortGap ? kLongGap : kShortGap;
    return true;
}

void AdDialogBox::ShowInterstitialWarning() {
    // Keeps PlayerActivityReader::CheckAdData from reporting this run as one without an
    // interstitial.
    GameData::gameData->noInterstitialWatched = false;
    // AnimatorDisableFunction switches the animator off between dialogs, so each opening has to
    // switch it on first.
    animator->SetEnabled(true);
    animator->SetBool(kWarningOpen, true);
}

void AdDialogBox::HideInterstitialWarning() {
    animator->SetBool(kWarningOpen, false);
}

void AdDialogBox::InterstitialAdWarningFinished() {
    HideInterstitialWarning();
    // The race manager starts the ad; where there is none, the warning just closes.
    if (GamePlayManager::instance) GamePlayManager::instance->PlayInterstitialAd();
}

void AdDialogBox::PlayInterstitalAd() {
    InterstitialAdManager& manager = *InterstitialAdManager::Instance;
    manager.ShowInterstitialAd();
    // The ad may have gone stale during the warning, and the result must not wait for it.
    if (!manager.IsShowing()) InterstitialAdManager::ReleaseRace();
}

void AdDialogBox::SetTimelyAdPlayied(int races) {
    numOfTimesPlayed = races;
    if (races < numofgameHaveToPlay) return;
    playTimelyAd = true;
    numOfTimesPlayed = 0;
    // After the first ad falls due, a single race is enough for the next.
    numofgameHaveToPlay = 1;
}

bool AdDialogBox::CanPlayRewardVideoAd() {
    const bool available = IsRewardedAdAvailable();  // Asked on every visit, because asking loads one.
    // With rewardedAdCountNo at 3, two visits are refused and the third may offer. Unlike the
    // interstitial count, this one restarts even when no ad is available, so a miss costs a whole
    // round.
    if (--rewardedAdCount > 0) return false;
    rewardedAdCount = rewardedAdCountNo;
    return Application::IsOnline() && available;
}

void AdDialogBox::RewardAdPopup(bool open) {
    if (open) {
        // Drawn anew at each opening: a draw below 34 offers diamonds, any other offers coins.
        riwardedadIsCoin = Random::Below(kPercent) >= kDiamondOfferPercent;
        ShowPrize(riwardedadIsCoin, "ads.free_coins");
    } else {
        // Otherwise the countdown would keep running behind a closed offer and could close the
        // next one early.
        countdown.Stop();
    }
    animator->SetEnabled(true);
    rewardedAdOverlayObject->SetActive(false);
    // Undoes ClickRewardedAd, which disables the button.
    rewardedAdButtonObject->SetInteractable(true);
    animator->SetBool(kOfferOpen, open);
}

// Shows the text and icon of one currency and hides the other's, so a prize left from an earlier
// dialog does not stay on screen.
void AdDialogBox::ShowPrize(bool coins, const char* coinTextKey) {
    adDialogBoxCoinText->SetKey(coinTextKey);
    adDialogBoxCoinText->GetNode().SetActive(coins);
    coinimage->SetActive(coins);
    adDialogBoxDiamondText->GetNode().SetActive(!coins);
    diamondiamge->SetActive(!coins);
}

// Bound as an action, so the countdown starts when that action fires and not in RewardAdPopup
// itself. A second call starts the time afresh.
void AdDialogBox::SetTimeForTimeAd() {
    RestartTask(countdown, CountDown());
}

Task AdDialogBox::CountDown() {
    timerSlider->SetRange(kOfferEndsAt, disapearTime);
    // With disapearTime at 5 the offer stays for four seconds: the text starts at 5 and truncates
    // down to 1, and the slider nears its lower end as the offer closes.
    for (currenttime = disapearTime; currenttime > kOfferEndsAt; currenttime -= Time::Delta()) {
        timerSlider->SetValue(currenttime);
        timetext->SetText(std::to_string(TruncToInt(currenttime)));
        co_await NextFrame();
    }
    animator->SetBool(kOfferOpen, false);
}

// The offer and the warning share the animator, so the end of one must not freeze the other.
void AdDialogBox::AnimatorDisableFunction() {
    if (!animator->GetBool(kOfferOpen) && !animator->GetBool(kWarningOpen)) animator->SetEnabled(false);
}

void AdDialogBox::ClickRewardedAd(AdRewards purpose) {
    // Kept for ClickRewardedAdConform, which has no argument to tell it what the ad is for.
    currentAdRewardType = purpose;
    // A fine borrows the coin widgets of the offer; other purposes keep the prize already shown.
    if (purpose == AdRewards::PayoutFineNoCoinWatchAd) ShowPrize(true, "ads.fine");
    // The player has answered, so the offer must no longer time out.
    countdown.Stop();
    animator->SetEnabled(true);
    rewardedAnimator->SetEnabled(true);
    rewardedAdOverlayObject->SetActive(true);
    // Prevents a second press while the confirmation is open.
    rewardedAdButtonObject->SetInteractable(false);
    rewardedAnimator->SetBool(kConfirmOpen, true);
    animator->SetBool(kOfferOpen, false);
}

void AdDialogBox::ClickRewardedAdConform() {
    closeRewardedAdButton();
    const bool fine = currentAdRewardType == AdRewards::PayoutFineNoCoinWatchAd;
    // Any purpose but the fine is rewarded as the menu's offer.
    ShowAdOrSayWhyNot(fine ? RewardType::allOtherReward : RewardType::mainMenuPopUpReward);
}

void AdDialogBox::closeRewardedAdButton() {
    rewardedAnimator->SetBool(kConfirmOpen, false);
    rewardedAdOverlayObject->SetActive(false);
}

bool AdDialogBox::IsRewardedAdAvailable() {
    return RewardedAdManager::Instance->CanShowRewardedAd();
}

bool AdDialogBox::TryRewardedAd(AdRewards purpose) {
    // Asked first, so a player without a network is told about that and not about a lack of ads.
    if (!Notices::RequireNetwork()) return false;
    if (!IsRewardedAdAvailable()) {
        Notices::Warn("notice.no-ad");
        return false;
    }
    PlayRewardedAd(purpose);
    // Means that the ad was requested, not that it was watched to the end.
    return true;
}

void AdDialogBox::PlayRewardedAd(AdRewards purpose) {
    // Set before the ad is requested, so the purpose is already known if the reward is handled
    // during that call.
    currentAdRewardType = purpose;
    RewardedAdManager::Instance->ShowRewardedAd(RewardType::allOtherReward);
}

// Leaves currentAdRewardType alone: the reward type by itself says what this ad is for.
void AdDialogBox::PlayDoubleRewardedAd() {
    ShowAdOrSayWhyNot(RewardType::doubleReward);
}

}  // namespace zv
