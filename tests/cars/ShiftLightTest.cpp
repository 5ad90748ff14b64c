// The perfect-shift light keeps its word: a shift pressed soon after it comes on is graded perfect, in every car.
#include <fmt/format.h>

#include "engine/input/PlayerInput.h"
#include "engine/time/Time.h"
#include "support/DrivingTest.h"

namespace zv {
namespace {

constexpr float kGiveUp = 60;  // Seconds to reach the last gear.
constexpr float kPerfect = 0.5f;

class ShiftLight : public DrivingTest {
protected:
    // Drives on the light: each up-shift is pressed `reaction` seconds after the light comes on. Gives the grade of the
    // shift into each gear, by gear, from gear 2 on.
    std::vector<float> GradesOnTheLight(CarController& car, float reaction) {
        const InputContext press{InputPhase::Started};
        std::vector<float> grades;
        road.Launch(car, [this] { Frames(); });
        float litAt = -1;
        int graded = car.currentGear;
        for (const float giveUp = Time::Now() + kGiveUp; !car.IsInLastGear() && Time::Now() < giveUp;) {
            Frames();
            if (car.currentGear > graded) {
                grades.push_back(car.feedbacks.updatedGearShift ? car.feedbacks.purfectshift / 20 : 0);
                car.feedbacks.updatedGearShift = false;
                graded = car.currentGear;
            }
            if (car.gearShifting || car.currentGear != car.currentGearTemp) {  // The engine meets the new gear next frame.
                litAt = -1;
                continue;
            }
            // The player reacts to the light coming on, whether or not it is still on by the time the thumb lands.
            const bool lit = !car.IsInLastGear() && car.hudValues.perfectshift > kPerfect;
            if (litAt < 0 && lit) litAt = Time::Now();
            if (litAt >= 0 && Time::Now() - litAt >= reaction) car.ShiftUp(press);
        }
        return grades;
    }
};

TEST_F(ShiftLight, APressSoonAfterTheLightIsAPerfectShiftIntoEveryGearOfEveryStockCar) {
    std::string faults;
    for (const CarPtr& stock : Data().stockCarCondition.GetValues()) {
        for (const float reaction : {0.1f, 0.15f, 0.2f, 0.25f, 0.3f}) {
            CarController& car = Player(stock->Clone());
            const std::vector<float> grades = GradesOnTheLight(car, reaction);
            const int gears = static_cast<int>(car.car->gearSet.gears.size()) - 2;  // Neutral and first are not shifted into.
            if (std::ssize(grades) != gears) {
                faults += fmt::format("{} at {} s: {} of {} gears\n", ToString(stock->type), reaction, grades.size(), gears);
            }
            for (std::size_t i = 0; i < grades.size(); ++i) {
                if (grades[i] <= kPerfect) {
                    faults += fmt::format("{} at {} s: {:.2f} into gear {}\n", ToString(stock->type), reaction, grades[i], i + 2);
                }
            }
            car.GetNode().DestroyNow();
        }
    }
    EXPECT_EQ(faults, "");
}

}  // namespace
}  // namespace zv
