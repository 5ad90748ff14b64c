/*
 * Dashboards and other race overlays are instantiated from prefabs under a throwaway canvas, fed
 * with made-up readings, and judged by what their nodes show. Show replaces the current screen,
 * ShowDashboard keeps the new dashboard in hud, and the tests then push HudReadings into it. Time
 * advances only through Frames and Run, so blink counts and delays can be checked exactly.
 */
#include <set>

#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiProbe.h"
#include "race/hud/AutoManualSprites.h"
#include "race/hud/HudUpdater.h"
#include "race/hud/LifeScale.h"
#include "race/hud/PlayerAchievementLogs.h"
#include "support/GameTest.h"

namespace zv {
namespace {

class HudTest : public GameTest {
protected:
    HudTest() { Scenario::GivePlayer(); }

    // Destroys the previous canvas first, so that searches by text or node name can't find
    // leftovers. Nodes from an earlier call are gone afterwards and must not be used again.
    Node& Show(const std::string& prefab) {
        if (screen) screen->DestroyNow();
        screen = &Build("<canvas/>");
        Node& node = LoadPrefab(prefab)->Instantiate(screen.Get());
        Frames();
        return node;
    }
    // Tests that change the player's data do so before this call, so that the new dashboard starts
    // from that data.
    void ShowDashboard(const std::string& prefab = "hud/tuner") { hud = Show(prefab).Get<HudUpdater>(); }

    struct Watched {
        float lowRpm = INFINITY, highRpm = 0;  // Where the needle pointed.
        // Holds each state the light was seen in: {false} means it stayed dark, {false, true} that
        // it blinked.
        std::set<bool> limitLight;
    };
    // Lets the needle settle on the readings, then watches it for half a second.
    Watched Watch(const HudReadings& readings) {
        Watched seen;
        for (int frame = 0; frame < 90; ++frame) {
            hud->UpdateReadings(readings);
            Frames();
            // The first 60 frames are for settling, and only the last 30 are recorded.
            if (frame < 60) continue;
            // Turns the needle's angle back into rpm: half of maxRpmAngle reads as half of
            // maxRpmValue.
            const float rpm = hud->rpmHandle->LocalRotation() / hud->maxRpmAngle * hud->maxRpmValue;
            seen.lowRpm = std::min(seen.lowRpm, rpm);
            seen.highRpm = std::max(seen.highRpm, rpm);
            seen.limitLight.insert(hud->rpmLimitLight->ActiveSelf());
        }
        return seen;
    }

    // The accelerator is down and no other flag is set here, so at 8900 rpm these readings put the
    // car at its limiter. Tests change single fields from there.
    static HudReadings Driving(float rpm, float kmph = 0, const std::string& gear = "2") {
        HudReadings readings;
        readings.engineRpm = rpm;
        readings.maxEngineRPM = 8900;
        readings.speedValue = kmph;
        readings.currentGear = gear;
        readings.accelerator = true;
        return readings;
    }

