/*
 * Finds which colliders touch, smooths the motion drawn between fixed steps, and answers ray and
 * overlap queries. Colliders are upright boxes, and Box2D serves only to cast a ray against one.
 * Around the fixed steps of a frame, BeforeFixedSteps puts smoothed nodes back at their real
 * positions, AfterFixedStep records each step and sends the trigger callbacks, and AfterFixedSteps
 * moves the nodes to where they are shown. Components enter and leave the world's lists as they
 * are enabled and disabled.
 */
#include "engine/physics/Physics.h"

#include <box2d/b2_collision.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Binder.h"
#include "engine/time/Clock.h"

namespace zv {
namespace {

constexpr float kLongestSweep = 20;  // Units in one step; what moves further was put there and passed nothing.

PhysicsWorld& TheWorld() {
    return Runtime::Get<PhysicsWorld>();
}

b2Vec2 ToBox2d(Vec2 v) {
    return {v.x, v.y};
}

// How far along `path` a point first touches the box, 0..1.
std::optional<float> Cast(Vec2 from, Vec2 path, const Rect& box) {
    // Tested apart, because Box2D reports no hit for a ray that starts inside the box.
    if (box.Contains(from)) return 0.0f;
    b2RayCastOutput hit;
    const b2AABB target{ToBox2d(box.Min()), ToBox2d(box.Max())};
    // The 1 ends the ray at the end of `path`. From x 0 along a path of 10, a box that begins at x
    // 4 gives 0.4.
    if (path == Vec2(0) || !target.RayCast(&hit, {ToBox2d(from), ToBox2d(from + path), 1})) return std::nullopt;
    return hit.fraction;
}

// Whether the two touch now, or met and parted during the step.
bool Touched(const PhysicsWorld::Body& a, const PhysicsWorld::Body& b) {
    if (a.bounds.Overlaps(b.bounds)) return true;
    // Seen from `b`, a corner of `a` runs along a line towards `b` grown by the size of `a`.
    const Vec2 path = a.movement - b.movement, corner = b.bounds.Min() - a.bounds.Size();
    // In x alone: `a` is 2 wide and went from -2 to 10 while `b` stood at 3 to 5. The grown box
    // spans 1 to 7, and the corner meets it after 3 of 12 units, at 0.25, so they touched.
    const Rect grown{corner.x, corner.y, a.bounds.width + b.bounds.width, a.bounds.height + b.bounds.height};
    // A cast of 0 means that they already touched when the step began and have now parted. That
    // must not count, or the exit would come a step late.
    return Cast(a.bounds.Min() - path, path, grown).value_or(0) > 0;
}

}  // namespace

void Collider::Bind(Binder& bind) {
    bind.Field("size", size);
    bind.Field("offset", offset);
}

Rect Collider::Bounds() const {
    // `offset` is the centre of the box: size (2, 4) with no offset starts at (-1, -2) in the
    // node's own space.
    const Vec2 corner = offset - size / 2.0f;
    return GetNode().ToWorld().Bounds({corner.x, corner.y, size.x, size.y});
}

void Collider::OnEnable() {
    TheWorld().bodies.push_back({this});
}

void Collider::OnDisable() {
    std::erase_if(TheWorld().bodies, [this](const PhysicsWorld::Body& body) { return body.collider == this; });
}

void SmoothMotion::OnEnable() {
    // Equal values and no last step mean that the first frame neither sees an outside move nor
    // glides.
    shown = actual = GetNode().LocalPosition();
    lastStep = Vec3(0);
    TheWorld().gliders.push_back(this);
}

void SmoothMotion::OnDisable() {
    std::erase(TheWorld().gliders, this);
}

void PhysicsWorld::BeforeFixedSteps() {
    for (SmoothMotion* glider : gliders) {
        const Vec3 position = glider->GetNode().LocalPosition();
        for (int axis = 0; axis < position.length(); ++axis) {
            // An axis that still holds the shown value was left alone and returns to `actual`. Any
            // other value was set from outside since then, so it becomes the real position and
            // drops its glide. The exact comparison works because `shown` is the very value that
            // was set.
            if (position[axis] == glider->shown[axis]) continue;
            glider->actual[axis] = position[axis];
            glider->lastStep[axis] = 0;
        }
        glider->GetNode().SetLocalPosition(glider->actual);
    }
}

void PhysicsWorld::AfterFixedStep() {
    for (SmoothMotion* glider : gliders) {
        const Vec3 step = glider->GetNode().LocalPosition() - glider->actual;
        // A jump is shown at once instead of being glided over.
        glider->lastStep = glm::length(step) > kLongestSweep ? Vec3(0) : step;
        glider->actual = glider->GetNode().LocalPosition();
    }

    // FindContacts runs before the old list is replaced, so `before` holds the last step's pairs.
    // Enabled bodies keep their order, so a lasting pair is the same way round in both lists and
    // compares equal.
    const std::vector<Contact> before = std::exchange(contacts, FindContacts());
    // Exits go out before enters and stays. A pair that met and parted within one step gets its
    // enter now and its exit after the next step.
    for (const Contact& contact : before) {
        if (std::ranges::count(contacts, contact) == 0) Notify(contact, &Component::OnTriggerExit);
    }
    for (const Contact& contact : contacts) {
        Notify(contact, std::ranges::count(before, contact) ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
    }
}

void PhysicsWorld::AfterFixedSteps() {
    const float remaining = 1 - Runtime::Get<Clock>().StepFraction();
    for (SmoothMotion* glider : gliders) {
        glider->actual = glider->GetNode().LocalPosition();  // A trigger may have moved it.
        // With `actual` at 10, a last step of 2 and a step fraction of 0.75, the node is shown at
        // 10 - 2 * 0.25 = 9.5. What is shown thus trails the real position by up to one step.
        glider->shown = glider->actual - glider->lastStep * remaining;
        glider->GetNode().SetLocalPosition(glider->shown);
    }
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::FindContacts() {
    // Brings every body up to date before pairs are compared, since Touched needs the movement of
    // both over the same step.
    for (Body& body : bodies) {
        const Rect bounds = body.collider->Bounds();
        const Vec2 movement = bounds.Center() - body.bounds.Center();
        // A body measured for the first time has no earlier place to have moved from, so its
        // movement is zero, as it is after a jump.
        body = {body.collider, bounds, body.placed && glm::length(movement) <= kLongestSweep ? movement : Vec2(0), true};
    }
    std::vector<Contact> found;
    for (auto a = bodies.begin(); a != bodies.end(); ++a) {
        // Starting behind `a` takes each pair once and never pairs a body with itself.
        for (auto b = a + 1; b != bodies.end(); ++b) {
            if (Touched(*a, *b)) found.emplace_back(a->collider, b->collider);
        }
    }
    return found;
}

void PhysicsWorld::Notify(const Contact& contact, void (Component::*callback)(Collider&)) {
    const auto isLive = [](const Ref<Collider>& collider) { return collider && collider->IsActiveAndEnabled(); };
    for (const Contact& side : {contact, Contact(contact.second, contact.first)}) {
        // Checked again for the second side, since callbacks on the first may have disabled or
        // destroyed either collider. A pair with such a side gets no exit callback.
        if (!isLive(side.first) || !isLive(side.second)) return;
        const auto& listeners = side.first->GetNode().Components();
        // An index and a size read anew on each pass allow for callbacks that add components.
        // `side.second` is tested each time because a callback may destroy it.
        for (std::size_t i = 0; side.second && i < listeners.size(); ++i) {
            if (listeners[i]->running) Guarded("a trigger", [&] { (*listeners[i].*callback)(*side.second); });
        }
    }
}

namespace Physics {

Hit Raycast(Vec2 origin, Vec2 direction, float maxDistance) {
    const std::vector<Hit> hits = RaycastAll(origin, direction, maxDistance);
    return hits.empty() ? Hit{} : hits.front();
}

std::vector<Hit> RaycastAll(Vec2 origin, Vec2 direction, float maxDistance) {
    constexpr float kLongestRay = 1e6f;  // Stands in for infinity.
    const float reach = Clamp(maxDistance, 0, kLongestRay);
    // Normalising a zero direction would divide by zero. Otherwise direction (3, 4) with a reach
    // of 10 gives the path (6, 8), and a hit halfway lies at (3, 4), distance 5.
    const Vec2 path = direction == Vec2(0) ? direction : glm::normalize(direction) * reach;
    std::vector<Hit> hits;
    for (const PhysicsWorld::Body& body : TheWorld().bodies) {
        // Bounds are taken afresh, as the stored ones date from the last fixed step. With no path,
        // only boxes around the origin are hit, at distance 0.
        if (const std::optional<float> along = Cast(origin, path, body.collider->Bounds())) {
            hits.push_back({body.collider, origin + path * *along, reach * *along});
        }
    }
    // Hits at equal distance, such as several boxes around the origin, stay in the order in which
    // their colliders were enabled.
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius) {
    std::vector<Ref<Collider>> found;
    for (const PhysicsWorld::Body& body : TheWorld().bodies) {
        const Rect box = body.collider->Bounds();
        // Clamping the centre to the box gives the box's nearest point, or the centre itself when
        // inside. A circle at (5, 0) with radius 2 just reaches a box whose nearest point is (3,
        // 0), and that counts.
        if (glm::distance(centre, glm::clamp(centre, box.Min(), box.Max())) <= radius) found.emplace_back(body.collider);
    }
    return found;
}

std::vector<Ref<Collider>> OverlapPoint(Vec2 point) {
    // With no radius, only a distance of zero passes: the point is inside the box or on its edge.
    return OverlapCircle(point, 0);
}

}  // namespace Physics
}  // namespace zv
