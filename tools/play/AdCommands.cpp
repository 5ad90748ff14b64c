// The commands that steer the stand-in ad provider.
#include "StateCommands.h"
#include "online/ads/InterstitialAdManager.h"
#include "online/ads/RewardedAdManager.h"
#include "online/ads/UserMessagingPlatformManager.h"
#include "services/ads/LocalAds.h"
#include "services/ads/LocalConsent.h"

namespace zv::play {
namespace {

// given consent yes|no
const Given consent("consent", [](GameData& game, Words& words) {
    const std::string answer = words.Text();
    if (answer != "yes" && answer != "no") throw std::runtime_error("consent is 'yes' or 'no'");
    game.adUserConsent = answer == "yes";
    Runtime::Get<LocalConsent>().Answer(game.adUserConsent);
    UserMessagingPlatformManager::Instance->CheckCanRequestAds();
});

// ads fill|no-fill|fail-to-start|fail-to-show
const Command ads("ads",
                  [](Session&, Words& words) { Runtime::Get<LocalAds>().mode = LocalAds::ModeNamed(words.Text()); });

// An ad of each kind is ready. As in the game, asking starts to load them.
const Condition loaded("ads-loaded", [](Words&) {
    return [] {
        const bool rewarded = RewardedAdManager::Instance->CanShowRewardedAd();
        return InterstitialAdManager::Instance->CanShowInterstitialAd() && rewarded;
    };
});

}  // namespace
}  // namespace zv::play
