// A developer's aid: records its node's path along the road, and writes it to "cameraPos.json" when disabled.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace zv {

class CameraPositionParameter : public Component {
public:
    struct PositionData {
        float xPos = 0, time = 0;
    };

private:
    void Update() override;
    void OnDisable() override;

    float time = 0;
    std::vector<PositionData> positionDataList;
};

}  // namespace zv
