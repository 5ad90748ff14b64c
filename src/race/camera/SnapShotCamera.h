// A second camera that stays on the player's car and takes the picture for the result.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace zv {

class Camera;

class SnapShotCamera : public Component {
public:
    void Bind(Binder& bind) override;

    SpritePtr TakePicture();

    Ref<Node> player;

private:
    void LateUpdate() override { Aim(); }
    void Aim();

    Ref<Camera> camera;
    Vec2 pictureSize{0};  // Pixels.
};

}  // namespace zv
