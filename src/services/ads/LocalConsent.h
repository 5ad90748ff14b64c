// Consent without a provider: one form, whose answer is kept in the preferences.
#pragma once

#include "engine/Runtime.h"
#include "engine/scene/Component.h"
#include "services/ads/Ads.h"

namespace zv {

// Its prefab shows it on `asked`, and destroys it once it has been answered.
class ConsentForm : public Component {
public:
    void Bind(Binder& bind) override;

    Future<> dismissed;

private:
    void Start() override { asked(); }
    void OnDestroy() override { dismissed.Resolve(); }

    Event<> asked;
};

class LocalConsent : public Consent, public System {
public:
    static bool IsAnswered();
    static void Remember(bool accepted);
    void Answer(bool accepted);  // In the player's place: an open form goes away.

    Future<> UpdateInformation(bool underAgeOfConsent) override;
    bool CanRequestAds() const override;
    Future<> ShowFormIfRequired() override;
    Future<> ShowPrivacyOptions() override;

private:
    Ref<ConsentForm> form;
};

}  // namespace zv
