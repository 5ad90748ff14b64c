// Rolls a car's wheels by the distance that it has moved, for cars that have no simulation.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

class SpriteRenderer;

class TempWheelRotation : public Component {
public:
    void Bind(Binder& bind) override;

    float wheelRpm = 0;  // Degrees turned in the latest frame; positive towards +x.

private:
    void Start() override;
    void Update() override;

    Ref<Node> backWheel, frontWheel;
    Ref<SpriteRenderer> wheelSprite;
    Vec3 beforeCarpos{0};
};

}  // namespace zv
