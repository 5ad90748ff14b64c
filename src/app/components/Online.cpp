/*
 * Registers the ad, consent, leaderboard, network, remote configuration and update component types
 * with Registry, in one function that takes no arguments and has no branches. Each Add call pairs
 * a class, given as the template argument, with a string of the same spelling. A new type needs
 * both its Add line and a header that declares it.
 */
#include "app/Components.h"
#include "engine/scene/Registry.h"
#include "online/ads/AdDialogBox.h"
#include "online/ads/RewardedAdManager.h"
#include "online/ads/InterstitialAdManager.h"
#include "online/ads/GlobalAdsManager.h"
#include "online/ads/GDPRConsent.h"
#include "online/DeepLinkManager.h"
#include "online/config/FirebaseRemoteConfigHandler.h"
#include "online/config/RemoteConfigManager.h"
#include "online/config/UpdatePopupUI.h"
#include "online/leaderboard/LeaderBoardPlaceHolder.h"
#include "online/network/NetworkComponents.h"
#include "online/realtime/LeaderBoard.h"
#include "online/realtime/LeaderBoardLoader.h"
#include "online/leaderboard/LeaderboardUI.h"
#include "online/ads/UserMessagingPlatformManager.h"
#include "services/ads/LocalAds.h"
#include "services/ads/LocalConsent.h"

namespace zv {

// LeaderBoard, LeaderBoardLoader and LeaderBoardPlaceHolder have a capital B, while
// LeaderboardDisplay and LeaderboardUI do not. C++ names and string comparisons are
// case-sensitive, so the two spellings are not interchangeable.
void RegisterOnlineComponents() {
    Registry::Add<AdDialogBox>("AdDialogBox");
    Registry::Add<RewardedAdManager>("RewardedAdManager");
    Registry::Add<InterstitialAdManager>("InterstitialAdManager");
    Registry::Add<GlobalAdsManager>("GlobalAdsManager");
    Registry::Add<GDPRConsent>("GDPRConsent");
    Registry::Add<UserMessagingPlatformManager>("UserMessagingPlatformManager");
    // PrivacyOptionsButton has no include named after it; its declaration arrives through one of
    // the other headers, so an include that looks unused may still be needed.
    Registry::Add<PrivacyOptionsButton>("PrivacyOptionsButton");
    Registry::Add<PlaceholderAd>("PlaceholderAd");
    Registry::Add<ConsentForm>("ConsentForm");
    Registry::Add<LeaderBoardPlaceHolder>("LeaderBoardPlaceHolder");
    Registry::Add<LeaderboardDisplay>("LeaderboardDisplay");
    Registry::Add<LeaderboardUI>("LeaderboardUI");
    Registry::Add<FirebaseRemoteConfigHandler>("FirebaseRemoteConfigHandler");
    Registry::Add<DeepLinkManager>("DeepLinkManager");
    Registry::Add<LeaderBoardLoader>("LeaderBoardLoader");
    Registry::Add<LeaderBoard>("LeaderBoard");
    Registry::Add<ConnectToNetwork>("ConnectToNetwork");
    Registry::Add<CreateOrJoinRoom>("CreateOrJoinRoom");
    Registry::Add<GetNetworkData>("GetNetworkData");
    Registry::Add<SpawnPlayerOverNet>("SpawnPlayerOverNet");
    Registry::Add<ManualNetworkView>("ManualNetworkView");
    Registry::Add<UpdatePopupUI>("UpdatePopupUI");
    Registry::Add<RemoteConfigManager>("RemoteConfigManager");
    Registry::Add<CheckForUpdatesManager>("CheckForUpdatesManager");
    Registry::Add<CheckForRewardsManager>("CheckForRewardsManager");
}

}  // namespace zv
