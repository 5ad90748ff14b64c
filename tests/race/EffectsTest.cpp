#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "race/effects/TempWheelRotation.h"
#include "support/EngineTest.h"

namespace zv {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, AWheelTurnsOnceOverItsCircumference) {
    Node& car = Build(R"(<node scale="-0.5 0.5">
        <TempWheelRotation backWheel="@Back" frontWheel="@Front" wheelSprite="@Back"/>
        <sprite name="Back" sprite="icons/coin" size="4 4"/>
        <node name="Front"/>
    </node>)");
    constexpr int kSteps = 16;
    constexpr float kCircumference = 2 * kPi;
    Frames();
    for (int step = 0; step < kSteps; ++step) {
        car.Translate({kCircumference / kSteps, 0, 0});
        Frames();
        ASSERT_NEAR(car.Get<TempWheelRotation>()->wheelRpm, 360.0f / kSteps, 0.01f);
    }
    car.Translate({kCircumference / 4, 0, 0});
    Frames();
    EXPECT_NEAR(car.Require("Front").LocalRotation(), 90, 0.1f);
}

TEST_F(EffectsTest, SpeedLinesShowOnlyAtSpeedAndAreReused) {
    Node& car = LoadPrefab("maps/speed-lines")->Instantiate();
    const auto drive = [&](float step, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            car.Translate({step, 0, 0});
            Frames();
        }
    };
    const auto streaks = [&](bool spareToo) {
        return std::ranges::count_if(Scenes::Root().Children(), [&](const Node* node) {
            return node->name == "Streak" && (spareToo || node->ActiveSelf());
        });
    };

    drive(1, 60);
    EXPECT_EQ(streaks(true), 0);
    drive(3, 300);
    EXPECT_GT(streaks(false), 1);
    EXPECT_LT(streaks(true), 8);
    drive(0, 30);
    EXPECT_EQ(streaks(false), 0);
}

}  // namespace
}  // namespace zv
