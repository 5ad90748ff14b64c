/*
 * Turns mouse and touch input into one pointer for the colour picker. Awake builds the actions
 * from a JSON description, OnEnable subscribes to press and release, and OnDisable undoes that;
 * between them `pointerDown` follows the press, while the position is read on request.
 */
#include "decals/ColorPickerInput.h"

#include "engine/base/Json.h"

namespace zv {

const Json& ColorPickerActions::Description() {
    static const Json description = Json::Parse(R"({
        "version": 1,
        "name": "ColorPickerActions",
        "maps": {
            "Touch": {
                "ScreenPosition": ["<Mouse>/position", "<Touchscreen>/position"],
                "PointerClick": ["<Mouse>/press", "<Touchscreen>/Press"]
            }
        }
    })");
    return description;
}

ColorPickerActions::ColorPickerActions(const Json& description) : InputActionAsset(description) {
    Touch().ScreenPosition();
    Touch().PointerClick();
}

void ColorPickerInput::Awake() {
    instance = this;
    inputActions = std::make_unique<ColorPickerActions>();
}

void ColorPickerInput::OnEnable() {
    inputActions->Enable();
    InputAction& click = inputActions->Touch().PointerClick();
    // Registered under `this`, the key by which OnDisable removes both handlers.
    click.started.Add(this, [this] { pointerDown = true; });
    click.canceled.Add(this, [this] { pointerDown = false; });
}

void ColorPickerInput::OnDisable() {
    InputAction& click = inputActions->Touch().PointerClick();
    click.started.RemoveAll(this);
    click.canceled.RemoveAll(this);
    inputActions->Disable();
    // The release handler is gone by now, so a press still held would otherwise stay down.
    pointerDown = false;
}

Vec2 ColorPickerInput::GetPointerPosition() const {
    return inputActions->Touch().ScreenPosition().ReadValue();
}

}  // namespace zv
