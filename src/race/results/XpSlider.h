// Keeps a bar at the player's experience within the level.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

class Slider;

class XpSlider : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void LateUpdate() override;

    Ref<Slider> xpSlider;
    float lastXP = -1;
};

}  // namespace zv
