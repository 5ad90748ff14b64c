// Holds the logo's idle animation back until its entrance is over.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

class Animator;

class WelcomeLogo : public Component {
public:
    void Bind(Binder& bind) override;
    void LogoComplete();

private:
    void Start() override;

    Ref<Animator> logo;
};

}  // namespace zv
