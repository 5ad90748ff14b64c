/*
 * Shows a held interstitial with the sound off, then lets the waiting race carry on. `Show` mutes
 * the game, and `Present` in the base class turns the sound on again once the ad is over.
 */
#include "online/ads/InterstitialAdManager.h"

#include "core/AudioManager.h"
#include "core/shell/CanvasSingleTon.h"
#include "engine/scene/Binder.h"
#include "online/PlayerActivityReader.h"
#include "race/GamePlayManager.h"

namespace zv {

void InterstitialAdManager::Bind(Binder& bind) {
    AdHolder::Bind(bind);
    bind.Field("testInterstialAndroidAdId", testAndroidId);
    bind.Field("testInterstialIOSAdId", testIosId);
    bind.Field("interstialAndroidAdId", androidId);
    bind.Field("interstialIOSAdId", iosId);
}

void InterstitialAdManager::Awake() {
    Succeed(Instance.Get());
    Instance = this;
}

void InterstitialAdManager::LoadInterstitialAd(bool showAtOnce) {
    Load();
    if (showAtOnce) ShowInterstitialAd();
}

void InterstitialAdManager::ShowInterstitialAd() {
    if (HoldsAd()) StartTask(Show());
}

Task InterstitialAdManager::Show() {
    if (AudioManager::audioManager) AudioManager::audioManager->Mute();
    co_await Present();
    // Reached after a failed show as well, since `Present` catches the error; otherwise the race's
    // result would go on waiting.
    ReleaseRace();
    PlayerActivityReader::LogAdsCompleted();
}

void InterstitialAdManager::ReleaseRace() {
    CanvasSingleTon::RunOnMainThread.Enqueue([] {
        // Checked when the queue runs, as the race may have ended since.
        if (GamePlayManager::instance) GamePlayManager::instance->OnInterstialClosed();
    });
}

}  // namespace zv
