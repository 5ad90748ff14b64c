// The two life gauges of a touge.
#pragma once

#include <array>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace zv {

class Image;
class Slider;

class LifeScale : public Component {
public:
    void Bind(Binder& bind) override;

    void UpdateLifeLevels(std::array<float, 2> levels);  // The player's, then the opponent's; 0..1.
    void SetImages(SpritePtr playerSprite, SpritePtr enemySprite);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Slider> playerSlider, enemySlider;
    Ref<Image> playerImage, enemyImage;
    Ref<Image> playerBox, enemyBox;
};

}  // namespace zv
