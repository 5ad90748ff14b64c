// Keeps the tutorial's glow around the control that it marks: its next sibling.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

class SelectedGlow : public Component {
private:
    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }
    void Follow();
};

}  // namespace zv
