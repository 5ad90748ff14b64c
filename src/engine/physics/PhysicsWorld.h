// Keeps the enabled colliders, raises their trigger callbacks and smooths motion. For the engine only.
#pragma once

#include <vector>

#include "engine/Runtime.h"
#include "engine/physics/Physics.h"

namespace zv {

class PhysicsWorld : public System {
public:
    struct Body {
        Collider* collider;
        Rect bounds;  // After the last fixed step.
        Vec2 movement{0};
        bool placed = false;
    };

    void BeforeFixedSteps() override;
    void AfterFixedStep() override;
    void AfterFixedSteps() override;

    std::vector<Body> bodies;
    std::vector<SmoothMotion*> gliders;

private:
    using Contact = std::pair<Ref<Collider>, Ref<Collider>>;

    std::vector<Contact> FindContacts();
    static void Notify(const Contact& contact, void (Component::*callback)(Collider&));

    std::vector<Contact> contacts;
};

}  // namespace zv
