// Dresses the title screen's car: a stock model with a body kit and paint of the scene's choosing.
#pragma once

#include "core/model/CarEnums.h"
#include "engine/scene/Component.h"

namespace zv {

class CarManagement;

class TitleCar : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void Start() override;

    Ref<CarManagement> view;
    CarModel model{};
    int kit = 0;  // Which design of each body part; 0 is stock.
    Color paint;
};

}  // namespace zv
