// Tells a car's view when its body enters or leaves the picture.
#pragma once

#include "engine/render/VisibilityWatcher.h"

namespace zv {

class CarManagement;

class VisibleToCamera : public VisibilityWatcher {
public:
    void Bind(Binder& bind) override;

private:
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    Ref<CarManagement> management;
};

}  // namespace zv
