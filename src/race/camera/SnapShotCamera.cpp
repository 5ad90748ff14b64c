#include "race/camera/SnapShotCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"

namespace zv {

void SnapShotCamera::Bind(Binder& bind) {
    bind.Field("camera", camera);
    bind.Field("pictureSize", pictureSize);
}

void SnapShotCamera::Aim() {
    if (player) GetNode().SetPosition(player->Position());
}

SpritePtr SnapShotCamera::TakePicture() {
    Aim();  // The car may have moved since the last frame.
    return Sprite::Create(camera->Snapshot(RoundToInt(pictureSize.x), RoundToInt(pictureSize.y)));
}

}  // namespace zv
