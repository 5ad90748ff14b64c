// Shows how far down the strip the player and the opponent are.
#pragma once

#include "engine/scene/Component.h"
#include "race/state/RaceRun.h"

namespace zv {

class Slider;

class ProgressBar : public Component {
public:
    void Bind(Binder& bind) override;

    void UpdatePlayerPos(PlayerAndOpponent posArr);

private:
    void Start() override;
    void OnDisable() override;

    Ref<Slider> player, enemy;
};

}  // namespace zv
