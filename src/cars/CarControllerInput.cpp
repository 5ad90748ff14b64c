// The player's controls: the named actions, and swipes that change lanes.
#include "cars/CarController.h"
#include "cars/CarSoundManager.h"
#include "cars/InputActions.h"
#include "core/state/GameData.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Haptics.h"
#include "engine/input/PlayerInput.h"
#include "engine/time/Time.h"

namespace zv {
namespace {

// Connects the touch screen and the named actions to the car's pedals, gears and lanes. SetInputs
// binds the handlers with this car as their owner, and UnbindInputs uses that owner to take them
// off. A touch that starts inside the allowed region opens a tracker for its slot, and TouchInput
// follows the finger until it has moved far enough or its time is up. The pedal handlers mainly
// set flags that the engine and shifting code act on later.
constexpr float kVibrationSeconds = 0.05f;
constexpr float kDesignHeight = 720;  // The screen that `swipeDist` is meant for.
constexpr int kFirstFinger = 1;       // Slot 0 only repeats one of the fingers.

}  // namespace

void CarController::SetInputs() {
    // Makes a second call harmless: without it each action would hold its handlers twice. Unlike
    // the unbinding, the binding needs requarements to be set.
    UnbindInputs();
    inputActions = std::make_shared<InputActions>();
    inputActions->Enable();
    for (int slot = kFirstFinger; slot < std::ssize(swipes); ++slot) {
        InputAction& contact = inputActions->Touch().TouchContact(slot);
        // The slot is captured by value, since the handler runs long after the loop has moved on.
        contact.started.Add(this, [this, slot] { TouchInputstart(slot); });
        contact.canceled.Add(this, [this, slot] { TouchInputend(slot); });
    }
    SwipingButton.Add(this, &CarController::TouchInput);

    if (!requarements->input) return;
    struct Binding {
        using Handler = void (CarController::*)(const InputContext&);
        std::string_view action;
        // Left null for actions that matter only on the press, such as changing lanes.
        Handler pressed, released = nullptr;
    };
    static constexpr Binding kBindings[]{
        {"Accelerate", &CarController::Acclerate, &CarController::Acclerate},
        {"Clutch", &CarController::Clutch, &CarController::Clutch},
        {"Brake", &CarController::Brake, &CarController::Brake},
        {"ShiftUp", &CarController::ShiftUp, &CarController::ShiftButtonUP},
        {"ShiftDown", &CarController::ShiftDown, &CarController::ShiftButtonUP},
        {"MoveDown", &CarController::ChangeLineDown},
        {"MoveUp", &CarController::ChangeLineUp},
        {"NOS", &CarController::Noses, &CarController::Noses},
        {"Horn", &CarController::Horn, &CarController::Horn},
    };
    for (const Binding& binding : kBindings) {
        InputAction& action = (*requarements->input)[binding.action];
        action.started.Add(this, binding.pressed);
        if (binding.released) action.canceled.Add(this, binding.released);
    }
}

void CarController::UnbindInputs() {
    inputActions.reset();
    swipes = {};
    SwipingButton.Remove(this, &CarController::TouchInput);
    if (!requarements || !requarements->input) return;
    // Goes through every action rather than the table above, so a new binding needs no change
    // here. It also removes handlers this car added to these events elsewhere.
    for (InputAction* action : requarements->input->actions.Actions()) {
        action->started.RemoveAll(this);
        action->canceled.RemoveAll(this);
    }
}

void CarController::Acclerate(const InputContext& context) {
    if (context.Started()) {
        accelerationPressed = true;
        // Pressed in the middle of a shift, the pedal is only remembered, and EndShift opens the
        // throttle.
        accelerator = !gearShifting;
    } else if (context.Canceled()) {
        accelerationPressed = accelerator = false;
        PlayBlowOffSound();
        FlameAtHighRevs();
    }
}

void CarController::Brake(const InputContext& context) {
    brake = !context.Canceled();
}

void CarController::Horn(const InputContext& context) {
    soundManager->Horn(!context.Canceled());
}

// Keys and drags on the pause panel are not meant for the car.
void CarController::Steer(int step) {
    if (Time::Scale() > 0) ChangeLine(step, true);
}

// The regions are margins given as shares of the screen: 0.1 on the left and right of a screen
// 1920 wide leaves 192 to 1728. Opposite margins that add up to 1 or more leave no room for a
// swipe.
bool CarController::CheckInsideSwipeRgion(float x, float y) const {
    const Vec2 share = Vec2(x, y) / Application::ScreenSize();
    const CarControllerRequarements& race = *requarements;
    return share.x > Clamp01(race.leftRegion) && share.x < 1 - Clamp01(race.rightRegion) &&
           share.y > Clamp01(race.downRegion) && share.y < 1 - Clamp01(race.upRegion);
}

void CarController::TouchInputstart(int slot) {
    const Vec2 position = inputActions->Touch().TouchPostion(slot).ReadValue();
    if (CheckInsideSwipeRgion(position.x, position.y)) swipes[slot] = {true, Time::Now() + swipeDur, position.y};
}

void CarController::TouchInput() {
    for (int slot = kFirstFinger; slot < std::ssize(swipes); ++slot) {
        Tracker& swipe = swipes[slot];
        // Expiry is tested before the distance, so a finger that gets there too late changes
        // nothing.
        if (Time::Now() > swipe.swipeEndTime) swipe.active = false;
        if (!swipe.active) continue;
        const float rise = inputActions->Touch().TouchPostion(slot).ReadValue().y - swipe.touchYstart;
        // Scales with the screen's height: a swipeDist of 50 means 100 pixels on a screen 1440
        // high.
        if (std::abs(rise) < swipeDist * Application::ScreenSize().y / kDesignHeight) continue;
        // One touch gives one lane change; the finger must lift and start again for the next.
        swipe.active = false;
        Steer(rise > 0 ? -1 : 1);
    }
}

void CarController::PlayBlowOffSound() {
    if (soundManager->blowOffSound) soundManager->blowOffSound->Play();
}

void CarController::Vibrate() {
    if (isActivePlayer && GameData::gameData->vibration) Haptics::Pulse(kVibrationSeconds);
}

}  // namespace zv
