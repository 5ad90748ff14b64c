// The game's controls by name. Each user makes one of its own; all maps start disabled.
#pragma once

#include "engine/input/InputActionAsset.h"

namespace zv {

class InputActions : public InputActionAsset {
public:
    // The race controls.
    struct PlayerActions : InputActionMapView {
        InputAction& Accelerate() const { return Get()["Accelerate"]; }
        InputAction& Clutch() const { return Get()["Clutch"]; }
        InputAction& Brake() const { return Get()["Brake"]; }
        InputAction& ShiftUp() const { return Get()["ShiftUp"]; }
        InputAction& ShiftDown() const { return Get()["ShiftDown"]; }
        InputAction& MoveDown() const { return Get()["MoveDown"]; }
        InputAction& MoveUp() const { return Get()["MoveUp"]; }
        InputAction& NOS() const { return Get()["NOS"]; }
        InputAction& Swiperegion() const { return Get()["Swiperegion"]; }
        InputAction& Horn() const { return Get()["Horn"]; }
    };

    // Slot 0 is the primary touch, and slots 1 to 7 are the fingers, the first of which is the primary touch again.
    struct TouchActions : InputActionMapView {
        static constexpr int kSlots = 8, kSlotsWithDelta = 5;

        InputAction& TouchContact(int slot) const;
        InputAction& TouchPostion(int slot) const;
        InputAction& TouchDelta(int slot) const;
    };
    using Touch1Actions = TouchActions;

    // Throws when the description lacks one of the maps or actions.
    explicit InputActions(const Json& description = DefaultDescription());

    PlayerActions Player() { return {{FindMap("Player")}}; }
    TouchActions Touch() { return {{FindMap("Touch")}}; }
    Touch1Actions Touch1() { return {{FindMap("Touch1")}}; }
};

}  // namespace zv
