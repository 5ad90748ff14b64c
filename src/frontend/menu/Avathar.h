// The player's profile as the main menu shows it: the avatar, the level and the way to the next.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

class Image;
class Label;
class Slider;

class Avathar : public Component {
public:
    void Bind(Binder& bind) override;

    void UpdateXPBarsInstant();

private:
    void Start() override;

    Ref<Image> avatharImage;
    Ref<Label> xpInHome, xpInAvathar;  // Both show the level.
    Ref<Slider> xpPercentSliderInAvathar;
};

}  // namespace zv
