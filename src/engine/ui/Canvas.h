// The root of a tree of UI nodes: it scales them to the screen and gives them a place in the drawing order.
#pragma once

#include "engine/ui/Widget.h"

namespace zv {

class Camera;

// A canvas inside another keeps that one's scale and mode, and only has its own `order`.
class Canvas : public Widget {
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

    Canvas& Root();
    float ScaleFactor();  // Screen pixels per canvas unit.
    Affine WorldToScreen();
    void Fit();  // To the screen or camera; every layout pass does it.

    Mode mode = Mode::Overlay;
    Match match = Match::Both;
    Vec2 referenceSize{1280, 720};
    int order = 0;       // Higher draws later and is touched first.
    Ref<Camera> camera;  // Without one, the main camera.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zv
