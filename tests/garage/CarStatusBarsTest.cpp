/*
 * Feeds cars to the status panel and reads back its labels, bar lengths and fill colours.
 * SetUpgradedValues gives the car as it is and SetUpgradingValues the car it is compared with, so
 * the first must be called before the second.
 */
#include "garage/CarStatusBars.h"

#include "cars/CarFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "support/GameTest.h"

namespace zv {
namespace {

struct CarStatusBarsTest : GameTest {
    Node& panel = Build(R"(<canvas><prefab use="garage/car-stats"/></canvas>)");
    CarStatusBars& bars = *panel.GetInChildren<CarStatusBars>();
    CarPtr car = CarFactory::GetPresetCarClone(CarModel::Civic_EK7);

    float Shown(const std::string& slider) { return panel.Require(slider).Get<Slider>()->GetValue(); }
    Color Fill(const std::string& slider) { return panel.Require(slider).Require("Fill").Get<Image>()->GetColor(); }
};

TEST_F(CarStatusBarsTest, CoolingFollowsRadiatorHealthAndOversizedParts) {
    // Fixed, so that only engine health and the turbo's part number move the result: at full
    // health part 2 lowers 85 to 72.
    car->coolingSystem()->coolingValue = 50;
    car->AddPart(CustPart::Create(CarParts::Turbo));
    for (const auto& [health, turbo, text] : {std::tuple(100, 0, "85"), {50, 0, "65"}, {100, 2, "72"}, {0, 0, "34"}}) {
        car->engineHealth = float(health);
        car->Slot(CarParts::Turbo)->partnum = turbo;
        bars.SetUpgradedValues(*car);
        EXPECT_EQ(panel.Require("Cooling/Value").Get<Label>()->Text(), text);
        EXPECT_EQ(Fill("Cooling/Current").b, health > 0 ? 1 : 0) << "blue, or orange when low";
    }
}

TEST_F(CarStatusBarsTest, TheDifferenceShowsGreenForAGainAndRedForALoss) {
    const CarPtr faster = CarFactory::GetPresetCarClone(CarModel::Chiron);
    for (const bool gain : {true, false}) {
        bars.SetUpgradedValues(gain ? *car : *faster);
        bars.SetUpgradingValues(gain ? *faster : *car);
        Run(3);
        EXPECT_EQ(Fill("Speed/Preview"), gain ? Color::green : Color::red);
        // A full speed bar means 700. In both rounds Current ends at the slower car and Preview at
        // the faster, so a loss is told by colour alone.
        EXPECT_NEAR(Shown("Speed/Current"), car->topspeed / 700, 0.001);
        EXPECT_NEAR(Shown("Speed/Preview"), faster->topspeed / 700, 0.001);
        // Points behave differently: their preview bar is the longer one only for a gain.
        EXPECT_EQ(Shown("Points/Preview") > Shown("Points/Current"), gain);
    }
}

}  // namespace
}  // namespace zv
