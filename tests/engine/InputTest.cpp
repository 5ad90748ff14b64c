/*
 * Pushes raw touch and key events, runs frames to take them in, and checks the slots, movements
 * and held keys that Input then reports.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace zv {
namespace {

using enum InputEvent::Kind;
using InputTest = EngineTest;

TEST_F(InputTest, EightFingersKeepTheirSlotsAndANinthIsIgnored) {
    constexpr int kFirstId = 100;
    // The loop runs one past the slots, so the last finger finds none free, and its later move
    // must be dropped too.
    for (int i = 0; i <= Input::kTouchSlots; ++i) Input::Push({TouchDown, kFirstId + i, {10 * i, 0}});
    Frames();
    EXPECT_EQ(Input::TouchCount(), Input::kTouchSlots);

    Input::Push({TouchUp, kFirstId + 1, {10, 0}});
    Input::Push({TouchMove, kFirstId + 2, {25, 0}});
    Input::Push({TouchMove, kFirstId + 2, {27, 0}});
    Input::Push({TouchMove, kFirstId + Input::kTouchSlots, {500, 500}});
    Frames();
    EXPECT_TRUE(Input::GetTouch(1).ended);
    // Finger 102 went down at 20 and moved to 25, then 27: both moves within the frame add up to
    // 7.
    EXPECT_EQ(Input::GetTouch(2).delta, Vec2(7, 0));
    EXPECT_EQ(Input::Events().size(), 3U);
    EXPECT_EQ(Input::PointerPosition(), Vec2(0)) << "only the primary touch is the pointer";

    Input::Push({TouchDown, 7, {99, 0}});
    Frames();
    // The newcomer takes slot 1, free since its finger lifted, and the others keep theirs.
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(99, 0));
    EXPECT_EQ(Input::GetTouch(2).delta, Vec2(0));
}

TEST_F(InputTest, TheMouseStaysThePrimaryTouchWhenPressedAgainWithinAFrame) {
    constexpr int kMouse = -1;
    Input::Push({TouchDown, kMouse, {1, 1}});
    Input::Push({TouchUp, kMouse, {1, 1}});
    Input::Push({TouchDown, kMouse, {2, 2}});
    Input::Push({TouchMove, kMouse, {3, 3}});
    Frames();
    // The release is shown for a frame of its own; the second press and its move wait for the next
    // frame.
    EXPECT_TRUE(Input::GetTouch(0).ended);
    Frames();
    EXPECT_TRUE(Input::GetTouch(0).began && Input::GetTouch(0).held);
    EXPECT_EQ(Input::PointerPosition(), Vec2(3, 3));
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverythingEvenIfJustPressed) {
    Input::Push({TouchDown, 1});
    Input::Push({.kind = KeyDown, .text = "up"});
    Frames();
    Input::Push({TouchDown, 2});
    Input::Push({.kind = KeyDown, .text = "down"});
    runtime->SetFocus(false);
    // The second finger and key are still queued when the focus goes; a second frame would reveal
    // a press that was merely put off.
    Frames(2);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::KeyHeld("up") || Input::KeyHeld("down"));
}

}  // namespace
}  // namespace zv
