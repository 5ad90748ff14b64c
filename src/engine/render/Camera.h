// An orthographic view of the world, centred on its node and turned with it. It needs no window.
#pragma once

#include "engine/assets/Texture.h"
#include "engine/scene/Component.h"

namespace zv {

// Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    // The one on screen: the latest enabled of those marked `main`. Empty when there is none.
    static Ref<Camera> Main();

    void Bind(Binder& bind) override;

    float Aspect() const;  // The screen's width over its height.
    Rect View() const;     // The box around what the screen shows, in world units.
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;
    Affine WorldToPixel(Vec2 pictureSize) const;

    // The world as this camera sees it now, without overlays or blur. It works on a disabled camera too.
    TexturePtr Snapshot(int width, int height) const;

    float orthographicSize = 5;  // Half the height of the view, in world units.
    Color background = Color::black;
    bool blur = false;  // Blurs all but the overlays.
    bool main = true;   // False for one that only takes snapshots.

protected:
    void OnEnable() override;
};

}  // namespace zv
