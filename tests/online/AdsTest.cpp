/*
 * Takes ads from consent to payout against a local provider whose outcome each test picks through
 * its mode. Consent has to be stored before ads start, ads have to load before they can show, and
 * closing one decides between reward and failure. AdDialogBox keeps the pace and the purpose of an
 * ad, and the managers below it load and show. All of them touch the time scale and the mute flag,
 * so the tests check that an ad puts both back as it found them.
 */
#include <gmock/gmock.h>

#include "core/AudioManager.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "engine/ui/UiProbe.h"
#include "online/ads/AdDialogBox.h"
#include "online/ads/GlobalAdsManager.h"
#include "online/ads/InterstitialAdManager.h"
#include "online/ads/RewardedAdManager.h"
#include "online/ads/UserMessagingPlatformManager.h"
#include "services/ads/LocalAds.h"
#include "services/ads/LocalConsent.h"
#include "support/GameTest.h"

namespace zv {
namespace {

using Purpose = AdDialogBox::AdRewards;
using testing::ElementsAre;

class AdsTest : public GameTest {
protected:
    AdsTest() { Scenario::GivePlayer(); }

    static AdDialogBox& Box() { return *AdDialogBox::adDialogBox; }
    static LocalAds& Provider() { return Runtime::Get<LocalAds>(); }
    static bool AdShows() { return Scenes::Find("PlaceholderAd") != nullptr; }

    // Spreads the requests over ten frames and drops the answers. A start that failed in one round
    // can succeed in a later one, which the last test relies on when it changes the provider's
    // mode between calls.
    void Preload() {
        for (int frame = 0; frame < 10; ++frame) {
            GlobalAdsManager::Instance->CanShowRewardedAd();
            GlobalAdsManager::Instance->CanShowInterstitialAd();
            Frames();
        }
    }
    void Allow() {
        // Stores the answer without going through the dialog. It comes before Preload because ads
        // do not start without consent.
        LocalConsent::Remember(true);
        Preload();
    }
    // Closing time decides the outcome: from rewardedSeconds on the ad counts as watched, while
    // one second is too early. The game's time scale is 0 meanwhile, so the ad's own countdown
    // cannot depend on scaled time. A failed ASSERT leaves this helper only, not the test that
    // called it.
    void CloseAdAfter(float seconds) {
        ASSERT_TRUE(AdShows());
        Run(seconds);
        EXPECT_EQ(Time::Scale(), 0);
        Tap("CloseAd");
        Frames(5);
    }
    void WatchAd() { CloseAdAfter(Provider().rewardedSeconds); }

