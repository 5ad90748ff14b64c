/*
 * Drives the scene curtain, the toasts, the main-thread queue and delayed calls frame by frame,
 * then checks what is shown or has run by a given time. Two tests set the time scale to zero, so
 * curtain and toasts must keep going through a pause.
 */
#include <gmock/gmock.h>

#include <thread>

#include "core/shell/CanvasSingleTon.h"
#include "core/shell/GamePlayLog.h"
#include "core/shell/Invoker.h"
#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/SceneLoader.h"
#include "engine/time/Time.h"
#include "engine/ui/UiProbe.h"
#include "support/GameTest.h"

namespace zv {
namespace {

using testing::ElementsAre;

class ShellTest : public GameTest {
protected:
    bool Covered() const { return UiProbe::IsShown(curtain.GetNode().Require("Screen")); }

    LoadingAndUnloading& curtain = *LoadingAndUnloading::instance;
};

TEST_F(ShellTest, ASceneChangesBehindTheCurtainEvenFromAPause) {
    const Node& button = Build(R"(<canvas><button name="Go"/></canvas>)").Require("Go");
    Time::SetScale(0);
    SceneLoader::ChangeScene("Services");
    Frames();
    EXPECT_THAT(UiProbe::WhyNotTouchable(button), testing::StartsWith("covered"));
    Run(1.3f);
    EXPECT_EQ(Scenes::ActiveName(), "");

    // Held across the change to show that the running services outlive it.
    const Ref<GameData> game = GameData::gameData;
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Services"; }, 1));
    EXPECT_TRUE(game && game->loadingScreen && Covered()) << "the scene's own services give way to the running ones";
    int opened = 0;
    curtain.LoadingFinished.Add(&curtain, [&] { ++opened; });
    Run(1.5f);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(game->loadingScreen || Covered());
}

TEST_F(ShellTest, RepeatedOrdersNeverJamTheCurtain) {
    curtain.Load();
    Run(1);
    curtain.Unload();
    Run(2);
    EXPECT_TRUE(Covered()) << "opening an open curtain must not undo the next closing";

    int closed = 0;
    curtain.UnloadingFinished.Add(&curtain, [&] { ++closed; });
    curtain.Unload(true);
    Run(2);
    EXPECT_FALSE(Covered());

    curtain.Unload(true);
    Frames(5);
    // Arrives five frames into the order before it; across all three such calls the finished event
    // is heard once.
    curtain.Unload(true);
    Run(2);
    EXPECT_FALSE(Covered());
    EXPECT_EQ(closed, 1);
}

TEST_F(ShellTest, ToastsStackAndCloseOnRealTime) {
    Time::SetScale(0);
    // Given no duration, the error is still up after 2.9 seconds and gone by 3.4.
    GamePlayLog::instance->LogError("no such icon", "three");
    GamePlayLog::instance->LogMessage("one", 1);
    Run(0.9f);
    EXPECT_THAT(Toasts(), ElementsAre("three", "one"));
    Run(2);
    EXPECT_THAT(Toasts(), ElementsAre("three"));
    Run(0.5f);
    EXPECT_THAT(Toasts(), ElementsAre());
}

TEST_F(ShellTest, TheMainThreadQueueRunsInOrderAndOutlastsAFailure) {
    ActionQueue& queue = CanvasSingleTon::RunOnMainThread;
    std::string ran;
    // Joined before the first frame, so all three actions are queued when the main thread looks.
    std::thread([&] {
        queue.Enqueue([] { throw std::runtime_error("failed"); });
        queue.Enqueue([&] { queue.Enqueue([&] { ran += "b"; }); });
        queue.Enqueue([&] { ran += "a"; });
    }).join();
    // The throw ends this pass with two actions left. The next pass runs them, and "b", enqueued
    // behind "a", still follows in it.
    Frames();
    EXPECT_EQ(Log::TakeUnhandled().size(), 1);
    EXPECT_EQ(ran, "");
    Frames();
    EXPECT_EQ(ran, "ab");
}

TEST_F(ShellTest, ADelayedCallMadeByAnotherWaitsForTheNextUpdate) {
    Invoker invoker;
    int ran = 0;
    invoker.InvokeDelayed([&] { invoker.InvokeDelayed([&] { ++ran; }, 0); }, 0.5f);
    invoker.EveryFrameUpdate();
    Run(0.6f);
    // Runs the outer call; the inner one is due at once but waits for the next update.
    invoker.EveryFrameUpdate();
    EXPECT_EQ(ran, 0);
    invoker.EveryFrameUpdate();
    invoker.EveryFrameUpdate();
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace zv
