// The root of a tree of UI nodes: it scales them to the screen and gives them a place in the drawing order.
#pragma once

#include "engine/render/Drawable.h"

namespace zv {

class Camera;

// A canvas inside another keeps that one's scale and mode, and only has its own sorting order.
class Canvas : public Drawable {
public:
    enum class Mode {
        Overlay,  // Fills the screen, over everything; world positions of its nodes are screen pixels.
        Camera,   // Fills the camera's view, sorted among the sprites.
        World,    // An ordinary rectangle in the world, sorted among the sprites.
    };
    enum class Match {
        Both,  // Never smaller than the reference size in either direction.
        Width,
        Height,
    };

    void Bind(Binder& bind) override;

    const Canvas& Root() const;
    float ScaleFactor() const;  // Screen pixels per canvas unit.
    Affine WorldToScreen() const;
    void Fit();  // To the screen or camera; every layout pass does it.

    void Draw(Painter& painter) override;
    bool IsOverlay() const override { return Root().mode == Mode::Overlay; }

    Mode mode = Mode::Overlay;
    Match match = Match::Both;
    Vec2 referenceSize{1280, 720};
    Ref<Camera> camera;  // Without one, the main camera.

private:
    void OnEnable() override;
    Ref<Camera> Viewer() const;
};

}  // namespace zv
