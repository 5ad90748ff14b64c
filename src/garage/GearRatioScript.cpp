/*
 * Lets the player tune the gears of the car on the stand. Opening the panel copies the car's
 * tuning into the sliders, and closing it gathers them into a `GearTuning` that is applied to the
 * car. The same tuning then goes to the garage's preview copy, and the stats are redrawn. While
 * the panel is open, the label script snaps its slider to whole steps every frame.
 */
#include "garage/GearRatioScript.h"

#include "core/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "garage/Garage.h"

namespace zv {
namespace {

constexpr int kUnlockLevel = 5;

// Ten points of final drive take this much torque from first gear, and a whole share of it from each later one...
constexpr int kFinalDriveTorque = 20;
constexpr int kFinalDriveSpeed = 2;  // ...and add this many km/h for each gear's number.

}  // namespace

// Works by differences from the tuning stored in the car, so applying the same values twice
// changes nothing the second time. Moving the final drive from 0 to 10 takes 20 torque from first
// gear and adds 2 km/h; third gear loses 20 / 3 = 6 in whole numbers and gains 6 km/h.
void GearTuning::ApplyTo(Car& car) const {
    const float lengthening = (finalDrive - car.finalDriveValue) / 10;
    std::vector<Gears::Gear>& gears = car.gearSet.gears;
    // Entry 0 is not a forward gear to tune and is skipped, so `tweaks` must hold at least one
    // value fewer than `gears`; `at` throws if it is shorter.
    for (int number = 1; number < std::ssize(gears); ++number) {
        Gears::Gear& gear = gears[number];
        const float tweak = tweaks.at(number - 1);
        // Stores the new tweak and yields the step from the old one: from 2 to 5 gives 3.
        const float change = tweak - std::exchange(gear.gearTweak, tweak);
        gear.torque -= lengthening * float(kFinalDriveTorque / number) + change;
        gear.speed += lengthening * float(kFinalDriveSpeed * number) + change;
    }
    car.finalDriveValue = finalDrive;
    car.gearShiftDelay = shiftDelay;
    // Read last, once the top gear has its new speed.
    car.topspeed = gears.back().speed;
}

void GearRatioScript::Bind(Binder& bind) {
    bind.Field("garageScript", garageScript);
    bind.Field("contentObject", contentObject);
    bind.Field("LockTextObject", LockTextObject);
    bind.Field("finalDriveRatio", finalDriveRatio);
    bind.Field("gearShiftDelay", gearShiftDelay);
    bind.Action("ResetValues", this, &GearRatioScript::ResetValues);
}

void GearRatioScript::OnEnable() {
    // Held until the panel closes, so the sliders are written back to this car even if the garage
    // has moved on to another.
    tuned = garageScript->selectedCarObj;
    LockTextObject->SetActive(GameData::gameData->progress.xp < kUnlockLevel);
    finalDriveRatio->SetValue(tuned->finalDriveValue);
    gearShiftDelay->SetValue(tuned->gearShiftDelay);

    // The rows are reused: all are hidden, then one is shown for each gear, so a car with fewer
    // gears leaves no stale rows.
    for (Node* row : contentObject->Children()) row->SetActive(false);
    sliderComponent.clear();
    const std::vector<Gears::Gear>& gears = tuned->gearSet.gears;
    for (int number = 1; number < std::ssize(gears); ++number) {
        Node& row = contentObject->Child(number - 1);
        row.SetActive(true);
        sliderComponent.push_back(row.Child(1).Get<Slider>());
        sliderComponent.back()->SetValue(gears[number].gearTweak);
    }
}

void GearRatioScript::OnDisable() {
    GearTuning tuning{finalDriveRatio->GetValue(), {}, gearShiftDelay->GetValue()};
    for (const Ref<Slider>& slider : sliderComponent) tuning.tweaks.push_back(slider->GetValue());
    tuning.ApplyTo(*tuned);
    // The preview copy belongs to the garage's current car, so it is left alone if the garage is
    // closing or shows a different car.
    if (!garageScript || !garageScript->IsActiveAndEnabled() || garageScript->selectedCarObj != tuned) return;
    tuning.ApplyTo(*garageScript->selectedCarTemp);
    garageScript->ShowStats();
}

// Moves only the sliders; the car follows when the panel closes.
void GearRatioScript::ResetValues() {
    finalDriveRatio->SetValue(0);
    for (const Ref<Slider>& slider : sliderComponent) slider->SetValue(0);
}

void GearRatioTextScript::Bind(Binder& bind) {
    bind.Field("interval", interval);
    bind.Field("decimals", decimals);
}

void GearRatioTextScript::Start() {
    slider = GetNode().GetInParents<Slider>();
    valueText = GetNode().Get<Label>();
}

void GearRatioTextScript::Update() {
    // With a step of 0.5, 1.3 becomes 2.6 steps, rounds to 3 and gives 1.5.
    const float value = float(RoundToInt(slider->GetValue() / interval)) * interval;
    valueText->SetText(fmt::format("{:.{}f}", value, decimals));
    slider->SetValue(value);
}

}  // namespace zv
