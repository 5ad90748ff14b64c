// Keeps the game filling the screen. It is for handhelds: on a desktop the player chooses, so no scene there has it.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

class AndroidFullscreen : public Component {
public:
    void Bind(Binder& bind) override;
    void SetFullscreen();

private:
    void Start() override { SetFullscreen(); }
    void OnApplicationFocus(bool focused) override;
};

}  // namespace zv
