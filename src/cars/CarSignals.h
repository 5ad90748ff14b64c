// The small signs of a car being driven: brake lamps, lights after dark, and spokes that blur with speed.
#pragma once

#include <vector>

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

    void Start() override;
    void LateUpdate() override;

    Ref<CarController> controller;
    Ref<CarManagement> view;
    Ref<Node> brakeGlow;
    std::vector<Ref<Node>> nightLamps;
    float lampsBelowLight = 0;  // They are lit on maps darker than this.
    Wheel front, back;
};

}  // namespace zv
