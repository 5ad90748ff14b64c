/*
 * Maps world units to pixels for the screen and for snapshots, all through `WorldToPixel`; the way
 * back is its inverse, worked out anew on each call. Cameras enter a list as they are enabled and
 * `Main` searches it from the end. Disabling takes none out, so `Main` checks each one's state
 * itself.
 */
#include "engine/render/Camera.h"

#include "engine/Runtime.h"
#include "engine/render/Geometry.h"
#include "engine/render/SceneRecording.h"
#include "engine/scene/Binder.h"

namespace zv {
namespace {

struct Cameras : System {
    std::vector<Ref<Camera>> byEnabling;
};

}  // namespace

Ref<Camera> Camera::Main() {
    const std::vector<Ref<Camera>>& cameras = Runtime::Get<Cameras>().byEnabling;
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(), [](const Ref<Camera>& camera) {
        return camera && camera->main && camera->IsActiveAndEnabled();
    });
    return found == cameras.rend() ? nullptr : *found;
}

void Camera::Bind(Binder& bind) {
    bind.Field("size", orthographicSize);
    bind.Field("background", background);
    bind.Field("blur", blur);
    bind.Field("main", main);
}

void Camera::OnEnable() {
    std::vector<Ref<Camera>>& cameras = Runtime::Get<Cameras>().byEnabling;
    // Its own older entry goes too, which moves a camera enabled again to the end: after A, B, A
    // the list is B, A and `Main` prefers A. Destroyed ones are dropped here as well.
    std::erase_if(cameras, [this](const Ref<Camera>& camera) { return !camera || camera == this; });
    cameras.emplace_back(this);
}

float Camera::Aspect() const {
    return Application::ScreenSize().x / Application::ScreenSize().y;
}

Rect Camera::View() const {
    return WorldToPixel(Application::ScreenSize()).Inverse().Bounds(RectBetween({}, Application::ScreenSize()));
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return WorldToPixel(Application::ScreenSize()).Point(point);
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return WorldToPixel(Application::ScreenSize()).Inverse().Point(point);
}

// Only the node's place and turn count, not the scale or mirroring of whatever it is attached to.
Affine Camera::WorldToPixel(Vec2 pictureSize) const {
    const Affine& placed = GetNode().ToWorld();
    // With `orthographicSize` 5, a picture 1080 pixels high gets 1080 / 10 = 108 pixels to a unit.
    const float pixelsPerUnit = pictureSize.y / (2 * orthographicSize);
    // A node scaled to nothing has no up direction, and normalizing zero would give NaN, so the
    // view stays upright.
    const Vec2 up = pixelsPerUnit * (placed.y == Vec2() ? Vec2(0, 1) : glm::normalize(placed.y));
    Affine view{.x = {up.y, up.x}, .y = {-up.x, up.y}};
    // Puts the node at the middle of the picture.
    view.origin = pictureSize / 2.f - view.Vector(placed.origin);
    return view;
}

TexturePtr Camera::Snapshot(int width, int height) const {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A snapshot needs a size");
    const auto picture = std::make_shared<DrawList>();
    // Must come before `WorldToPixel`, which is given the size set here.
    picture->Reset({width, height}, background);
    RecordScene(WorldToPixel(picture->Size()), picture.get(), nullptr);
    return Texture::FromDrawing(picture);
}

}  // namespace zv
