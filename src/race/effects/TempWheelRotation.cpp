/*
 * The car's shift along world x since the previous frame, divided by the wheel's circumference,
 * gives the degrees by which both wheels turn. Start records the first position, so that the first
 * frame does not count the distance from the origin.
 */
#include "race/effects/TempWheelRotation.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"

namespace zv {
namespace {

constexpr float kFullTurn = 360;

// Not the width of its box, which swells and shrinks as the wheel turns.
float WorldDiameter(const SpriteRenderer& wheel) {
    return wheel.LocalBounds().width * glm::length(wheel.GetNode().ToWorld().x);
}

}  // namespace

void TempWheelRotation::Bind(Binder& bind) {
    bind.Field("backWheel", backWheel);
    bind.Field("frontWheel", frontWheel);
    bind.Field("wheelSprite", wheelSprite);
}

void TempWheelRotation::Start() {
    beforeCarpos = GetNode().Position();
}

void TempWheelRotation::Update() {
    const Vec3 position = GetNode().Position();
    if (const float diameter = WorldDiameter(*wheelSprite); diameter > 0) {
        // A wheel 0.5 units across measures about 1.57 round, so a step of 0.157 turns it by about
        // 36 degrees.
        wheelRpm = (position.x - beforeCarpos.x) / (diameter * kPi) * kFullTurn;
        backWheel->Rotate(wheelRpm);
        frontWheel->Rotate(wheelRpm);
    }
    beforeCarpos = position;
}

}  // namespace zv
