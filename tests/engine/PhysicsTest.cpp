/*
 * Moves boxes by fixed steps and queries them where they stand, to check trigger entries, ray
 * hits, overlaps and the motion shown between steps; Mover both drives a node and counts what
 * enters it.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace zv {
namespace {

struct Mover : Component {
    void FixedUpdate() override { GetNode().Translate({speed * Time::Delta(), 0, 0}); }
    void OnTriggerEnter(Collider&) override { ++entered; }

    float speed = 0;
    int entered = 0;
};

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, AThinGateIsEnteredOnceOnBothSidesAtAnySpeed) {
    for (const float unitsPerStep : {0.2f, 8.0f}) {
        Mover& gate = Build(R"(<node x="20"><Collider size="0.1 4"/></node>)").Add<Mover>();
        Mover& car = Build("<node><Collider/></node>").Add<Mover>();
        // Its box spans 2.5 to 3.5 in height and the gate's ends at 2, so it passes without
        // touching.
        Mover& otherLane = Build(R"(<node y="3"><Collider/></node>)").Add<Mover>();
        // Dividing by the step length makes each step cover unitsPerStep. At 8 the car stands at
        // 16 and then 24, never on the gate at 20, so the entry must be found along the way.
        otherLane.speed = car.speed = unitsPerStep / Time::FixedStep();
        Run(3);
        EXPECT_EQ(std::tie(gate.entered, car.entered, otherLane.entered), std::tuple(1, 1, 0)) << unitsPerStep;
        Scenes::Root().DestroyChildren();
    }
}

TEST_F(PhysicsTest, RaysHitNearestFirstIncludingTheBoxTheyStartIn) {
    Node& far = Build(R"(<node x="10" scale="-2 1"><Collider/></node>)");
    Build("<node><Collider/></node>");
    const auto hits = Physics::RaycastAll({0, 0}, {1, 0}, 50);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].distance, 0);
    // A scale of -2 still makes a box two wide: centred on 10, it begins at 9.
    EXPECT_FLOAT_EQ(hits[1].distance, 9);
    far.SetActive(false);
    EXPECT_FALSE(Physics::Raycast({1, 0}, {1, 0}, 50));
}

TEST_F(PhysicsTest, OverlapsFindTheActiveBoxesThatTheyTouch) {
    Build(R"(<node name="Near" x="2" scale="-2 1"><Collider/></node>)");
    Build(R"(<node name="Far" x="10"><Collider/></node>)");
    Build(R"(<node name="Off" active="false"><Collider/></node>)");
    const auto names = [](const std::vector<Ref<Collider>>& found) {
        std::vector<std::string> names;
        for (const Ref<Collider>& collider : found) names.push_back(collider->GetNode().name);
        return names;
    };
    // Near reaches from 1 to 3, so a radius of 1.2 touches it and 0.9 does not. Off lies right at
    // the centre and must be left out because it is inactive.
    EXPECT_THAT(names(Physics::OverlapCircle({0, 0}, 1.2f)), testing::ElementsAre("Near"));
    EXPECT_THAT(names(Physics::OverlapPoint({2.9f, 0.4f})), testing::ElementsAre("Near"));
    EXPECT_THAT(names(Physics::OverlapCircle({0, 0}, 0.9f)), testing::IsEmpty());
}

TEST_F(PhysicsTest, SmoothMotionGlidesEvenlyBetweenFixedSteps) {
    Node& car = Build("<node><SmoothMotion/></node>");
    car.Add<Mover>().speed = 60;
    Frames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = car.Position().x;
        // A move made between steps must survive the smoothing in full, hence exactly 12 after
        // twelve frames.
        car.Translate({0, 1, 0});
        Frames();
        EXPECT_NEAR(car.Position().x - before, 1, 0.001);
    }
    EXPECT_EQ(car.Position().y, 12);
}

}  // namespace
}  // namespace zv
