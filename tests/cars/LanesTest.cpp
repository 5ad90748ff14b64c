// Changing lanes by key and by swipe, overtaking, and cars touching.
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "support/DrivingTest.h"

namespace zv {
namespace {

class Lanes : public DrivingTest {
protected:
    // The car is set rolling at its own limit, in the gear it already has, so it keeps a steady
    // speed from the first frame and a test can count on its pace.
    CarController& Traffic(int lane, float x, float kmph) {
        CarController& car = road.Place(Stock(), {}, lane, x);
        car.SetDefinedSpeedLimit(kmph);
        Roll(car, car.currentGear, kmph);
        car.startDelayCalled = true;
        return car;
    }
    // The finger rests for `seconds` before it moves. The move and the release then carry the same
    // end point in separate frames, so the swipe lasts slightly longer than `seconds`.
    void Swipe(Vec2 from, float rise, float seconds) {
        Input::Push({.kind = InputEvent::Kind::TouchDown, .position = from});
        Run(seconds);
        for (const auto kind : {InputEvent::Kind::TouchMove, InputEvent::Kind::TouchUp}) {
            Input::Push({.kind = kind, .position = from + Vec2(0, rise)});
            Frames();
        }
    }
    static float Height(const CarController& car) { return car.GetNode().Position().y; }
};

TEST_F(Lanes, AChangeNeedsSpeedAndStaysOnTheRoad) {
    CarController& car = Player();
    Strike("r");
    EXPECT_EQ(car.currentLine, 0);
    Strike("f");
    Run(1);
    EXPECT_EQ(car.currentLine, 1);
    EXPECT_EQ(Height(car), 0);

    Roll(car, 4, 140);
    Run(1.5f);
    EXPECT_EQ(Height(car), -ProvingGround::kLaneWidth);
    EXPECT_FALSE(car.isChangingLine);
}

TEST_F(Lanes, OnlyALongQuickSwipeInsideTheAreaChangesLane) {
    road.race->leftRegion = 0.2f;
    CarController& car = Player(Stock(), 1);
    // These three swipes fail for one reason apiece: 199 is one short of the 200 that works below,
    // 1.1 s is too slow, and x 100 lies outside the area that leftRegion bounds.
    Swipe({640, 200}, 199, 0.1f);
    Swipe({640, 200}, 300, 1.1f);
    Swipe({100, 200}, 300, 0.1f);
    EXPECT_EQ(car.currentLine, 1);
    Swipe({640, 200}, 200, 0.1f);
    EXPECT_EQ(car.currentLine, 0);
    Swipe({640, 600}, -450, 0.1f);
    EXPECT_EQ(car.currentLine, 1);

    runtime->SetScreenSize({2560, 1440});
    // The needed length grows with the screen: 399 would have been ample before the resize, but on
    // this screen it leaves the lane unchanged.
    Swipe({1280, 900}, -399, 0.1f);
    EXPECT_EQ(car.currentLine, 1);
    car.UnSuscribeAll();
    Swipe({1280, 900}, -500, 0.1f);
    Strike("f");
    EXPECT_EQ(car.currentLine, 1);
}

TEST_F(Lanes, SwervingIntoACarBouncesBack) {
    CarController& car = Player();
    Roll(car, 4, 120);
    // The equal speed keeps this car alongside, so the lane change is sure to meet it.
    Traffic(1, 0, 120);
    Strike("f");
    ASSERT_TRUE(RunUntil([&] { return car.currentLine == 0; }, 1));
    ASSERT_TRUE(RunUntil([&] { return !car.isChangingLine; }, 3));
    EXPECT_EQ(Height(car), 0);
}

TEST_F(Lanes, RearEndingCostsHealthAtMostOnceASecond) {
    CarController& car = Player();
    Run(1);
    Roll(car, 5, 190);
    Hold("w");
    const float x = car.GetNode().Position().x;
    // The late nextLaneChangeTime pins the first car in its lane; otherwise it might move out of
    // the way before it is hit.
    Traffic(0, x + 10, 50).nextLaneChangeTime = 100;
    const Node& second = Traffic(0, x + 20, 50).GetNode();
    ASSERT_TRUE(RunUntil([&] { return car.car->engineHealth < 100; }, 1));
    const float health = car.car->engineHealth;
    EXPECT_NEAR(health, 100 - 0.77f, 0.03f);
    EXPECT_FALSE(car.accelerator);
    EXPECT_LT(car.carSpeedInKmph, 110);

    // Back at 190, the car closes on the second one within 0.9 s, inside the second that follows
    // the first hit. The health must therefore be exactly what it was.
    Roll(car, 5, 190);
    ASSERT_TRUE(RunUntil([&] { return second.Position().x - car.GetNode().Position().x < 3; }, 0.9f));
    EXPECT_EQ(car.car->engineHealth, health);
}

TEST_F(Lanes, TrafficOvertakesThroughTheEmptyLane) {
    CarController& quick = Traffic(1, 0, 140);
    Traffic(1, 45, 100);
    // This car closes lane 0, so lane 2 is the one way past the slow car in lane 1.
    Traffic(0, 30, 100);
    Run(2);
    EXPECT_EQ(quick.currentLine, 2);
    EXPECT_EQ(Height(quick), -2 * ProvingGround::kLaneWidth);
}

TEST_F(Lanes, CarsOfAnySizeAreSeenAheadAndClearTheNextLane) {
    for (const float size : {0.5f, 1.5f}) {
        CarController &quick = Traffic(1, 0, 140), &slow = Traffic(1, 45, 100), &beside = Traffic(0, 0, 140);
        for (CarController* car : {&quick, &slow, &beside}) {
            car->GetNode().SetLocalScale(car->GetNode().LocalScale() * size);
        }
        // Holding the change back for 0.3 s leaves a 0.2 s window in which the cars run close
        // together without steering. A contact judged by a wrong size would show there as lost
        // speed.
        quick.nextLaneChangeTime = Time::Now() + 0.3f;
        Run(0.2f);
        EXPECT_GT(quick.carSpeedInKmph, 135) << "a contact would have slowed it, at size " << size;
        Run(1);
        EXPECT_EQ(quick.currentLine, 2) << size;
        // The cars must go before the next size is tried, or they would still stand on the same
        // road.
        for (CarController* car : {&quick, &slow, &beside}) car->GetNode().DestroyNow();
    }
}

using Controls = Lanes;

TEST_F(Controls, AKeyActsOnlyThroughItsButtonAndFiresOnce) {
    Node& screen = Build(R"(<canvas>
        <button name="Gas" size="100 100" x="-200"><OnScreenButton action="Accelerate"/></button>
        <button name="Up" size="100 100" x="200"><OnScreenButton action="ShiftUp"/></button>
    </canvas>)");
    CarController& car = Player();
    Frames();
    Strike("e");
    Run(0.3f);
    EXPECT_EQ(car.currentGear, 2);
    Tap("Up");
    Run(0.3f);
    EXPECT_EQ(car.currentGear, 3);

    Node& gas = screen.Require("Gas");
    Hold("w");
    EXPECT_TRUE(car.accelerator);
    EXPECT_TRUE(gas.Get<Button>()->IsHeld());
    // The button is switched off while its key is still down. The pedal has to be released then,
    // because a later key-up no longer has an active button to pass through.
    gas.SetActive(false);
    Frames();
    EXPECT_FALSE(car.accelerator) << "no pedal sticks";
    Lift("w");
    Hold("w");
    EXPECT_FALSE(car.accelerator);
}

}  // namespace
}  // namespace zv
