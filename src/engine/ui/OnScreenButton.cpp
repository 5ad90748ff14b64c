/*
 * Looks up the action's key, claims it from the input system and adds it to the button's own keys,
 * then passes the button's presses and releases on as presses of that key.
 */
#include "engine/ui/OnScreenButton.h"

#include "engine/input/InputActionSystem.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"

namespace zv {

void OnScreenButton::Bind(Binder& bind) {
    bind.Field("action", action);
}

void OnScreenButton::OnBuilt() {
    key = InputActionAsset().FindAction(action, true)->binding.key;
    Runtime::Get<InputActionSystem>().ClaimKey(*this, key);

    Button& button = *GetNode().Get<Button>();
    button.keys.push_back(key);
    button.Pressed.Add(this, [this] { Press(true); });
    button.Released.Add(this, [this] { Press(false); });
}

void OnScreenButton::Press(bool down) {
    // Passes on changes only, so disabling a button that is not held sends nothing.
    if (std::exchange(held, down) != down) Runtime::Get<InputActionSystem>().PressKey(key, down);
}

}  // namespace zv
