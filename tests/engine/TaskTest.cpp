/*
 * Checks coroutine tasks and delayed calls that belong to a component: when they run, which clock
 * they follow and what ends them. The coroutines leave their traces in a step counter and a string
 * of marks, and tests compare these after running a chosen number of frames. A task runs to its
 * first wait as soon as it is started, so counts begin at one before a frame has passed.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace zv {
namespace {

struct TaskTest : EngineTest {
    Task Count() {
        while (true) {
            ++steps;
            co_await NextFrame();
        }
    }
    // Both parameters are taken by value, since the coroutine outlives the call that starts it.
    Task After(Wait wait, std::string mark) {
        co_await wait;
        marks += mark;
    }
    // The step in progress runs on to its next wait even though the node is off; what follows the
    // wait must never run.
    Task SwitchOwnNodeOff() {
        host.GetNode().SetActive(false);
        marks += "step finished";
        co_await NextFrame();
        marks += ", and went on";
    }
    static Async<int> Double(Future<int> number) {
        const int value = co_await number;
        co_return 2 * value;
    }
    Task Await(Future<int> number) {
        try {
            // An error from the worker passes through Double to the catch below, which takes
            // range_error alone; others leave the task.
            steps = co_await Double(number);
        } catch (const std::range_error& error) {
            marks = error.what();
        }
    }

    // Made after the EngineTest base is constructed, which Node::Create relies on.
    Component& host = Node::Create("Host").Add<Component>();
    int steps = 0;
    std::string marks;
};

TEST_F(TaskTest, RunsToItsFirstWaitAndStopsByHandle) {
    TaskHandle handle = host.StartTask(Count()), stale = handle;
    EXPECT_EQ(steps, 1);
    Frames(2);
    handle.Stop();
    Frames(2);
    // Stopping through a second handle to an ended task does nothing.
    stale.Stop();
    EXPECT_EQ(steps, 3);
}

TEST_F(TaskTest, EndsWithItsNodeAfterTheRunningStep) {
    host.StartTask(Count());
    host.StartTask(SwitchOwnNodeOff());
    // Switching the node on again doesn't bring its tasks back, so steps stays 1.
    host.GetNode().SetActive(true);
    Frames(3);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(marks, "step finished");
}

TEST_F(TaskTest, WaitsFollowTheirOwnClock) {
    Time::SetScale(0.5f);
    // At half speed one game second takes two real ones, so this ends about a second after the
    // real wait. The third task waits for this one to finish.
    const TaskHandle game = host.StartTask(After(Seconds(1), "game "));
    host.StartTask(After(RealSeconds(1), "real "));
    host.StartTask(After(game.operator co_await(), "joined"));
    Frames(59);
    EXPECT_EQ(marks, "");
    Frames();
    EXPECT_EQ(marks, "real ");
    Run(1);
    EXPECT_EQ(marks, "real game joined");
}

TEST_F(TaskTest, AConditionIsWaitedForAndDelayedCallsKeepGameTime) {
    bool open = false;
    // The condition is checked even while the game is paused, unlike the delayed call, which needs
    // game time.
    host.StartTask(After(Until([&] { return open; }), "opened "));
    host.Invoke("late", 0.5f, [this] { marks += "called"; });
    Time::SetScale(0);
    Run(1);
    EXPECT_EQ(marks, "") << "a paused game calls nothing";
    open = true;
    Frames();
    EXPECT_EQ(marks, "opened ");
    Time::SetScale(1);
    Run(0.6f);
    EXPECT_EQ(marks, "opened called");
}

TEST_F(TaskTest, APersistentNodeKeepsItsChildrenAndTasksAcrossScenes) {
    Node::Create("Child", &host.GetNode());
    host.GetNode().MakePersistent();
    host.StartTask(Count());
    Scenes::LoadNow("Empty");
    Frames(2);
    EXPECT_TRUE(host.GetNode().Find("Child"));
    EXPECT_EQ(steps, 3);
}

TEST_F(TaskTest, BackgroundResultsAndErrorsArriveInALaterFrame) {
    host.StartTask(Await(Workers().Run([] { return 21; })));
    host.StartTask(Await(Workers().Run([]() -> int { throw std::range_error("too far"); })));
    // Results are handed over during a frame, so nothing arrives here even if the worker is
    // already done.
    EXPECT_EQ(steps, 0);
    Frames();
    EXPECT_EQ(steps, 42);
    EXPECT_EQ(marks, "too far");

    host.StartTask(Await(Workers().Run([] { return 1; })));
    // Ends the waiting task before its result arrives; otherwise steps would become 2.
    host.GetNode().DestroyNow();
    Frames();
    EXPECT_EQ(steps, 42);
}

TEST_F(TaskTest, AnUnhandledErrorIsLoggedAndTheFrameGoesOn) {
    host.StartTask(Await(Workers().Run([]() -> int { throw std::logic_error("broken"); })));
    host.StartTask(Count());
    Frames();
    EXPECT_THAT(Log::TakeUnhandled(), testing::ElementsAre(testing::HasSubstr("broken")));
    EXPECT_EQ(steps, 2);
}

TEST_F(TaskTest, DelayedCallsStackAndCancelByName) {
    for (const char* name : {"a", "a", "b"}) host.Invoke(name, 0, [this, name] { marks += name; });
    // Due at 0.5, 0.75 and 1.0, which makes three ticks in the second run below.
    host.InvokeRepeating("tick", 0.5f, 0.25f, [this] { ++steps; });
    host.CancelInvoke("b");
    EXPECT_EQ(marks, "");
    Run(1);
    EXPECT_EQ(marks, "aa");
    EXPECT_EQ(steps, 3);
}

}  // namespace
}  // namespace zv
