// Holds the named actions of a scene's player; they are heard while the component is enabled.
#pragma once

#include "engine/input/InputActionAsset.h"
#include "engine/scene/Component.h"

namespace zv {

class PlayerInput : public Component {
public:
    InputAction& operator[](std::string_view actionName) { return *actions.FindAction(actionName, true); }

    InputActionAsset actions;

private:
    void OnEnable() override { actions.Enable(); }
    void OnDisable() override { actions.Disable(); }
};

}  // namespace zv
