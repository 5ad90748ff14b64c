// The burnout meter: how warm the tyres are, and the grip that this gives.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

class GamePlayManager;
class Image;
class Label;

class TyreHeat : public Component {
public:
    static inline Event<float> heatmeterValues;  // The fill, 0..1.

    void Bind(Binder& bind) override;

    void UpdateMeter(float rate, float incRate);  // The heat, 0..500, and the grip in percent.

    Ref<GamePlayManager> manager;

private:
    Ref<Image> meter;
    Ref<Label> text;
};

}  // namespace zv
