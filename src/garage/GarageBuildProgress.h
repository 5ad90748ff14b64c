// The garage's bar under a car that is being built: it fills over the build's two minutes and then goes.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

class Slider;

class GarageBuildProgress : public Component {
public:
    static constexpr float kSeconds = 120;  // The usual build, whatever the builder is set to.

    void Bind(Binder& bind) override;

private:
    void OnEnable() override;
    Task Fill();

    Ref<Slider> buildCarSlider;
    TaskHandle filling;
};

}  // namespace zv
