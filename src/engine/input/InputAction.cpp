/*
 * Parses control paths into bindings and turns presses into the events that actions raise. An
 * asset calls SetPressed for keys and presses and raises performed itself for moves; a map
 * switches its actions on and off together and hooks receivers to their phases. Positions and
 * movements are not stored here: ReadValue asks Input for the bound touch slot.
 */
#include "engine/input/InputAction.h"

#include <stdexcept>

#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"

namespace zv {
namespace {

using Control = InputBinding::Control;

// AddCallbacks and RemoveCallbacks both walk this list, so what one hooks up the other takes away.
constexpr std::array kPhases{&InputAction::started, &InputAction::performed, &InputAction::canceled};

}  // namespace

InputBinding InputBinding::Parse(const std::string& path) {
    constexpr std::string_view kKeyboard = "<Keyboard>/";
    // "<Keyboard>/W" gives the key "w", while the stored path keeps its own case.
    if (path.starts_with(kKeyboard)) return {path, Control::Key, ToLower(path.substr(kKeyboard.size()))};

    // A mouse acts as the primary touch, and a pointer's own bindings name it so.
    constexpr std::pair<const char*, Control> kPrimary[]{{"<Mouse>/position", Control::Position},
                                                         {"<Mouse>/press", Control::Press},
                                                         {"<Touchscreen>/position", Control::Position},
                                                         {"<Touchscreen>/Press", Control::Press},
                                                         {"<Touchscreen>/press", Control::Press}};
    for (const auto& [named, control] : kPrimary) {
        if (path == named) return {path, control, {}, 0};
    }

    constexpr std::pair<const char*, Control> kControls[]{
        {"/press", Control::Press}, {"/position", Control::Position}, {"/delta", Control::Delta}};
    for (const auto& [ending, control] : kControls) {
        // primaryTouch and touch0 both give slot 0 but differ in path, so their bindings do not
        // compare equal.
        if (path == std::string("<Touchscreen>/primaryTouch") + ending) return {path, control, {}, 0};
        for (int slot = 0; slot < Input::kTouchSlots; ++slot) {
            // "<Touchscreen>/touch2/position" gives Position and slot 2; touch8 matches nothing
            // and ends in the throw below.
            if (path == "<Touchscreen>/touch" + std::to_string(slot) + ending) return {path, control, {}, slot};
        }
    }
    throw std::invalid_argument("'" + path + "' is neither a key nor a touch");
}

InputAction::InputAction(std::string actionName, InputBinding boundTo)
    : name(std::move(actionName)), id(Random::NewGuid()), binding(std::move(boundTo)) {}

Vec2 InputAction::ReadValue() const {
    if (!enabled) return Vec2(0);
    if (binding.control == Control::Position) return Input::GetTouch(binding.slot).position;
    if (binding.control == Control::Delta) return Input::GetTouch(binding.slot).delta;
    // A key or a press reads as (1, 0) while down and as (0, 0) otherwise.
    return {pressed ? 1 : 0, 0};
}

void InputAction::SetPressed(bool down) {
    // The new state is stored before an event goes out, so a handler that asks IsPressed sees it.
    // Repeating the present state raises nothing.
    if (std::exchange(pressed, down) == down) return;
    if (!down) return canceled({InputPhase::Canceled, this});
    started({InputPhase::Started, this});
    performed({InputPhase::Performed, this});
}

InputAction& InputActionMap::operator[](std::string_view actionName) {
    if (InputAction* action = Find(actionName)) return *action;
    throw std::out_of_range("the input map '" + name + "' has no action '" + std::string(actionName) + "'");
}

InputAction* InputActionMap::Find(std::string_view nameOrId) {
    for (InputAction& action : actions) {
        if (action.name == nameOrId || action.id == nameOrId) return &action;
    }
    return nullptr;
}

void InputActionMap::SetEnabled(bool value) {
    enabled = value;
    for (InputAction& action : actions) {
        // Comes before the action is switched off, and raises canceled only for what is held.
        // Enabling presses nothing: a key that is already down has to be pressed again.
        if (!enabled) action.SetPressed(false);
        action.enabled = enabled;
    }
}

void InputActionMap::AddCallbacks(InputActionReceiver* receiver) {
    if (!receiver || std::find(receivers.begin(), receivers.end(), receiver) != receivers.end()) return;
    receivers.emplace_back(receiver);
    // Hooks up only the actions that the map has by now; one added later would not reach this
    // receiver.
    for (InputAction& action : actions) {
        for (const auto phase : kPhases) (action.*phase).Add(receiver, &InputActionReceiver::OnAction);
    }
}

void InputActionMap::RemoveCallbacks(InputActionReceiver* receiver) {
    if (!receiver || std::erase(receivers, receiver) == 0) return;
    for (InputAction& action : actions) {
        for (const auto phase : kPhases) (action.*phase).Remove(receiver, &InputActionReceiver::OnAction);
    }
}

void InputActionMap::SetCallbacks(InputActionReceiver* receiver) {
    // Walks a copy, as RemoveCallbacks erases from `receivers`. With null, the old receivers go
    // and none takes their place.
    for (const Ref<InputActionReceiver>& registered : std::vector(receivers)) RemoveCallbacks(registered.Get());
    AddCallbacks(receiver);
}

}  // namespace zv
