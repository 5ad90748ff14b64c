/*
 * Keeps at most one loaded ad and shows each one once. `Load` starts a request, `HoldsAd` throws
 * away an ad that has gone stale, and `Present` takes the ad out, stops game time until it closes
 * and then loads the next. `Present` uses the ad without a check, so a derived class must have had
 * true from `HoldsAd` just before.
 */
#include "online/ads/AdHolder.h"

#include "core/AudioManager.h"
#include "core/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "online/PlayerActivityReader.h"
#include "online/ads/UserMessagingPlatformManager.h"

namespace zv {

void AdHolder::Bind(Binder& bind) {
    bind.Field("testMode", testMode);
}

void AdHolder::Succeed(AdHolder* earlier) {
    // The ad is moved out first, because destroying the earlier node takes its holder with it.
    if (earlier) {
        ad = std::move(earlier->ad);
        earlier->GetNode().DestroyNow();
    }
    GetNode().MakePersistent();
}

bool AdHolder::HoldsAd() {
    // Consent may have been withdrawn since it was loaded.
    if (ad && !(ad->CanShow() && Consent::Current().CanRequestAds())) ad.reset();
    return ad != nullptr;
}

bool AdHolder::HoldsAdOrLoads() {
    if (HoldsAd()) return true;
    Load();
    return false;
}

void AdHolder::Load() {
    if (!GameData::gameData->isMobileAdsInitialized) {
        // Safe to repeat: `InitializeAdMob` ignores further calls while the service is starting.
        UserMessagingPlatformManager::QueueInitialization();
    } else if (Consent::Current().CanRequestAds() && !loading.IsRunning() && !showing) {
        loading = StartTask(Request());
    }
}

Task AdHolder::Request() {
    const Future<AdPtr> request = Ads::Current().Load(format, testMode ? testAndroidId : androidId);
    try {
        ad = co_await request;
    } catch (const std::exception& error) {
        // A failed load leaves the holder empty until something calls `Load` again.
        Log::Info("No ad was loaded: {}", error.what());
    }
}

Async<bool> AdHolder::Present() {
    // Emptied before the ad opens, so `HoldsAd` is false meanwhile and the same ad cannot be shown
    // twice.
    const AdPtr shown = std::exchange(ad, nullptr);
    const Future<bool> closed = shown->Show();
    // Put back after the ad: a game at 1 returns to 1, one paused at 0 stays at 0.
    const float timeScale = Time::Scale();
    if (!closed.Failed()) {
        Time::SetScale(0);
        PlayerActivityReader::LogAdsShown();
    }

    bool earned = false;
    showing = true;
    try {
        earned = co_await closed;
    } catch (const std::exception& error) {
        Log::Warn("An ad was not shown: {}", error.what());
    }
    // Must be cleared before `Load` below, which requests nothing while an ad is showing.
    showing = false;

    // Only this freeze is undone: a paused game stays paused, and a speed set meanwhile is kept.
    if (Time::Scale() == 0) Time::SetScale(timeScale);
    if (AudioManager::audioManager) AudioManager::audioManager->UnMute();
    Load();
    co_return earned;
}

}  // namespace zv
