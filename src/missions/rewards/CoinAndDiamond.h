// A scene's coin and diamond counters, which count up to the player's balances.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

class Label;

// The one enabled last is where rewards fly to.
class CoinAndDiamond : public Component {
public:
    void Bind(Binder& bind) override;

    // Shows the figures that were last on screen, and eases each that differs from its balance.
    void SetDiamondAndCoin();

private:
    struct Figure {
        void Begin(int lastShown, int balance);
        void Ease(int& lastShown, int balance);

        Ref<Label> label;
        float current = 0;
        bool easing = false;
    };

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void UpdatingCoins();
    void UpdatingDiamond();

    Figure coin, diamond;
    Ref<Node> coinTransform, diamondTransform;  // The two icons.
};

// Names a label that shows coins.
class CoinCounter : public Component {
public:
    void Bind(Binder& bind) override;

    Ref<Label> coins;
};

}  // namespace zv
