// Asks for the player's consent to ads, and starts the ad service once it has been given.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace zv {

class UserMessagingPlatformManager : public Component {
public:
    using Error = std::optional<std::string>;

    static inline Ref<UserMessagingPlatformManager> Instance;

    static void QueueInitialization();  // `InitializeAdMob`, through the main-thread queue.

    void Bind(Binder& bind) override;

    void RequestConsent();
    void ShowPrivacyOptions();
    void CheckCanRequestAds();
    void InitializeAdMob();  // The one way to start the ad service. Without consent it does nothing.

    bool adsInitialized = false, isInitializing = false;

private:
    using Completion = void (UserMessagingPlatformManager::*)(const Error&);

    void Awake() override;
    void Start() override { RequestConsent(); }
    Task Complete(Future<> work, Completion completion);
    void OnConsentInfoUpdated(const Error& error);
    void OnConsentFormDismissed(const Error& error);
    void OnPrivacyOptionsClosed(const Error& error);
    void OnAdsStarted(const Error& error);
};

// Lets a button in any scene open the privacy options.
class PrivacyOptionsButton : public Component {
public:
    void Bind(Binder& bind) override;
};

}  // namespace zv
