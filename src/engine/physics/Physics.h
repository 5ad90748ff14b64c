// Trigger boxes, rays and overlap queries. Nothing is pushed around: nodes move themselves.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace zv {

// A box that follows its node. When two meet, the components of both nodes get `OnTriggerEnter` once, after the fixed
// step, even if one passed right through the other during it.
class Collider : public Component {
public:
    void Bind(Binder& bind) override;
    Rect Bounds() const;  // In world units.

    Vec2 size{1, 1}, offset{0, 0};  // In the node's own units.

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Put it on a node that moves in `FixedUpdate`: between steps the node stands at a position blended from the last two,
// so it glides at any frame rate. A coordinate set outside the fixed step is taken as it stands.
class SmoothMotion : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    Vec3 lastStep{0};  // The movement of the latest fixed step.
    Vec3 actual{0};  // Where the latest fixed step left the node.
    Vec3 shown{0};
};

namespace Physics {

struct Hit {
    Ref<Collider> collider;
    Vec2 point{0};
    float distance = 0;  // 0 when the ray starts inside.

    explicit operator bool() const { return bool(collider); }
};

// Queries see the colliders where they are now.
Hit Raycast(Vec2 origin, Vec2 direction, float maxDistance);
std::vector<Hit> RaycastAll(Vec2 origin, Vec2 direction, float maxDistance);  // Nearest first.
std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius);
std::vector<Ref<Collider>> OverlapPoint(Vec2 point);

}  // namespace Physics

}  // namespace zv
