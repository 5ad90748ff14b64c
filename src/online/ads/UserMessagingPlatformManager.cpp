/*
 * Leads from the consent question to a running ad service. `Start` asks for up-to-date consent
 * information, then for the form if one is required, and after each step `CheckCanRequestAds`
 * queues `InitializeAdMob` if ads are allowed. Once the service runs, the first rewarded ad is
 * loaded. Each asynchronous step goes through `Complete`, which hands its result to the next
 * method.
 */
#include "online/ads/UserMessagingPlatformManager.h"

#include "core/shell/CanvasSingleTon.h"
#include "core/shell/Persistent.h"
#include "core/state/GameData.h"
#include "engine/scene/Binder.h"
#include "online/ads/RewardedAdManager.h"

namespace zv {

// Static, so that `AdHolder::Load` can ask without an instance at hand; the instance is looked up
// when the queue runs.
void UserMessagingPlatformManager::QueueInitialization() {
    CanvasSingleTon::RunOnMainThread.Enqueue([] {
        if (Instance) Instance->InitializeAdMob();
    });
}

void UserMessagingPlatformManager::Bind(Binder& bind) {
    bind.Action("ShowPrivacyOptions", this, &UserMessagingPlatformManager::ShowPrivacyOptions);
}

void UserMessagingPlatformManager::Awake() {
    KeepFirst(Instance, this);
}

// Turns a thrown failure into text, so each completion handles both outcomes; an empty `error`
// means success. The completion is called outside the try block, so its own exceptions are not
// mistaken for a failure of the work.
Task UserMessagingPlatformManager::Complete(Future<> work, Completion completion) {
    Error error;
    try {
        co_await work;
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    (this->*completion)(error);
}

void UserMessagingPlatformManager::RequestConsent() {
    Log::Info("Updating the consent information");
    StartTask(Complete(Consent::Current().UpdateInformation(/*underAgeOfConsent=*/false),
                       &UserMessagingPlatformManager::OnConsentInfoUpdated));
}

void UserMessagingPlatformManager::OnConsentInfoUpdated(const Error& error) {
    if (error) Log::Error("The consent information was not updated: {}", *error);
    // Comes before the error check because consent given in an earlier session can still allow ads
    // when the update fails. It also lets the service start without waiting for the form.
    CheckCanRequestAds();
    if (error) return;
    StartTask(Complete(Consent::Current().ShowFormIfRequired(), &UserMessagingPlatformManager::OnConsentFormDismissed));
}

void UserMessagingPlatformManager::OnConsentFormDismissed(const Error& error) {
    if (error) {
        Log::Error("The consent form failed: {}", *error);
    } else {
        Log::Info("The consent form was dismissed");
    }
    // Checked after a failed form too, as consent may already be in place.
    CheckCanRequestAds();
}

void UserMessagingPlatformManager::ShowPrivacyOptions() {
    StartTask(Complete(Consent::Current().ShowPrivacyOptions(), &UserMessagingPlatformManager::OnPrivacyOptionsClosed));
}

void UserMessagingPlatformManager::OnPrivacyOptionsClosed(const Error& error) {
    if (error) {
        Log::Error("The privacy options failed: {}", *error);
        // Unlike the consent form, a failure here ends without a new check.
        return;
    }
    Log::Info("The privacy options were closed");
    CheckCanRequestAds();
}

void UserMessagingPlatformManager::CheckCanRequestAds() {
    const bool allowed = Consent::Current().CanRequestAds();
    Log::Info("Ads may {}be requested", allowed ? "" : "not ");
    if (allowed) QueueInitialization();
}

void UserMessagingPlatformManager::InitializeAdMob() {
    // The checks before and after the form can both queue a start, so the second must find one of
    // these flags set and do nothing.
    if (adsInitialized || isInitializing || !Consent::Current().CanRequestAds()) return;
    isInitializing = true;
    Log::Info("Starting the ad service");
    StartTask(Complete(Ads::Current().Start(), &UserMessagingPlatformManager::OnAdsStarted));
}

void UserMessagingPlatformManager::OnAdsStarted(const Error& error) {
    // Cleared on failure as well, so a later request can try again.
    isInitializing = false;
    if (error) {
        Log::Error("The ad service did not start: {}", *error);
        return;
    }
    // The copy in the game data is the one `AdHolder::Load` reads. It must be set before the load
    // below, which would otherwise queue another start instead of requesting an ad.
    adsInitialized = GameData::gameData->isMobileAdsInitialized = true;
    Log::Info("The ad service has started");
    RewardedAdManager::Instance->LoadRewardedAd();
}

void PrivacyOptionsButton::Bind(Binder& bind) {
    bind.Action<>("Open", [] { UserMessagingPlatformManager::Instance->ShowPrivacyOptions(); });
}

}  // namespace zv
