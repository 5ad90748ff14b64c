// The refusals that the garage's pages share.
#pragma once

#include <string_view>

#include "online/ads/AdDialogBox.h"

namespace zv {

class Animator;
class Car;

namespace GarageNotices {

// A warning toast with the text of that key.
void Warn(std::string_view key, float seconds = 2);

// Each says why, when it gives false.
bool RequireIdle(const Car& car);  // Neither being built nor in service.
bool RequireNetwork();

// The watch button of an offer made to a player who is short of coins. It closes the offer when no ad can play.
void WatchAd(Animator& offer, AdDialogBox::AdRewards purpose);

}  // namespace GarageNotices
}  // namespace zv
