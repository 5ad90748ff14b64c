// The state behind `Input`. For the engine only.
#pragma once

#include <array>
#include <optional>
#include <set>

#include "engine/Runtime.h"
#include "engine/input/Input.h"

namespace zv {

struct InputState : System {
    void BeginFrame();

    std::vector<InputEvent> queued, events;
    std::array<Touch, Input::kTouchSlots> touches;
    std::array<int, Input::kTouchSlots> fingers{};  // The platform's id of the finger in each slot.
    std::set<std::string, std::less<>> heldKeys;
    Vec2 pointer{0};
    std::optional<Rect> textEntry;

private:
    // Each gives false for an event that changes nothing, such as the release of something not held.
    bool Apply(InputEvent& event);
    bool ApplyTouch(InputEvent& event);
    int SlotFor(const InputEvent& event) const;
    bool PressesAgain(const InputEvent& event) const;  // With a finger that was lifted in this frame.
};

}  // namespace zv