    // The turns, counted from 1, on which the step says yes.
    static std::vector<int> Due(int turns, bool (AdDialogBox::*step)()) {
        std::vector<int> due;
        for (int turn = 1; turn <= turns; ++turn) {
            if ((Box().*step)()) due.push_back(turn);
        }
        return due;
    }
    // Coins and diamonds are added up so that one comparison notices a payout in either.
    static int Wealth() { return Data().progress.Coins() + Data().progress.Diamonds(); }
};

TEST_F(AdsTest, ConsentIsAskedOnceAndDecidesWhetherAdsStart) {
    Preferences::DeleteAll();
    Tap("RefuseAds");
    Run(0.5f);
    Preload();
    EXPECT_FALSE(Data().isMobileAdsInitialized);
    EXPECT_THAT(Due(6, &AdDialogBox::CanPlayInterstitialAd), ElementsAre());

    UserMessagingPlatformManager::Instance->ShowPrivacyOptions();
    Tap("AcceptAds");
    Run(0.5f);
    EXPECT_TRUE(Box().IsRewardedAdAvailable());

    // The answer must outlive the process: after the restart no dialog comes up and ads are
    // available again.
    Restart();
    Run(0.5f);
    EXPECT_FALSE(Scenes::Find("ConsentDialog"));
    EXPECT_TRUE(Data().adUserConsent);
    EXPECT_TRUE(Box().IsRewardedAdAvailable());

    UserMessagingPlatformManager::Instance->ShowPrivacyOptions();
    Tap("RefuseAds");
    // Ads may already be loaded at this point, and asking for more must not make them available
    // either.
    Preload();
    EXPECT_FALSE(Box().IsRewardedAdAvailable()) << "withdrawn consent holds at once";
}

TEST_F(AdsTest, InterstitialsAndOffersKeepTheirPace) {
    Allow();
    // The gaps between interstitials alternate between three turns and two, while an offer comes
    // on each third turn.
    EXPECT_THAT(Due(11, &AdDialogBox::CanPlayInterstitialAd), ElementsAre(1, 4, 6, 9, 11));
    EXPECT_THAT(Due(9, &AdDialogBox::CanPlayRewardVideoAd), ElementsAre(3, 6, 9));

    // Offline, an interstitial stays due, and an offer is missed.
    runtime->SetOnline(false);
    // Counting on from turn 11, the next interstitial falls due on turn 14, the third one offline.
    // It waits and comes on the first turn online, and two turns later the next follows. The offer
    // of turn 12 is lost instead, so the next is three turns away.
    EXPECT_THAT(Due(4, &AdDialogBox::CanPlayInterstitialAd), ElementsAre());
    EXPECT_THAT(Due(3, &AdDialogBox::CanPlayRewardVideoAd), ElementsAre());
    runtime->SetOnline(true);
    EXPECT_THAT(Due(3, &AdDialogBox::CanPlayInterstitialAd), ElementsAre(1, 3));
    EXPECT_THAT(Due(3, &AdDialogBox::CanPlayRewardVideoAd), ElementsAre(3));
}

TEST_F(AdsTest, AWatchedAdPaysByItsPurpose) {
    Allow();
    std::fill_n(Data().ownedSpace.begin(), 5, true);
    // The last two purposes pay no coins, yet they too must reset the purpose and the time scale,
    // or the following ad would start from the wrong state.
    const std::pair<Purpose, int> cases[] = {{Purpose::MainMenuNoCoinWatchAd, 258},
                                             {Purpose::RacingFeeNoCoinWatchAd, 258},
                                             {Purpose::ParkingLotNoCoinWatchAd, 12500},
                                             {Purpose::PayoutFineNoCoinWatchAd, 0},
                                             {Purpose::MissionRecovery, 0}};
    for (const auto& [purpose, coins] : cases) {
        const int before = Data().progress.Coins();
        Box().PlayRewardedAd(purpose);
        WatchAd();
        EXPECT_EQ(Data().progress.Coins() - before, coins) << static_cast<int>(purpose);
        EXPECT_EQ(Box().currentAdRewardType, Purpose::None);
        EXPECT_EQ(Time::Scale(), 1);
    }

    const int before = Wealth();
    bool calledBack = false;
    // A paying purpose is set, but the ad is requested from the manager directly with its own
    // callback. The callback has to run without the purpose paying out as well.
    Box().currentAdRewardType = Purpose::ParkingLotNoCoinWatchAd;
    GlobalAdsManager::Instance->ShowRewardedAd(
        RewardType::allOtherReward, [&] { calledBack = true; }, false);
    WatchAd();
    EXPECT_TRUE(calledBack);
    EXPECT_EQ(Wealth(), before);
}

TEST_F(AdsTest, AnAdClosedEarlyPaysNothingAndSaysSo) {
    Allow();
    int failures = 0;
    // The listener is added once and two ads are closed early, but the count ends at 1: it hears
    // of one failure, not of both. It captures a local variable, so it must not be called after
    // this test ends.
    AdDialogBox::RewardedFailedEvent.Add(&Box(), [&] { ++failures; });
    const int before = Wealth();
    for (int attempt = 0; attempt < 2; ++attempt) {
        Box().PlayRewardedAd(Purpose::ParkingLotNoCoinWatchAd);
        CloseAdAfter(1);
        EXPECT_EQ(Time::Scale(), 1);
    }
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Wealth(), before);
    EXPECT_THAT(AnalyticsEvents(), testing::Not(testing::Contains(testing::HasSubstr("AdsRewardReceived"))));
}

TEST_F(AdsTest, TheMenuOfferRunsOutOrPaysAndSaves) {
    Allow();
    Box().RewardAdPopup(true);
    // The offer is still there after 8.5 seconds and gone by 10.
    Run(8.5f);
    EXPECT_TRUE(UiProbe::ShowsText("Free reward"));
    Run(1.5f);
    EXPECT_FALSE(UiProbe::ShowsText("Free reward"));

    for (const bool coins : {true, false}) {
        // The pop-up picks its own currency, so it is opened again until the wanted one comes up.
        do Box().RewardAdPopup(true);
        while (Box().riwardedadIsCoin != coins);
        const int before = Wealth();
        Tap("AdOffer");
        Tap("WatchAd");
        WatchAd();
        // The reward is measured after Collect, which is why the balance is read before the offer
        // is tapped.
        Tap("Collect");
        // The upper bounds are exclusive: 2000 to 4999 coins, or 10 to 99 diamonds.
        EXPECT_THAT(Wealth() - before, testing::AllOf(testing::Ge(coins ? 2000 : 10), testing::Lt(coins ? 5000 : 100)));
        WorkQueue::DrainAll();
        const GameDataForSaving saved = *Data().LoadDataFromLocal();
        EXPECT_EQ(saved.coins + saved.diamonds, Wealth());
        Run(0.5f);
    }
}

TEST_F(AdsTest, OnlyAShowingAdFreezesTheGameAndOnlyThatIsUndone) {
    // Set before Allow, because the preloading in there already tries to start the ads.
    Provider().mode = LocalAds::Mode::FailToStart;
    Allow();
    EXPECT_FALSE(Data().isMobileAdsInitialized);

    Provider().mode = LocalAds::Mode::NoFill;
    // Stands for a pause made by the game itself. A load that finds no ad must leave it alone
    // instead of setting the scale back to 1.
    Time::SetScale(0);
    Preload();
    EXPECT_TRUE(Data().isMobileAdsInitialized);
    EXPECT_EQ(Time::Scale(), 0) << "a failed load ends no pause";
    Time::SetScale(1);
    // No ad is loaded yet, so this request stays open until the provider has one; the game must
    // not freeze while it waits.
    RewardedAdManager::Instance->RewardButton(RewardType::mainMenuPopUpReward);
    InterstitialAdManager::Instance->LoadInterstitialAd(true);
    Run(1);
    EXPECT_EQ(Time::Scale(), 1);

    // The button's ad loads at last, but does not come up.
    Provider().mode = LocalAds::Mode::FailToShow;
    Preload();
    EXPECT_FALSE(AdShows());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(AudioManager::audioManager->mute);

    Provider().mode = LocalAds::Mode::Fill;
    // A paused and a slowed game both have to come back at their own speed. With a starting scale
    // of 1 alone, code that always restored 1 would pass.
    for (const float speed : {0.0f, 0.5f}) {
        Time::SetScale(speed);
        Box().PlayInterstitalAd();
        EXPECT_TRUE(AudioManager::audioManager->mute);
        CloseAdAfter(1);
        EXPECT_EQ(Time::Scale(), speed);
        EXPECT_FALSE(AudioManager::audioManager->mute);
    }
}

}  // namespace
}  // namespace zv
