// Vibration, on a device that has a motor.
#pragma once

#include "engine/base/Event.h"

namespace zv::Haptics {

void Pulse(float seconds);
Event<float>& Pulsed();  // Raised with or without a motor.

}  // namespace zv::Haptics
