// Counts the seconds for which the connection has been gone.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

class Label;

class InternetReconnecting : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnEnable() override { time = 0; }
    void Update() override;

    Ref<Label> timeText;
    float time = 0;
};

}  // namespace zv
