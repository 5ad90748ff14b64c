// The start lights of a drag race.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zv {

class RaceSignel : public Component {
public:
    void Bind(Binder& bind) override;

    void DisplayLights(const std::string& step);  // "3", "2", "1" or "GO".

private:
    void Start() override;
    void OnDisable() override;

    Ref<Node> red, yellow1, yellow2, yellow3, green;
    Ref<Node> currentLight;
};

}  // namespace zv
