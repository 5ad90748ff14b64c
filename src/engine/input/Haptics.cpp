/*
 * Plays rumble on the first haptic device and announces each pulse through an event, with or
 * without a device.
 */
#include "engine/input/Haptics.h"

#include <SDL.h>

#include "engine/Runtime.h"

namespace zv::Haptics {
namespace {

struct Motor : System {
    Motor() {
        // Under a virtual clock no device is opened, yet `pulsed` still fires.
        if (Runtime::Current().Options().virtualClock) return;
        started = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
        if (started && SDL_NumHaptics() > 0) device.reset(SDL_HapticOpen(0));
        // A device that cannot rumble is closed, so a non-null `device` is ready to play.
        if (device && SDL_HapticRumbleInit(device.get()) != 0) device.reset();
    }
    ~Motor() override {
        // Closing the window may already have shut everything down, devices included.
        if (SDL_WasInit(SDL_INIT_HAPTIC) == 0) std::ignore = device.release();
        // The device must close before its subsystem quits; `started` pairs that quit with a
        // successful start.
        device.reset();
        if (started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> device{nullptr, SDL_HapticClose};
    bool started = false;
    Event<float> pulsed;
};

}  // namespace

void Pulse(float seconds) {
    Motor& motor = Runtime::Get<Motor>();
    if (motor.device) SDL_HapticRumblePlay(motor.device.get(), 1, RoundToInt(seconds * 1000));
    motor.pulsed(seconds);
}

Event<float>& Pulsed() {
    return Runtime::Get<Motor>().pulsed;
}

}  // namespace zv::Haptics
