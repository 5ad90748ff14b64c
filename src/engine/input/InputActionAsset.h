// A set of action maps built from a JSON description. Its enabled maps hear the keys and touches of every frame.
#pragma once

#include <optional>

#include "engine/input/InputAction.h"

namespace zv {

class Json;
struct InputEvent;

class InputActionAsset : public Object {
public:
    static const Json& DefaultDescription();  // assets/data/input-actions.json

    explicit InputActionAsset(const Json& description = DefaultDescription());
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    void Enable();
    void Disable();

    InputActionMap& FindMap(std::string_view mapName);  // Throws when there is none.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false);
    InputAction* FindBinding(const InputBinding& binding);  // The first action bound to it.
    std::vector<InputAction*> Actions();
    bool Contains(const InputAction& action) { return FindAction(action.id) != nullptr; }

    // When set, only this binding, or only these devices ("Keyboard", "Touchscreen"), are heard.
    std::optional<InputBinding> bindingMask;
    std::optional<std::vector<std::string>> devices;

private:
    friend class InputActionSystem;
    std::vector<InputAction*> Listening(InputBinding::Control control);
    void PressKey(std::string_view key, bool down);
    void HandleTouch(const InputEvent& event);

    std::deque<InputActionMap> maps;
};

}  // namespace zv
