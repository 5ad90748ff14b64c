#include "app/Components.h"
#include "engine/scene/Registry.h"
#include "online/ads/AdDialogBox.h"
#include "online/ads/RewardedAdManager.h"
#include "online/ads/InterstitialAdManager.h"
#include "online/ads/GlobalAdsManager.h"
#include "online/ads/GDPRConsent.h"
#include "online/ads/UserMessagingPlatformManager.h"
#include "services/ads/LocalAds.h"
#include "services/ads/LocalConsent.h"

namespace zv {

void RegisterOnlineComponents() {
    Registry::Add<AdDialogBox>("AdDialogBox");
    Registry::Add<RewardedAdManager>("RewardedAdManager");
    Registry::Add<InterstitialAdManager>("InterstitialAdManager");
    Registry::Add<GlobalAdsManager>("GlobalAdsManager");
    Registry::Add<GDPRConsent>("GDPRConsent");
    Registry::Add<UserMessagingPlatformManager>("UserMessagingPlatformManager");
    Registry::Add<PrivacyOptionsButton>("PrivacyOptionsButton");
    Registry::Add<PlaceholderAd>("PlaceholderAd");
    Registry::Add<ConsentForm>("ConsentForm");
}

}  // namespace zv
