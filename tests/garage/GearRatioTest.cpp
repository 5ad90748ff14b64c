/*
 * Checks gear tuning first as plain arithmetic on a Car, then through the sliders of the garage's
 * gear panel. The panel tests set the player's xp before Open, since it decides whether the
 * sliders can be reached. The last test joins both halves by feeding the real slider limits into
 * GearTuning for each stock car.
 */
#include <span>

#include "engine/ui/Slider.h"
#include "garage/GearRatioScript.h"
#include "support/GarageTest.h"

namespace zv {
namespace {

using GearRatioTest = GarageTest;

Slider& SliderOf(const std::string& row) {
    return *UiProbe::Find(row + "/Slider")->Get<Slider>();
}

TEST_F(GearRatioTest, TheFinalDriveTradesTorqueForSpeed) {
    Car car;
    car.gearSet.gears = {{0, 600, 0}, {1, 100, 40}, {2, 80, 80}, {3, 60, 120}};
    const Gears stock = car.gearSet;
    // The tweaks start at gear 1, so the 2 belongs to gear 2 and is recorded in its last field.
    // Gear 1 gives up 10 torque for 1 speed, and gear 3 gives up 3 for 3.
    GearTuning{5, {0, 2, 0}, 0.2f}.ApplyTo(car);
    const Gears tuned{{{0, 600, 0}, {1, 90, 41}, {2, 73, 84, false, 2}, {3, 57, 123}}};
    EXPECT_EQ(car.gearSet, tuned);

    // The car is already tuned here, so a zero setting has to lead back to stock instead of adding
    // to the earlier change.
    GearTuning{0, {0, 0, 0}, 0.2f}.ApplyTo(car);
    EXPECT_EQ(car.gearSet, stock);
}

TEST_F(GearRatioTest, ThePanelChangesTheCarOnlyWhenItCloses) {
    Data().progress.xp = 5;
    const float stockSpeed = Scenario::GiveCar(CarModel::Supra)->gearSet.gears.at(6).speed;
    Open();
    Tap("Dock/Gears");
    SliderOf("FinalDrive").SetValue(5);
    // A slider value between whole steps ends as a whole tweak, here 1.
    SliderOf("Gear2").SetValue(0.75f);
    Run(1);
    Tap("GearsDone");
    const Gears tuned = Parked(1).gearSet;
    // A final drive of 5 adds 1 speed per gear number, so 6 in sixth gear.
    EXPECT_FLOAT_EQ(tuned.gears[6].speed, stockSpeed + 6);
    EXPECT_EQ(tuned.gears[2].gearTweak, 1);
    EXPECT_FLOAT_EQ(Parked(1).gearShiftDelay, Parked(0).gearShiftDelay) << "an untouched slider changes nothing";

    Tap("GearRatios");
    Run(1);
    EXPECT_TRUE(UiProbe::ShowsText("5.0"));
    EXPECT_FALSE(Shown("Gear7"));
    Restart();  // Saves with the panel open.
    EXPECT_EQ(Parked(1).gearSet, tuned);
}

TEST_F(GearRatioTest, TheSlidersAreCoveredBelowLevelFive) {
    Data().progress.xp = 4;
    Open();
    Tap("Dock/Gears");
    Run(1);
    for (const char* row : {"FinalDrive", "ShiftDelay", "Gear1", "Gear5"}) {
        EXPECT_NE(UiProbe::CoveredBy(SliderOf(row).GetNode()), nullptr) << row;
    }
}

TEST_F(GearRatioTest, NoSettingLeavesAGearOfAnyModelWithoutTorqueOrSpeed) {
    Open();
    const Slider &drive = SliderOf("FinalDrive"), &tweak = SliderOf("Gear1"), &delay = SliderOf("ShiftDelay");
    const auto rows = std::size_t(UiProbe::Find("GearRows")->ChildCount());
    for (const auto& [model, stock] : Data().stockCarCondition) {
        SCOPED_TRACE(ToString(model));
        ASSERT_LE(stock->gearSet.gears.size(), rows + 1);
        // A stock delay outside the slider's range would be shifted by the panel without the
        // player touching it.
        EXPECT_EQ(Clamp(stock->gearShiftDelay, delay.MinValue(), delay.MaxValue()), stock->gearShiftDelay);
        for (const auto end : {&Slider::MinValue, &Slider::MaxValue}) {
            Car car = *stock;
            // The list has one tweak for each row, which may be more than this car has gears.
            GearTuning{(drive.*end)(), std::vector(rows, (tweak.*end)())}.ApplyTo(car);
            // Skips entry 0, which has no row in the panel and may have no speed.
            for (const Gears::Gear& gear : std::span(car.gearSet.gears).subspan(1)) {
                EXPECT_GT(std::min(gear.torque, gear.speed), 0);
            }
        }
    }
}

}  // namespace
}  // namespace zv
