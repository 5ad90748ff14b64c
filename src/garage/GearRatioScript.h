// The gear panel: the final drive, a tweak for each gear and the shift delay, and the labels of its sliders.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace zv {

class Car;
class Garage;
class Label;
class Slider;

// Longer gearing trades torque for speed.
struct GearTuning {
    void ApplyTo(Car& car) const;  // In place of the tuning that the car has.

    float finalDrive = 0;
    std::vector<float> tweaks;  // From first gear up. Each point adds 1 km/h and costs 1 torque.
    float shiftDelay = 0;       // Seconds.
};

// The car is left alone until the panel closes, so a save made meanwhile holds whole ratios. It does not save.
class GearRatioScript : public Component {
public:
    void Bind(Binder& bind) override;
    void ResetValues();  // All but the shift delay.

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Garage> garageScript;
    Ref<Node> contentObject, LockTextObject;
    Ref<Slider> finalDriveRatio, gearShiftDelay;
    std::vector<Ref<Slider>> sliderComponent;  // From first gear up.
    std::shared_ptr<Car> tuned;
};

// On a label inside a slider: makes the slider move in steps, and shows its value.
class GearRatioTextScript : public Component {
public:
    void Bind(Binder& bind) override;

protected:
    float interval = 0.5f;

private:
    void Start() override;
    void Update() override;

    Ref<Slider> slider;
    Ref<Label> valueText;
    int decimals = 1;
};

// The same in finer steps.
class GearRatioTextScript1 : public GearRatioTextScript {
public:
    GearRatioTextScript1() { interval = 0.1f; }
};

}  // namespace zv
