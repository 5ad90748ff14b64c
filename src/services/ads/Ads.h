// The provider of ads, and the keeper of the player's consent to them. Main thread only; results come in a later frame.
#pragma once

#include <memory>
#include <string>

#include "engine/time/Future.h"

namespace zv {

enum class AdFormat { Rewarded, Interstitial };

// A loaded ad, good for one showing.
class Ad {
public:
    virtual ~Ad() = default;

    virtual bool CanShow() const = 0;
    // Covers the screen. Once it has closed, tells whether it was watched to its reward point; fails if it never came.
    virtual Future<bool> Show() = 0;
};
using AdPtr = std::shared_ptr<Ad>;

class Ads {
public:
    static Ads& Current();

    virtual ~Ads() = default;

    virtual Future<> Start() = 0;
    virtual Future<AdPtr> Load(AdFormat format, const std::string& unitId) = 0;
};

class Consent {
public:
    static Consent& Current();

    virtual ~Consent() = default;

    virtual Future<> UpdateInformation(bool underAgeOfConsent) = 0;
    virtual bool CanRequestAds() const = 0;

    // Each ends when the form is dismissed.
    virtual Future<> ShowFormIfRequired() = 0;
    virtual Future<> ShowPrivacyOptions() = 0;
};

}  // namespace zv
