/*
 * Plays step lists through the live tutorial object and judges them by what the player would see:
 * control states, the typed line, the portraits and the speaker frames. The fixture instantiates
 * the tutorial prefab and a row of buttons. Tests that involve those buttons hand them over with
 * SetSceneButtons before Play installs a list and starts its first step. Coach() reads the shared
 * Tutorial::instance, so the prefab has to exist before any helper is used. Timing is checked by
 * running frames for a set number of seconds and looking on both sides of the expected moment.
 */
#include "frontend/tutorial/Tutorial.h"

#include "engine/base/Text.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiProbe.h"
#include "support/GameTest.h"

namespace zv {
namespace {

class TutorialTest : public GameTest {
protected:
    TutorialTest() {
        portraits = LoadPrefab("tutorial/TutObject")->Instantiate().Find("TutObject");
        // A glow belongs to the control right after it, so the order of siblings matters. "first"
        // has index 0 and no glow, "SelectedGlow 2" is a renamed glow that must still work, and
        // "SelectedGlowing" is a near miss that must never light up.
        Node& screen = Build(R"(<canvas><row anchor="bottom">
            <events-button name="first"/>
            <prefab use="tutorial/glow" name="SelectedGlow 2"/><events-button name="pedal"/>
            <prefab use="tutorial/glow"/><events-button name="hidden" active="false"/>
            <prefab use="tutorial/glow" name="SelectedGlowing"/><events-button name="plain"/>
        </row></canvas>)");
        for (const char* name : {"first", "pedal", "hidden", "plain"}) controls.Add(name, &screen.Require(name));
    }

    static Tutorial& Coach() { return *Tutorial::instance; }
    static std::string Line() { return Coach().GetNode().Require("Instruction").Get<Label>()->Text(); }
    void Play(std::vector<TutorialStep> steps) {
        Coach().SetSteps(std::move(steps));
        Coach().PlayFirstStep();
        // Two frames suffice for the first letter to appear, which the typing test counts on.
        Frames(2);
    }

    // Each control as "name", "(name)" when disabled, with "*" while the node before it shows; hidden ones are left out.
    std::string Controls() const {
        std::string seen;
        for (const auto& [name, node] : controls) {
            const bool glows = node->SiblingIndex() > 0 && node->Parent()->Child(node->SiblingIndex() - 1).ActiveSelf();
            if (node->ActiveSelf()) seen += UiProbe::IsEnabled(*node) ? name : "(" + name + ")";
            // The mark is added even when the name is left out, so a glow lit before a hidden
            // control shows up as a stray "*". Without one, the hidden control leaves a double
            // space, which is folded below.
            seen += glows ? "* " : " ";
        }
        return std::string(Trim(Replace(seen, "  ", " ")));
    }

