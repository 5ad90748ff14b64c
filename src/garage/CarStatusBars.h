// Four bars that compare a car with a preview of it: speed, power, performance points and cooling.
#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace zv {

class Car;
class Image;
class Label;
class Slider;

class CarStatusBars : public Component {
public:
    enum Stat { Speed, Power, PerformancePoint, Cooling, kStatCount };

    // Where the bars end.
    static constexpr float topSpeedPossible = 700, topPowerPossible = 2000, topPerformancePointsPossible = 1400;

    void Bind(Binder& bind) override;

    // The first two recompute the car's specifications.
    void SetUpgradedValues(Car& car);   // The current values, with their labels.
    void SetUpgradingValues(Car& car);  // The preview, and the class badge.
    void SetCarClass(const Car& car);

    // Set in the stat's own unit; read as a share of the bar.
    void SetCurrent(Stat stat, float value);
    void SetPreview(Stat stat, float value);
    float Current(Stat stat) const { return bars[stat].target; }
    float Preview(Stat stat) const { return bars[stat].previewTarget; }

    static float GetEngineCoolingScore(const Car& car);  // 0..100.
    static float PerformancePoints(const Car& car);
    static Color ClassColor(const Car& car);

private:
    struct Bar {
        void Bind(Binder& bind);
        void ShowChange(float barEnd) const;

        Ref<Slider> current, preview;  // The preview lies behind, so only the difference shows.
        Ref<Label> text;
        Ref<Label> change;  // Optional; its parent is a badge. One part's gain is too small to see on the bar.
        float target = 0, previewTarget = 0;
        float shown = 0, previewShown = 0;
    };

    void Update() override;

    std::array<Bar, kStatCount> bars;
    Ref<Image> classColourImage;
    Ref<Label> carText;
    float sliderMovingSpeed = 6;
};

}  // namespace zv
