#include "cars/InputActions.h"

namespace zv {

InputAction& InputActions::TouchActions::TouchContact(int slot) const {
    return Get()["TouchContact" + std::to_string(slot)];
}

InputAction& InputActions::TouchActions::TouchPostion(int slot) const {
    return Get()["TouchPostion" + std::to_string(slot)];
}

InputAction& InputActions::TouchActions::TouchDelta(int slot) const {
    return Get()["Touch" + std::to_string(slot) + "Delta"];
}

// Every lookup throws for a missing name, so a broken description fails here and not in the middle of a race.
InputActions::InputActions(const Json& description) : InputActionAsset(description) {
    using P = PlayerActions;
    for (const auto action : {&P::Accelerate, &P::Clutch, &P::Brake, &P::ShiftUp, &P::ShiftDown, &P::MoveDown,
                              &P::MoveUp, &P::NOS, &P::Swiperegion, &P::Horn}) {
        (Player().*action)();
    }
    for (const TouchActions& map : {Touch(), Touch1()}) {
        for (int slot = 0; slot < TouchActions::kSlots; ++slot) {
            map.TouchContact(slot);
            map.TouchPostion(slot);
            if (slot < TouchActions::kSlotsWithDelta) map.TouchDelta(slot);
        }
    }
}

}  // namespace zv
