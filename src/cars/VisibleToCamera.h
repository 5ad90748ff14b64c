// Tells a car's view when its body enters or leaves the picture.
#pragma once

#include "engine/render/VisibilityWatcher.h"

namespace zv {

class CarManagement;

class VisibleToCamera : public VisibilityWatcher {
private:
    void OnBuilt() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    Ref<CarManagement> management;
};

}  // namespace zv
