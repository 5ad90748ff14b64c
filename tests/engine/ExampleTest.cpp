// The component of docs/engine.md with its scene and its test: a pattern to copy.
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Registry.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiProbe.h"
#include "support/EngineTest.h"

namespace zv {
namespace {

// The board that shows the lap time for a moment after the line.
class PitBoard : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Field("lapLabel", lapLabel);
        bind.Field("board", board);
        bind.Field("shownFor", shownFor);
        bind.Action("Hide", this, &PitBoard::Hide);
        bind.Signal("hidden", Hidden);
    }

    void Show(float lapSeconds) {
        lapLabel->SetText(fmt::format("{:.2f}", lapSeconds));
        board->SetBool("open", true);
        RestartTask(hiding, HideLater());
    }

    void Hide() {
        hiding.Stop();
        board->SetBool("open", false);
        Hidden();
    }

    Event<> Hidden;

private:
    Task HideLater() {
        co_await RealSeconds(shownFor);  // The finish runs in slow motion.
        Hide();
    }

    Ref<Label> lapLabel;
    Ref<Animator> board;
    float shownFor = 3;
    TaskHandle hiding;
};

using ExampleTest = EngineTest;

TEST_F(ExampleTest, TheBoardLeavesByItselfOrAtATap) {
    Registry::Add<PitBoard>("PitBoard");
    Scenes::LoadNow("Example");
    const Ref<PitBoard> board = Scenes::FindComponent<PitBoard>();
    Time::SetScale(0.1f);

    board->Show(61.5f);
    Run(1);
    EXPECT_TRUE(UiProbe::ShowsText("61.50"));
    Run(2);
    EXPECT_FALSE(UiProbe::ShowsText("61.50"));
    EXPECT_TRUE(UiProbe::ShowsText("Next lap"));

    board->Show(59);
    Run(0.5f);
    TapAt(UiProbe::Center(*UiProbe::Find("Close")));
    Run(0.5f);
    EXPECT_FALSE(UiProbe::ShowsText("59.00"));
}

}  // namespace
}  // namespace zv
