/*
 * Pairs each condition with its toast: a shared helper warns when the condition fails and passes
 * the result on, so callers can simply return on false.
 */
#include "garage/GarageNotices.h"

#include "core/model/Car.h"
#include "core/shell/GamePlayLog.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/locale/Locale.h"

namespace zv::GarageNotices {
namespace {

bool Require(bool condition, std::string_view otherwise) {
    if (!condition) Warn(otherwise);
    return condition;
}

}  // namespace

void Warn(std::string_view key, float seconds) {
    GamePlayLog::instance->LogError("warning", Locale::Text(key), seconds);
}

bool RequireIdle(const Car& car) {
    // The && stops at the first refusal, so only one toast appears.
    return Require(!car.carBuildingInProgress, "garage.being-built") &&
           Require(!car.serviceInProgress, "garage.in-service");
}

bool RequireNetwork() {
    return Require(Application::IsOnline(), "garage.offline");
}

void WatchAd(Animator& offer, AdDialogBox::AdRewards purpose) {
    // The network is tested first, so an offline player is told that rather than that no ad is
    // available.
    if (RequireNetwork() && Require(AdDialogBox::adDialogBox->IsRewardedAdAvailable(), "garage.no-ad")) {
        AdDialogBox::adDialogBox->PlayRewardedAd(purpose);
    } else {
        offer.SetBool("open", false);
    }
}

}  // namespace zv::GarageNotices
