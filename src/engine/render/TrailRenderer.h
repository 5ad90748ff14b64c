// A fading ribbon along the path that its node has just travelled.
#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/render/Drawable.h"

namespace zv {

class TrailRenderer : public Drawable {
public:
    void Bind(Binder& bind) override;
    void Draw(Painter& painter) override;
    void Clear() { points.clear(); }  // Call it when the node jumps, or the ribbon spans the gap.

    bool emitting = true;
    float time = 0.3f;   // Game seconds that a point of the path lasts.
    float width = 0.1f;  // World units.
    Curve widthOverLife{{0, 1}, {1, 0}};
    Color color, endColor = Color::white.WithAlpha(0);
    bool additive = false;

protected:
    void OnDisable() override { Clear(); }
    void LateUpdate() override;

private:
    struct Point {
        Vec2 position;
        float age = 0;
    };
    std::vector<Point> points;  // Oldest first.
};

}  // namespace zv
