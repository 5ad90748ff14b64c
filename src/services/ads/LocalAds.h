// Ads without a provider: a placeholder card with a countdown. assets/data/ads.json says how it behaves.
#pragma once

#include <string_view>

#include "engine/Runtime.h"
#include "engine/scene/Component.h"
#include "services/ads/Ads.h"

namespace zv {

class Label;
class Slider;

// The card. Destroying it closes the ad.
class PlaceholderAd : public Component {
public:
    void Bind(Binder& bind) override;
    void Play(AdFormat format, float seconds);

    Future<bool> closed;

private:
    void Update() override;
    void OnDestroy() override;

    Ref<Label> countdown;
    Ref<Slider> progress;
    Ref<Node> rewardAhead, rewardEarned;
    bool rewarded = false;
    float length = 0, left = 0;  // Real seconds.
};

class LocalAds : public Ads, public System {
public:
    enum class Mode { Fill, NoFill, FailToStart, FailToShow };

    static Mode ModeNamed(std::string_view name);  // "fill", "no-fill", "fail-to-start", "fail-to-show"; else throws.

    LocalAds();

    Future<> Start() override;
    Future<AdPtr> Load(AdFormat format, const std::string& unitId) override;

    Mode mode = Mode::Fill;
    float rewardedSeconds = 0, interstitialSeconds = 0;

private:
    bool started = false;
};

}  // namespace zv
