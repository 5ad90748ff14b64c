/*
 * Reduces a car to four figures and shows each as a share of its bar, beside the same figure for a
 * previewed car. Measure recomputes the car, then SetCurrent or SetPreview stores the shares as
 * targets and refreshes labels and colours. Update moves the sliders towards those targets frame
 * by frame. The change badge is worked out only when a preview is set, so the current values must
 * be set first.
 */
#include "garage/CarStatusBars.h"

#include "core/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace zv {
namespace {

using Stat = CarStatusBars::Stat;
using StatValues = std::array<float, Stat::kStatCount>;

// In the order of Stat, as is the array that Measure returns; both are indexed by it.
constexpr StatValues kBarEnds{CarStatusBars::topSpeedPossible, CarStatusBars::topPowerPossible,
                              CarStatusBars::topPerformancePointsPossible, 100};
constexpr float kLowCooling = 50;
constexpr Color kLowCoolingColor{1, 0.5f, 0, 1}, kGoodCoolingColor{0, 186 / 255.0f, 1, 1};

// A car without gears counts as having no torque. A mean torque of 400 with a topspeed of 300
// gives 400 / 10 * 5 + 300 * 300 / 100 = 1100.
float PowerOf(const Car& car) {
    float torque = 0;
    for (const auto& gear : car.gearSet.gears) torque += gear.torque + gear.torque * car.torqueIncPercent / 100;
    const float meanTorque = car.gearSet.gears.empty() ? 0 : torque / float(car.gearSet.gears.size());
    return Round(meanTorque / 10 * 5 + car.topspeed * car.topspeed / 100);
}

StatValues Measure(Car& car) {
    car.CalculateAllSpecs();
    return {car.speed_ + car.speed_ * car.speed / 100, PowerOf(car), CarStatusBars::PerformancePoints(car),
            CarStatusBars::GetEngineCoolingScore(car)};
}

// What is left of the cooling beside a part that is stages ahead of the engine; four stages cost `worstLoss`.
float MismatchFactor(const Car& car, CarParts kind, float worstLoss) {
    const PartPtr part = car.Slot(kind);
    if (!part || !car.engine()) return 1;
    // A part level with the engine or behind it clamps to 0 and costs nothing. Two stages ahead,
    // with a worstLoss of 0.3, leaves 1 - 0.3 * 0.5 = 0.85.
    return 1 - worstLoss * Clamp01(0.25f * float(part->partnum - car.engine()->partnum));
}

}  // namespace

void CarStatusBars::Bar::Bind(Binder& bind) {
    bind.Field("current", current);
    bind.Field("preview", preview);
    bind.Field("text", text);
    bind.Optional("change", change);
}

void CarStatusBars::Bar::ShowChange(float barEnd) const {
    if (!change) return;
    // Both targets are clamped shares, so a gain beyond the end of the bar does not count. On the
    // speed bar, 0.50 against 0.52 gives 0.02 * 700, shown as +14.
    const float difference = Round((previewTarget - target) * barEnd * 10) / 10;
    Node& badge = *change->GetNode().Parent();
    badge.SetActive(difference != 0);
    badge.Get<Image>()->SetColor(difference > 0 ? Color::green : Color::red);
    change->SetText(fmt::format("{:+g}", difference));
}

void CarStatusBars::Bind(Binder& bind) {
    bind.Field("bars", bars);
    bind.Optional("classColourImage", classColourImage);
    bind.Optional("carText", carText);
    bind.Field("sliderMovingSpeed", sliderMovingSpeed);
}

void CarStatusBars::SetUpgradedValues(Car& car) {
    const StatValues values = Measure(car);
    for (int stat = 0; stat < kStatCount; ++stat) SetCurrent(Stat(stat), values[stat]);
}

void CarStatusBars::SetUpgradingValues(Car& car) {
    const StatValues values = Measure(car);
    SetCarClass(car);
    for (int stat = 0; stat < kStatCount; ++stat) SetPreview(Stat(stat), values[stat]);
}

void CarStatusBars::SetCarClass(const Car& car) {
    if (carText) carText->SetText(std::string(ToString(car.carClass)));
    if (classColourImage) classColourImage->SetColor(ClassColor(car));
}

Color CarStatusBars::ClassColor(const Car& car) {
    for (const ClassColors& entry : GameData::gameData->calssColors) {
        if (entry.carClass == car.carClass) return entry.color;
    }
    return Color::white;
}

float CarStatusBars::PerformancePoints(const Car& car) {
    return car.topspeed * 2;
}

void CarStatusBars::SetCurrent(Stat stat, float value) {
    Bar& bar = bars[stat];
    bar.target = Clamp01(value / kBarEnds[stat]);
    const float steps = stat == Speed || stat == Power ? 100 : 1;  // Per unit: two decimals, or none.
    // The label keeps the unclamped value, cut and not rounded: a speed of 812.349 reads 812.34
    // although the bar is full at 700.
    bar.text->SetText(ToString(float(TruncToInt(value * steps)) / steps));
    if (stat == Cooling) bar.current->SetFillColor(value < kLowCooling ? kLowCoolingColor : kGoodCoolingColor);
}

void CarStatusBars::SetPreview(Stat stat, float value) {
    bars[stat].previewTarget = Clamp01(value / kBarEnds[stat]);
    bars[stat].ShowChange(kBarEnds[stat]);
}

float CarStatusBars::GetEngineCoolingScore(const Car& car) {
    const float cooling = car.coolingSystem() ? Clamp01(car.coolingSystem()->coolingValue / 100) : 0;
    const float health = std::pow(Clamp01(car.engineHealth / 100), 0.7f);
    const float score = (0.5f + 0.7f * cooling) * 100 * (0.4f + 0.6f * health);
    // Clamping comes last, so a surplus softens the mismatch. Full cooling and health score 120,
    // shown as 100; a turbo four stages ahead brings that to 120 * 0.7 = 84.
    return Clamp(score * MismatchFactor(car, CarParts::Turbo, 0.3f) * MismatchFactor(car, CarParts::FuelSystem, 0.25f),
                 0, 100);
}

void CarStatusBars::Update() {
    const float glide = Time::Delta() * sliderMovingSpeed;
    for (Bar& bar : bars) {
        bar.shown = Lerp(bar.shown, bar.target, glide);
        bar.previewShown = Lerp(bar.previewShown, bar.previewTarget, glide);

        // The lower value goes in front, except on the points bar, which never shows a loss.
        const bool gain = bar.previewShown > bar.shown, swapped = !gain && &bar != &bars[PerformancePoint];
        bar.preview->SetFillColor(gain ? Color::green : Color::red);
        // With 0.6 shown and a preview of 0.5, the front slider takes 0.5 and the red one behind
        // takes 0.6, which leaves a red strip for the loss.
        bar.current->SetValue(swapped ? bar.previewShown : bar.shown);
        bar.preview->SetValue(swapped ? bar.shown : bar.previewShown);
    }
}

}  // namespace zv
