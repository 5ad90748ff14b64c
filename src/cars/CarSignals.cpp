/*
 * Turns the state of the simulation into what is seen at a car's wheels and lamps. The lamps for
 * dark maps are decided once, at the start. After that each frame reads the controller, works out
 * one speed for the driven axle and one for the other, and passes them to the two wheels, which
 * fade their blur in accordingly.
 */
#include "cars/CarSignals.h"

#include "cars/CarController.h"
#include "cars/CarManagement.h"
#include "cars/RaceLink.h"
#include "core/model/Car.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"

namespace zv {
namespace {

// Degrees a second. Beyond the first, sharp spokes would seem to stand still or turn backwards.
constexpr float kBlurFrom = 500, kFullBlurAt = 2400;
constexpr float kBurnOutTurns = 3;  // A spinning tyre is turned more than once a frame.

}  // namespace

void CarSignals::Bind(Binder& bind) {
    bind.Field("controller", controller);
    bind.Field("view", view);
    bind.Field("brakeGlow", brakeGlow);
    bind.Field("nightLamps", nightLamps);
    bind.Field("lampsBelowLight", lampsBelowLight);
    bind.Field("front", front);
    bind.Field("back", back);
}

void CarSignals::Wheel::Bind(Binder& bind) {
    bind.Field("rim", rim);
    bind.Field("blur", blur);
}

void CarSignals::Wheel::Blur(float degreesPerSecond) const {
    // A speed of 1450 lies midway between the limits and gives 0.5.
    const float amount = InverseLerp(kBlurFrom, kFullBlurAt, degreesPerSecond);
    blur->GetNode().SetActive(amount > 0);
    // The colour is read from the rim each time, so the blur follows a repaint.
    if (amount > 0) blur->color = rim->material->GetColor("_Color").WithAlpha(amount);
}

void CarSignals::Start() {
    for (const Ref<Node>& lamp : nightLamps) lamp->SetActive(RaceLink::MapLight() < lampsBelowLight);
}

void CarSignals::LateUpdate() {
    // A car that is hidden or not being driven keeps its last blur and brake glow.
    if (!view->IsVisible() || !controller->IsActiveAndEnabled() || !controller->car) return;
    const CarController& driving = *controller;
    const float rolling = driving.launchControl ? 0 : driving.wheelRpm;
    // A burn-out spins the driven axle only: with `rolling` at 300 and the burn-out parameter at
    // 400, it turns at 1500 and the other at 300.
    const float driven = rolling + kBurnOutTurns * driving.burnOutSpeedParameter;
    back.Blur(driving.car->backWheelDrive ? driven : rolling);
    front.Blur(driving.car->backWheelDrive ? rolling : driven);
    brakeGlow->SetActive(driving.brake);
}

}  // namespace zv
