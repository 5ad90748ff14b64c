// Makes the button on its node work a named input action.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zv {

// The action's key presses the button, and only the button presses the action: so the two always act alike, and the
// key does nothing while the button is hidden or disabled.
class OnScreenButton : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnBuilt() override;
    void OnDisable() override { Press(false); }
    void Press(bool down);

    std::string action, key;
    bool held = false;
};

}  // namespace zv
