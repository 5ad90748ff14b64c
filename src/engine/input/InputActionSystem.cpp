/*
 * Hands the frame's input events to the registered assets. OnInput sorts them into keys and
 * touches; a claimed key is skipped there and arrives through PressKey instead. Assets and buttons
 * are held by references that are tested before use, and dead ones are cleared when the next is
 * added.
 */
#include "engine/input/InputActionSystem.h"

#include "engine/input/Input.h"

namespace zv {

void InputActionSystem::Add(InputActionAsset& asset) {
    std::erase_if(assets, [](const Ref<InputActionAsset>& known) { return !known; });
    assets.emplace_back(&asset);
}

void InputActionSystem::ClaimKey(Object& button, const std::string& key) {
    std::erase_if(claims, [](const Claim& claim) { return !claim.button; });
    claims.push_back({&button, key});
}

bool InputActionSystem::IsClaimed(const std::string& key) const {
    // A claim may outlast its button until the next ClaimKey, hence the test of `button`.
    return std::ranges::any_of(claims, [&](const Claim& claim) { return claim.button && claim.key == key; });
}

void InputActionSystem::PressKey(const std::string& key, bool down) {
    // Walks a copy, as a handler may build an asset, which calls Add.
    for (const Ref<InputActionAsset>& asset : std::vector(assets)) {
        if (asset) asset->PressKey(key, down);
    }
}

void InputActionSystem::OnInput() {
    using enum InputEvent::Kind;
    for (const InputEvent& event : Input::Events()) {
        // Releases pass even during text entry, or a key held when it began would stay pressed.
        if (event.kind == KeyUp || (event.kind == KeyDown && !Input::IsEnteringText())) {
            if (!IsClaimed(event.text)) PressKey(event.text, event.kind == KeyDown);
        } else if (event.kind == TouchDown || event.kind == TouchMove || event.kind == TouchUp ||
                   event.kind == TouchCancel) {
            for (const Ref<InputActionAsset>& asset : std::vector(assets)) {
                if (asset) asset->HandleTouch(event);
            }
        }
    }
}

}  // namespace zv