    Ref<Node> portraits;
    NamedControls controls;
};

TEST_F(TutorialTest, AStepDecidesWhichControlsWorkShowAndGlow) {
    Coach().SetSceneButtons(controls);
    EXPECT_EQ(Controls(), "(first) (pedal) (plain)");

    const TutorialStep::Names all{"first", "pedal", "hidden", "plain"};
    // The unknown name must be ignored. Of the four highlighted names only "pedal" glows, because
    // "hidden" is inactive and the other two have no proper glow.
    Play({{.buttonIntractable = {"first", "unknown"}, .hilightedButton = all},
          {.buttonIntractable = all, .hilightedButton = all, .setactiveButtons = all, .setInactiveButtons = {"pedal"}},
          {}});
    EXPECT_EQ(Controls(), "first (pedal)* (plain)");
    Coach().Next();
    EXPECT_EQ(Controls(), "first hidden* plain");
    Coach().Next(7);
    EXPECT_EQ(Coach().currentState, 1);

    controls.Get("plain")->DestroyNow();
    // Controls() dereferences each entry, so the destroyed node has to leave the map first.
    controls.Remove("plain");
    Coach().Next();
    // The empty step disables everything and also undoes the visibility set by the step before:
    // "pedal" is back and "hidden" is gone again.
    EXPECT_EQ(Controls(), "(first) (pedal)");
    EXPECT_TRUE(Tutorial::isOpen);
    Coach().Next();
    EXPECT_FALSE(Tutorial::isOpen);
    // Going past the last step closes the tutorial but leaves the index on that step.
    EXPECT_EQ(Coach().currentState, 2);
}

TEST_F(TutorialTest, PressAndReleaseActionsLastOneStepAndClickActionsTheWholeList) {
    std::string heard;
    Coach().SetSceneButtons(controls, {{"pedal", [&](SceneButton& control) { heard += control.buttonName; }}});
    Play({{.buttonIntractable = {"pedal"},
           .onPointerDownEvent = {{"pedal", [&] { heard += "down "; }}},
           .onPointerUpEvent = {{"pedal", [&] { heard += "up "; }}}},
          {.buttonIntractable = {"pedal"}}});
    Tap("pedal");
    // The exchange empties the record, so the second tap is judged alone.
    EXPECT_EQ(std::exchange(heard, ""), "down up pedal");
    Coach().Next();
    Tap("pedal");
    EXPECT_EQ(heard, "pedal");
}

TEST_F(TutorialTest, ALineTypesInRealTimeAndItsAfterActionRunsOnce) {
    int afterActions = 0;
    Play({{.message = "Кто за рулём",
           .playMessage = true,
           .autoCloseMessageBox = true,
           .messageFloatingTime = 3,
           .AfterAction = [&] { ++afterActions; },
           .timescale = 0.02f}});
    // Each Cyrillic letter takes two bytes in UTF-8, so this also shows that typing advances by
    // whole characters.
    EXPECT_EQ(Line(), "К_");
    // At scale 0.02 these 0.6 seconds are only 0.012 of game time, too little for the line if
    // typing followed the game clock.
    Run(0.6f);
    EXPECT_EQ(Line(), "Кто за рулём_");
    EXPECT_FLOAT_EQ(Time::Scale(), 0.02f);
    // Now 3.4 seconds have passed since the start. A floating time of 3 counted from the first
    // letter would have run out, so it must count from the last.
    Run(2.8f);
    EXPECT_EQ(afterActions, 0);

    Time::SetScale(0);  // Paused.
    // This second would carry the wait past its end, but a scale of 0 holds it, unlike the merely
    // slow 0.02.
    Run(1);
    EXPECT_EQ(afterActions, 0);
    Time::SetScale(1);
    Run(5);
    EXPECT_EQ(afterActions, 1);
}

TEST_F(TutorialTest, PlayingAStepEndsTheTypingOfTheLast) {
    Play({{.message = "A long line that is cut short",
           .playMessage = true,
           .autoCloseMessageBox = true,
           .AfterAction = [] { ADD_FAILURE() << "an old step moved the list on"; }},
          {.message = "Next"},
          {}});
    Coach().Next();
    Run(3);
    EXPECT_EQ(Line(), "Next_");
    EXPECT_TRUE(UiProbe::IsShown(portraits->Child(TutorialStep::kCoach)));

    Coach().Next();
    Run(0.5f);
    EXPECT_FALSE(UiProbe::ShowsText("Next"));
    EXPECT_FALSE(UiProbe::IsShown(portraits->Child(TutorialStep::kCoach)));
}

// A scene may anchor its speakers to any side, and move them while they speak: the box keeps its place at their feet.
TEST_F(TutorialTest, TheBoxStandsWithTheSpeakersWhereverTheyAreAnchored) {
    RectTransform& speakers = *portraits->Get<RectTransform>();
    const RectTransform& box = *Coach().GetNode().Require("TextBox").Get<RectTransform>();
    const auto moveSpeakers = [&](Vec2 side) {
        speakers.SetAnchors(side, side);
        speakers.SetPivot(side);
        portraits->SetLocalPosition({-30, 40, 0});
    };
    const auto expectBoxAtTheirFeet = [&] {
        const Rect them = speakers.ScreenRect(), line = box.ScreenRect();
        EXPECT_NEAR(line.Center().x, them.Center().x, 1);
        EXPECT_NEAR(line.Min().y, them.Min().y, 3);
        EXPECT_GT(them.Max().y, line.Max().y + 20);  // The portraits stand taller than the box.
    };
    // Top, bottom and right; the move during speech goes to the left, so each round really changes
    // the anchoring.
    for (const Vec2& side : {Vec2(0.5f, 1), Vec2(0.5f, 0), Vec2(1, 0.5f)}) {
        SCOPED_TRACE(fmt::format("anchored at {} {}", side.x, side.y));
        moveSpeakers(side);
        Play({{.message = "Over here"}});
        Run(0.5f);
        expectBoxAtTheirFeet();
        moveSpeakers({0, 0.5f});
        Run(0.1f);
        expectBoxAtTheirFeet();
        Coach().ClosePannel();
    }
}

TEST_F(TutorialTest, TheOfficerSpeaksAndLeavesFourSecondsAfterTheLastLetter) {
    Coach().PoliceFineStates();
    Coach().PlayFirstStep();
    // Waiting for the full text with its cursor makes the last letter the zero point, whatever the
    // message length. The checks at 3.8 and 4.3 seconds then bracket the four-second stay.
    ASSERT_TRUE(RunUntil([] { return Line() == Coach().tutorialStates[0].message + "_"; }));
    Run(3.8f);
    EXPECT_TRUE(UiProbe::IsShown(portraits->Child(TutorialStep::kPolice)));
    EXPECT_TRUE(UiProbe::IsShown(*UiProbe::Find("PoliceFrame")));
    EXPECT_FALSE(UiProbe::IsShown(*UiProbe::Find("CoachFrame")));
    Run(0.5f);
    EXPECT_FALSE(Tutorial::isOpen);
    EXPECT_FALSE(UiProbe::IsShown(portraits->Child(TutorialStep::kPolice)));
}

}  // namespace
}  // namespace zv
