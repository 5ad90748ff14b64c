/*
 * Drives a door's Animator, declared in markup, through its states and checks the node's position,
 * its triggers and its lamp. Bools and triggers select the transitions, the tracks of the current
 * state move the door, and an event at the end of Open toggles the lamp. A last test checks a
 * Timeline that switches off its own node.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Timeline.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace zv {
namespace {

struct AnimatorTest : EngineTest {
    Node& door = Build(R"(
        <node name="Door" y="100">
          <Animator clock="real" bools="open" triggers="open knock">
            <state name="Closed"><track field="x" keys="0: 0"/></state>
            <state name="Open">
              <track field="x" keys="0: *; 1: 60"/>
              <event at="1" call="@Lamp.Toggle"/>
            </state>
            <state name="Rattle" loop="true"><track field="y" relative="true" keys="0: 5; 1: 9"/></state>
            <transition from="*" to="Open" when="open"/>
            <transition from="Open" to="Closed" when="!open"/>
            <transition from="Closed" to="Rattle" when="knock"/>
            <transition from="Rattle" to="Closed" when="trigger:open"/>
          </Animator>
          <node name="Lamp" active="false"/>
        </node>)");
    Animator& animator = *door.Get<Animator>();
};

// Game time stands still, yet the real clock moves x from 0 to 30 in half a second. Setting the
// bool again must not replay Open: a second event would switch the lamp off.
TEST_F(AnimatorTest, PlaysOnceOnTheRealClockHoweverOftenItIsSet) {
    Time::SetScale(0);
    animator.SetBool("open", true);
    Run(0.5f);
    EXPECT_NEAR(door.LocalPosition().x, 30, 0.01);
    animator.SetBool("open", true);
    Run(2);
    EXPECT_EQ(door.LocalPosition().x, 60);
    EXPECT_TRUE(door.Require("Lamp").ActiveSelf());
}

// The open trigger waits in Closed, which has no transition for it. Knock leads to Rattle, where y
// is 100 + 5, and the waiting trigger then leads back to Closed.
TEST_F(AnimatorTest, TriggersLatchUntilConsumedAndMayShareABoolsName) {
    animator.SetTrigger("open");
    Frames(5);
    EXPECT_TRUE(animator.IsInState("Closed") && animator.IsTriggered("open") && !animator.GetBool("open"));

    animator.SetTrigger("knock");
    Frames();
    EXPECT_NEAR(door.LocalPosition().y, 105, 0.1);
    Frames();
    EXPECT_TRUE(animator.IsInState("Closed") && !animator.IsTriggered("open"));
    EXPECT_EQ(door.LocalPosition().y, 100);
}

// Had the bool outlived the deactivation, the door would return to Open instead of reaching
// Rattle.
TEST_F(AnimatorTest, DeactivationResetsButATriggerSetRightAfterCounts) {
    animator.SetBool("open", true);
    Frames(2);
    door.SetActive(false);
    door.SetActive(true);
    animator.SetTrigger("knock");
    Frames();
    EXPECT_TRUE(animator.IsInState("Rattle"));
    EXPECT_EQ(door.LocalPosition().x, 0);
}

// The track hides the timeline's own node at 0.5 seconds; Stopped must still fire, exactly once.
TEST_F(AnimatorTest, ATimelineThatHidesItselfStillFinishes) {
    Node& intro = Build(R"(
        <node><Timeline playOnEnable="true"><track field="active" keys="0.5: false"/></Timeline></node>)");
    int stops = 0;
    intro.Get<Timeline>()->Stopped.Add(&door, [&] { ++stops; });
    Run(1);
    EXPECT_FALSE(intro.ActiveSelf());
    EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace zv
