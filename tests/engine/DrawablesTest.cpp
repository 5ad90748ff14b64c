// Cameras and effects, none of which may need a window.
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/VisibilityWatcher.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace zv {
namespace {

using Drawables = EngineTest;

TEST_F(Drawables, ACameraConvertsBetweenWorldAndScreen) {
    const Ref<Camera> camera = Build("<camera size='3.6' position='10 2' scale='-3 3'/>").Get<Camera>();
    // With size 3.6 as half the height, a unit is 100 pixels and the centre is (640, 360). One
    // unit right and up gives (740, 460), so the node's scale of -3 3 neither mirrors nor zooms
    // the view.
    EXPECT_LT(glm::distance(camera->WorldToScreen({11, 3}), Vec2(740, 460)), 0.01f);
    EXPECT_LT(glm::distance(camera->ScreenToWorld({0, 0}), Vec2(3.6f, -1.6f)), 0.001f);
    camera->GetNode().SetLocalRotation(90);
    // The camera's quarter turn brings the point one unit above it to the right of the centre.
    EXPECT_LT(glm::distance(camera->WorldToScreen({10, 3}), Vec2(740, 360)), 0.01f);

    Node& later = Build("<camera/>");
    Build("<camera main='false'/>");
    // The latest active camera wins, unless it is marked main='false'; once it is switched off,
    // the earlier one takes over again.
    EXPECT_TRUE(Camera::Main() == later.Get<Camera>());
    later.SetActive(false);
    EXPECT_TRUE(Camera::Main() == camera);
}

TEST_F(Drawables, AWatcherReportsEachChangeOfVisibilityOnce) {
    Build("<camera size='5'/>");
    Node& coin = Build("<sprite sprite='icons/coin' x='20'><VisibilityWatcher/></sprite>");
    std::vector<bool> changes;
    coin.Get<VisibilityWatcher>()->Changed.Add(&coin, [&](bool visible) { changes.push_back(visible); });
    for (const float x : {20.f, 9.f, 0.f, -20.f, 0.f}) {  // At 9 only its edge shows.
        coin.SetPosition({x, 0, 0});
        Frames(2);
        EXPECT_EQ(coin.Get<VisibilityWatcher>()->IsVisible(), std::abs(x) < 10);
    }
    coin.SetActive(false);
    // Shown at 9, still shown at 0, gone at -20, back at 0, then switched off: four changes.
    // Starting out of sight at 20 reports nothing.
    EXPECT_EQ(changes, (std::vector{true, false, true, false}));
}

TEST_F(Drawables, ParticlesFollowTheirRateAndGameTimeAndLeaveTheSeedAlone) {
    // The value that follows seed 7 is noted and the seed set again, so the last check fails if
    // particles draw from the shared generator.
    Random::Seed(7);
    const float next = Random::Value();
    Random::Seed(7);
    const auto smoke = Build("<particles rate='30' startLifetime='2' lifetimeSpread='0'/>").Get<ParticleSystem>();
    Run(3);
    // Births and deaths balance after 2 s: 30 a second * 2 s = 60.
    EXPECT_NEAR(smoke->ParticleCount(), 60, 1);

    smoke->emitting = false;
    Time::SetScale(0);
    // With game time stopped nothing ages, so the count holds; 2.1 s of running time then outlasts
    // the 2 s lifetime.
    Run(3);
    EXPECT_NEAR(smoke->ParticleCount(), 60, 2);
    Time::SetScale(1);
    Run(2.1f);
    EXPECT_EQ(smoke->ParticleCount(), 0);
    EXPECT_EQ(Random::Value(), next);
}

TEST_F(Drawables, ABurstCanBePlayedAgain) {
    const auto sparks = Build("<particles rate='0' burst='8'/>").Get<ParticleSystem>();
    Frames(2);
    sparks->Play();
    Frames(2);
    // Eight from the start and eight from Play, which adds to the living particles and does not
    // clear them.
    EXPECT_EQ(sparks->ParticleCount(), 16);
}

}  // namespace
}  // namespace zv
