// A pointer as a colour widget or a scratch card reads it: where it is, and whether it is down. The mouse and the
// primary touch are the same pointer.
#pragma once

#include <memory>

#include "engine/input/InputActionAsset.h"
#include "engine/scene/Component.h"

namespace zv {

// The input map "Touch" with "ScreenPosition" and "PointerClick". Throws when its description lacks one.
class ColorPickerActions : public InputActionAsset {
public:
    struct TouchActions : InputActionMapView {
        InputAction& ScreenPosition() const { return Get()["ScreenPosition"]; }
        InputAction& PointerClick() const { return Get()["PointerClick"]; }
    };

    static const Json& Description();

    explicit ColorPickerActions(const Json& description = Description());
    TouchActions Touch() { return {{FindMap("Touch")}}; }
};

class ColorPickerInput : public Component {
public:
    static inline Ref<ColorPickerInput> instance;

    Vec2 GetPointerPosition() const;
    bool PointerDown() const { return pointerDown; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<ColorPickerActions> inputActions;
    bool pointerDown = false;
};

}  // namespace zv
