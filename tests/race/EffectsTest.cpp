/*
 * Scenes built from inline markup or a prefab are stepped frame by frame, and the visible result
 * of each effect component is checked. Movement is dictated through Translate, so an effect sees
 * only the distance covered per frame.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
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
    // The 4-unit sprite under a scale of 0.5 has a radius of 1, so one turn covers 2 * kPi units
    // and each of the 16 steps turns 22.5 degrees.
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
    // The full turn before this quarter must cancel out, leaving 90 degrees.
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
    // Streaks are looked up under the scene root, not the car; spareToo also counts the inactive
    // ones kept for reuse.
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

TEST_F(EffectsTest, EachWordWobblesAsOneAndTheTextMayChange) {
    Node& canvas = Build(R"(<canvas><label size="400 60" text="GO"><TextEffects/></label></canvas>)");
    const Ref<Label> label = canvas.GetInChildren<Label>();
    Frames(2);
    label->SetText("GO ON");
    Frames();
    const std::vector<GlyphEffect>& glyphs = label->glyphEffects;
    // The space has a glyph too: 0 and 1 are GO, 2 is the space, 3 and 4 are ON.
    ASSERT_EQ(glyphs.size(), 5u);
    EXPECT_EQ(glyphs[0].offset, glyphs[1].offset);
    EXPECT_EQ(glyphs[3].offset, glyphs[4].offset);
    EXPECT_NE(glyphs[0].offset, glyphs[3].offset);
    EXPECT_NE(glyphs[0].color, glyphs[4].color);
}

TEST_F(EffectsTest, AnEndlessListGrowsAtTheEndThatTheBarIsNear) {
    Node& canvas = Build(R"(<canvas>
        <ScrollbarTesting scrollbar="@Bar" rect="@List" gmaeob="list-item" timeRange="1"/>
        <slider name="Bar" value="0"/>
        <column name="List"/>
    </canvas>)");
    for (const float value : {0.0f, 0.5f, 1.0f, 0.0f}) {
        canvas.GetInChildren<Slider>()->SetValue(value);
        Run(1);
    }
    std::string shown;
    for (const Ref<Label>& label : canvas.Require("List").GetAllInChildren<Label>()) shown += label->Text();
    // Item 0 comes first, 0.5 adds nothing, 1 puts item 1 in front and the return to 0 puts item 2
    // last.
    EXPECT_EQ(shown, "102");
}

}  // namespace
}  // namespace zv
