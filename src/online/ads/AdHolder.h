// What the two ad managers share: one ad kept ready, and a game that stands still while it shows.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "services/ads/Ads.h"

namespace zv {

class AdHolder : public Component {
public:
    void Bind(Binder& bind) override;

    bool IsShowing() const { return showing; }

protected:
    explicit AdHolder(AdFormat adFormat) : format(adFormat) {}

    // Call from `Awake`: the newest takes over from an earlier one, with the ad that it held.
    void Succeed(AdHolder* earlier);

    bool HoldsAd();  // One that can be shown now; a stale one is dropped.
    bool HoldsAdOrLoads();
    void Load();  // Before the ad service has started, asks for that instead.
    Async<bool> Present();  // Shows the held ad and loads the next; true when its reward was earned.

    std::string testAndroidId, testIosId, androidId, iosId;  // The ad units.

private:
    Task Request();

    AdFormat format;
    bool testMode = false;
    AdPtr ad;
    TaskHandle loading;
    bool showing = false;
};

}  // namespace zv