    Ref<Node> screen;
    Ref<HudUpdater> hud;
};

// Each case changes the limiter readings in one respect. The light blinks only with the flutter at
// the limiter; the flutter at idle leaves it dark.
TEST_F(HudTest, TheNeedleFluttersOnlyAtTheLimiterAndAtIdle) {
    using Change = void (*)(HudReadings&);
    const struct {
        const char* what;
        Change change;
        // The highest rpm the needle may show. Fluttering dips below this value and doesn't rise
        // above it; under launch control the value is 8900 * 0.7 = 6230.
        float top;
        bool flutters, blinks;
    } cases[] = {
        {"at the limiter", [](HudReadings&) {}, 8900, true, true},
        {"lifting off", [](HudReadings& r) { r.accelerator = false; }, 8900, false, false},
        {"in top gear", [](HudReadings& r) { r.lastgear = r.nos = true; }, 8900, false, false},
        {"on nitrous in top gear", [](HudReadings& r) { r.lastgear = r.nos = r.nosFilled = true; }, 8900, true, true},
        {"below the limiter", [](HudReadings& r) { r.engineRpm = 8895; }, 8895, false, false},
        {"under launch control", [](HudReadings& r) { r.islaunching = true; }, 8900 * 0.7f, false, false},
        {"idling", [](HudReadings& r) { r.engineRpm = 1000, r.accelerator = false; }, 1000, true, false},
        {"pulling away", [](HudReadings& r) { r.engineRpm = 1000; }, 1000, false, false},
    };
    ShowDashboard();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        HudReadings readings = Driving(8900);
        test.change(readings);
        const Watched seen = Watch(readings);
        EXPECT_NEAR(seen.highRpm, test.top, 30);
        // A fluttering needle sweeps a band of about 180 rpm, and a steady one must stay within
        // 25.
        EXPECT_NEAR(seen.highRpm - seen.lowRpm, test.flutters ? 180 : 0, 25);
        EXPECT_EQ(seen.limitLight, (test.blinks ? std::set{false, true} : std::set{false}));
    }
}

// An engine whose MaxRPM exceeds the dial would drive the needle past its end, so every engine
// offered for a stock car is compared with the scale of that car's own HUD.
TEST_F(HudTest, EveryCarsDashboardHasRoomForItsBestEngine) {
    for (const auto& [model, car] : Data().stockCarCondition) {
        const float scale = car->HUD->Inspect().Get<HudUpdater>()->maxRpmValue;
        for (const PartPtr& part : Data().collection.carData2.Get(model).GetAllOfType(CarParts::Engine)) {
            EXPECT_LE(dynamic_cast<const Engine&>(*part).MaxRPM, scale) << ToString(model);
        }
    }
}

TEST_F(HudTest, ShowsSpeedInBothUnitsAndTheGear) {
    Data().kmphMph = Kmph_Mph::mph;
    ShowDashboard("hud/muscle");
    // 161.5 km/h is 100.4 mph. Both figures are cut to whole numbers, giving 100 and 161.
    Watch(Driving(4000, 161.5f, "-"));
    EXPECT_EQ(hud->speedValue->Text() + hud->kmphORmphrealValue->Text(), "100mph");
    EXPECT_EQ(hud->kmphORmphvalue->Text(), "161");
    EXPECT_TRUE(UiProbe::ShowsText("km/h"));
    EXPECT_NEAR(hud->speedHandle->LocalRotation(), hud->maxSpeedAngle / 4, 1);
    EXPECT_EQ(hud->gearValue->Text(), "-");

    // For this car the displayed gear follows the speed and not currentGear, which stays "1" in
    // both readings. The change comes between 80.9 and 81 km/h, and pitch drops from 2 to 1 with
    // it.
    const CarPtr twoSpeed = Scenario::GiveCar(CarModel::Taycan);
    hud->UpdateReadings(Driving(4000, 80.9f, "1"));
    EXPECT_EQ(hud->gearValue->Text(), "1");
    EXPECT_EQ(twoSpeed->pitch, 2);
    hud->UpdateReadings(Driving(4000, 81, "1"));
    EXPECT_EQ(hud->gearValue->Text(), "2");
    EXPECT_EQ(twoSpeed->pitch, 1);
}

// The grade must be above 0.5, as exactly 0.5 leaves the light dark. Even a perfect grade of 1
// doesn't light it in the last gear or during a launch.
TEST_F(HudTest, TheShiftLightNeedsAGearToShiftInto) {
    ShowDashboard();
    const auto lit = [&](float grade, bool lastGear, bool launching) {
        HudReadings readings = Driving(8400);
        readings.perfectshift = grade;
        readings.lastgear = lastGear;
        readings.islaunching = launching;
        hud->UpdateReadings(readings);
        return screen->Require("ShiftLight").ActiveSelf();
    };
    EXPECT_TRUE(lit(0.51f, false, false));
    EXPECT_FALSE(lit(0.5f, false, false));
    EXPECT_FALSE(lit(1, true, false));
    EXPECT_FALSE(lit(1, false, true));
}

TEST_F(HudTest, TheEngineLightBlinksFasterAsHealthFalls) {
    const struct {
        float health;
        // Counts changes in both directions. The light starts lit below 90, so 4 toggles are two
        // full blinks and 6 are three.
        int togglesIn13Seconds;
        bool pulses;
    } cases[] = {{90, 0, false}, {60, 4, false}, {30, 6, false}, {10, 0, true}};
    for (const auto& test : cases) {
        // The health is set before the dashboard is built, and every case gets a new dashboard, so
        // no blink timer carries over from the case before.
        Data().SelectedCar()->engineHealth = test.health;
        ShowDashboard();
        const Node& light = hud->engineIndicator->GetNode();
        EXPECT_EQ(light.ActiveSelf(), test.health < 90);
        int toggles = 0;
        bool dimmed = false;
        for (int frame = 0; frame < 13 * 60; ++frame) {
            const bool before = light.ActiveSelf();
            Frames();
            toggles += light.ActiveSelf() != before;
            // A pulsing light stays active and fades instead, so it shows up in the alpha and not
            // in the toggles.
            dimmed |= hud->engineIndicator->GetColor().a < 0.2f;
        }
        EXPECT_EQ(toggles, test.togglesIn13Seconds) << test.health;
        EXPECT_EQ(dimmed, test.pulses) << test.health;
    }
}

// The first three cases each break one condition: the race type, the street type or the level. The
// fourth meets them all and leaves a dashboard with a radio for the typing check.
TEST_F(HudTest, TheRadioIsForCruisesFromLevelFourAndTypesItsLine) {
    const auto hasRadio = [&](RaceType race, StreetPlayType street, int level) {
        Data().raceType = race;
        Data().streetPlayType = street;
        Data().progress.xp = level;
        ShowDashboard("hud/exotic");
        return hud->policeSiron->ActiveSelf();
    };
    EXPECT_FALSE(hasRadio(RaceType::Drag, StreetPlayType::Cruise, 4));
    EXPECT_FALSE(hasRadio(RaceType::Street, StreetPlayType::Touge, 4));
    EXPECT_FALSE(hasRadio(RaceType::Street, StreetPlayType::Cruise, 3));
    ASSERT_TRUE(hasRadio(RaceType::Street, StreetPlayType::Cruise, 4));

    // The pursuit repeats its message every frame.
    std::vector<std::string> lines;
    for (int frame = 0; frame < 38; ++frame) {
        // Calling this while the line is still being typed must not start it over, or the text
        // would never get past its first letter. The middle letter takes two bytes in UTF-8, so
        // typing by bytes would show half a character.
        hud->SetText("AЖC");
        if (lines.empty() || lines.back() != hud->textUI->Text()) lines.push_back(hud->textUI->Text());
        Frames();
    }
    // Only the first four texts matter: the three typing steps and the restart once the line is
    // complete. If there are fewer, the padding makes the comparison fail instead of reading past
    // the end.
    lines.resize(4);
    EXPECT_EQ(lines, (std::vector<std::string>{"A", "AЖ", "AЖC", "A"}));
}

TEST_F(HudTest, ControlsFollowTheLayoutTheNitrousAndTheBrakeLock) {
    ShowDashboard("hud/electric");
    NamedControls lesson;
    // The controls are gathered once, before the layout changes, and every one of them must be
    // touchable in both layouts.
    lesson.Add(hud->allButtons);
    const auto touchable = [](const Ref<Node>& node) { return UiProbe::WhyNotTouchable(*node).empty(); };
    for (const bool paddles : {true, false}) {
        Data().switchLayout = paddles;
        hud->SwitchLayout();
        Frames();
        EXPECT_EQ(hud->shiftUpButton->ActiveSelf(), !paddles);
        for (const auto& [name, node] : lesson) EXPECT_TRUE(touchable(node)) << name;
    }

    // The nitrous button can't be touched until UpdateNos reports some nitrous.
    EXPECT_FALSE(touchable(hud->nosButton));
    hud->UpdateNos(0.4f);
    hud->DisableBrake();
    Frames();
    EXPECT_TRUE(touchable(hud->nosButton));
    EXPECT_FALSE(touchable(hud->brakeObject));
    hud->EnableBrake();
    // No frame runs in between, so the brake must come back at once.
    EXPECT_TRUE(touchable(hud->brakeObject));
}

TEST_F(HudTest, LifeGaugesTurnRedAndVerdictsLeave) {
    // The colour blends from green to red as life is lost: 0.25 gives 0.75 red and 0.25 green. The
    // -1 must count as an empty gauge and give plain red.
    Show("hud/life-scale").Get<LifeScale>()->UpdateLifeLevels({0.25f, -1});
    EXPECT_EQ(screen->Require("Player/Frame").Get<Image>()->GetColor(), (Color{0.75f, 0.25f, 0, 1}));
    EXPECT_EQ(screen->Require("Enemy/Frame").Get<Image>()->GetColor(), Color::red);

    Node& logs = Show("hud/achievement-logs");
    logs.Get<PlayerAchievementLogs>()->Spwan("PERFECT SHIFT", "COINS 18", Color::green);
    Run(0.5f);
    EXPECT_TRUE(UiProbe::ShowsText("COINS 18"));
    Run(2);
    // The verdict removes its own node between 0.5 and 2.5 seconds after it appeared.
    EXPECT_EQ(logs.ChildCount(), 0);
}

TEST_F(HudTest, AFadingGroupAndTheGearboxLeverActAfterTheirDelays) {
    Node& canvas = Build(R"xml(<canvas>
        <group name="Hint"><AudioFadeOnStop/></group>
        <AutoManualSprites lowerSprite="icons/coin" upperSprite="icons/star" slider="@Lever" handleImage="@Handle"
                           manualButton="@Manual" autoButton="@Auto"/>
        <slider name="Lever" min="-1"/><button name="Manual"/><button name="Auto" click="@Auto.Hide"/></canvas>)xml");
    canvas.Get<AutoManualSprites>()->autoButtonClicked();
    Run(0.25f);
    // The lever reaches its end within a quarter of a second, while the button's own click action,
    // which hides it, must still be waiting.
    EXPECT_EQ(canvas.Require("Lever").Get<Slider>()->GetValue(), -1);
    EXPECT_TRUE(canvas.Require("Auto").ActiveSelf());
    Run(4);
    EXPECT_FALSE(canvas.Require("Auto").ActiveSelf());

    Node& hint = canvas.Require("Hint");
    // After 4.25 seconds the group is about halfway through its fade, and 0.4 seconds later it has
    // switched itself off.
    EXPECT_NEAR(hint.Get<CanvasGroup>()->Alpha(), 0.5f, 0.1f);
    Run(0.4f);
    EXPECT_FALSE(hint.ActiveSelf());
    hint.SetActive(true);
    // Showing the group again must restore full opacity, or it would return invisible.
    EXPECT_EQ(hint.Get<CanvasGroup>()->Alpha(), 1);
}

}  // namespace
}  // namespace zv
