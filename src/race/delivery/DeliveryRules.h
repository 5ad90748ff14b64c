// The terms of a delivery, which follow from the car that makes it.
#pragma once

#include "core/state/GameEnums.h"

namespace zv {

struct Gears;

namespace DeliveryRules {

float MeanTorque(const Gears& gearSet);  // Without neutral.
float ComputeDistanceMiles(float vKph, float avgTorque);
// The time at top speed, and a little to get there: less for a car with more torque.
float ComputeTimeSeconds(int miles, float vKph, float torqueInc);
int GetIntensity(int xp, bool isJapan);  // The number of traffic cars.

int Reward(int miles, int deposit, float multiplier);  // Paid on top of the returned deposit.
bool IsRuined(TimeAttackType kind, float loadLeft);    // `loadLeft` is 0..1.

}  // namespace DeliveryRules
}  // namespace zv
