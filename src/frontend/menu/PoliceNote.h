// The cruise card's line on the police: a player below the level at which they patrol is told when they begin.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

class Label;

class PoliceNote : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void Start() override;
    void Write();

    Ref<Label> note;
};

}  // namespace zv
