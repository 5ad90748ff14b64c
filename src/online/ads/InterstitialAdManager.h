// Keeps one interstitial ready, and shows it between races.
#pragma once

#include "online/ads/AdHolder.h"

namespace zv {

class InterstitialAdManager : public AdHolder {
public:
    static inline Ref<InterstitialAdManager> Instance;

    static void ReleaseRace();  // Tells the race's result, which waits for the ad, to carry on.

    InterstitialAdManager() : AdHolder(AdFormat::Interstitial) {}
    void Bind(Binder& bind) override;

    bool CanShowInterstitialAd() { return HoldsAdOrLoads(); }  // When not, one starts to load.
    void LoadInterstitialAd(bool showAtOnce);
    void ShowInterstitialAd();  // Does nothing without an ad.

private:
    void Awake() override;
    Task Show();
};

}  // namespace zv
