// The small signs of a car being driven: lit brake lamps, and spokes that blur with speed.
#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace zv {

class CarController;
class CarManagement;
class SpriteRenderer;

class CarSignals : public Component {
public:
    void Bind(Binder& bind) override;

private:
    struct Wheel {
        void Bind(Binder& bind);
        void Blur(float degreesPerSecond) const;

        Ref<SpriteRenderer> rim, blur;
    };

    void LateUpdate() override;

    Ref<CarController> controller;
    Ref<CarManagement> view;
    Ref<Node> brakeGlow;
    Wheel front, back;
};

}  // namespace zv
