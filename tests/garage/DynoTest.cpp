/*
 * Checks the dyno from its arithmetic up to a complete run in the garage. The first tests need no
 * game: they cover rated figures, roller placement, drawing into a pixel plot and reading curves
 * back out of a picture. The later ones open the dyno room, start a pull on a copy of the selected
 * car and wait until it stops near the top of its revs. The last one listens to the sound output
 * instead of reading state.
 */
#include <gmock/gmock.h>

#include "cars/CarController.h"
#include "engine/animation/Curve.h"
#include "engine/ui/Label.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "garage/dyno/DynoGraph.h"
#include "garage/dyno/DynoGraphCopying.h"
#include "garage/dyno/DynoRunner.h"
#include "support/GarageTest.h"
#include "support/Hearing.h"

namespace zv {
namespace {

using testing::Contains;
using namespace DynoGraph;

constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// Pixels lie row after row, and unpainted ones have zero alpha. The column must stay below the
// width: at() checks only the whole array, so a larger column would read the next row.
bool Painted(const Plot& plot, int column, int row) {
    return plot.Pixels().at(std::size_t(row) * plot.Width() + column).a != 0;
}

TEST(DynoGraphTest, ReadingsAreTheCarsRatedFiguresShapedByItsCurve) {
    const Curve rising{{0, 100}, {1, 500}};
    const Extremes shape = FindTopAndStart(rising);
    EXPECT_EQ(shape.top, 500);
    EXPECT_EQ(shape.bottom, 100);
    // 300 lies halfway between 100 and 500, so the result lies halfway between the rated 40 and
    // 400, at 220. A flat curve has no span to divide by and gives the lower figure.
    EXPECT_FLOAT_EQ(Rated(300, shape, {400, 40}), 220);
    EXPECT_FLOAT_EQ(Rated(250, FindTopAndStart(Curve{{0, 250}, {1, 250}}), {400, 40}), 40) << "a flat curve";
    EXPECT_EQ(Fraction(4000, 0), 0);
    EXPECT_EQ(PeakText(412.9f, 6850.4f), "412 @ 6850 RPM");

    // With a maximum of 8000 a reading is plotted above 1000, below 7500, and only when it is more
    // than 10 past the last one: 3010 after 3000 is skipped, 3010.5 is drawn.
    const struct {
        float rpm, last;
        bool plotted;
    } steps[] = {{1000, 0, false}, {1001, 0, true}, {7499, 7400, true}, {7500, 7400, false}, {3010, 3000, false},
                 {3010.5f, 3000, true}};
    for (const auto& [rpm, last, plotted] : steps) EXPECT_EQ(ShouldPlot(rpm, last, 8000), plotted) << rpm;
}

TEST(DynoGraphTest, TheRollersTouchTheTyreFromBelow) {
    const RollerPair pair = PlaceRollers({3, 2}, 1, 0.5f);
    EXPECT_FLOAT_EQ(pair.back.x, 2.5f);
    EXPECT_FLOAT_EQ(pair.front.x, 3.5f);
    // The centres are 1.5 apart, the sum of both radii, and 0.5 apart sideways. That leaves the
    // root of 2.25 - 0.25, which is 1.41421, for the height.
    EXPECT_NEAR(pair.back.y, 2 - 1.41421, 1e-4);
    EXPECT_FLOAT_EQ(pair.front.y, pair.back.y);
}

TEST(DynoGraphTest, DotsLandOnTheirRowsAndNeverOutsideTheGrid) {
    Plot plot(100, 200);
    // 662 is half the scale: 100 of 200 rows, plus a lift of 20. Values above the scale are held
    // at its top, 200 plus 20.
    EXPECT_EQ(plot.PointOf(0.5f, 662), glm::ivec2(50, 120));
    EXPECT_EQ(plot.PointOf(2, 99999).y, 220) << "the top of the scale, lifted";
    // Clears what is recorded so far, so that the range read below comes from the dot alone.
    plot.TakeChangedRows();
    plot.Dot({50, 120}, kRed);
    EXPECT_TRUE(Painted(plot, 50, 119)) << "row q is stored as row q - 1";
    EXPECT_TRUE(Painted(plot, 49, 118) && Painted(plot, 51, 120));
    EXPECT_FALSE(Painted(plot, 50, 121));
    // A dot is three pixels wide and high. It covers rows 118 to 120, and the second number is the
    // row after the last.
    EXPECT_EQ(plot.TakeChangedRows(), std::pair(118, 121));

    for (const glm::ivec2& edge : {glm::ivec2(100, 199), glm::ivec2(0, 0), glm::ivec2(99, 220), glm::ivec2(-5, -5)}) {
        plot.Dot(edge, kBlue);  // Must not write beyond the pixels.
    }
    // The dot at (100, 199) is centred one column outside, so only its left column is kept, in
    // rows 197 to 199.
    EXPECT_TRUE(Painted(plot, 99, 198));
    EXPECT_TRUE(Painted(plot, 0, 0));
}

TEST(DynoGraphTest, AStrokeJoinsTheLastDotToTheNext) {
    Plot plot(64, 64);
    plot.Stroke({10, 20}, {40, 50}, kRed);
    // Starts at 11, past the first point. The row is left open because only gaps matter here, not
    // the exact slope.
    for (int column = 11; column <= 40; ++column) {
        bool any = false;
        for (int row = 0; row < 64; ++row) any |= Painted(plot, column, row);
        EXPECT_TRUE(any) << "a gap at column " << column;
    }
    EXPECT_FALSE(Painted(plot, 5, 15)) << "nothing before its start";
}

// A picture with a red line low and a blue one high; the curves read the first row of each colour from the bottom.
TEST(DynoGraphTest, CurvesAreReadOffAPictureOfAGraph) {
    Bitmap picture(10, 30, {255, 255, 255, 255});
    for (int x = 0; x < 10; ++x) {
        picture.At(x, 5 + x) = kRed;
        picture.At(x, 20) = kBlue;
        picture.At(x, 25) = kRed;  // Above the first red: ignored.
    }
    picture.At(9, 2) = {40, 30, 230, 255};  // Dark blue counts as blue.
    // A resolution of 2 gives three samples, at 0, 0.5 and 1. On ten columns they read columns 0,
    // 5 and, held inside the picture, 9, where the red line stands at rows 5, 10 and 14.
    const PictureCurves read = ReadCurves(picture, 2);
    ASSERT_EQ(read.power.size(), 3u);
    EXPECT_EQ(read.power[0], std::pair(0.0f, 5.0f));
    EXPECT_EQ(read.power[1], std::pair(0.5f, 10.0f));
    EXPECT_EQ(read.power[2], std::pair(1.0f, 14.0f)) << "the last column stands for the end";
    ASSERT_EQ(read.torque.size(), 3u);
    EXPECT_EQ(read.torque[0].second, 20);
    EXPECT_EQ(read.torque[2].second, 2);
}

TEST(DynoGraphTest, TheDesignToolWritesTheCurvesOfAPictureIntoACar) {
    Bitmap picture(4, 12, {255, 255, 255, 255});
    for (int x = 0; x < 4; ++x) {
        picture.At(x, 2 + x) = kRed;
        picture.At(x, 9) = kBlue;
    }
    DynoGraphCopying copying;
    copying.car = std::make_shared<Car>();
    copying.graphSprite = Sprite::Create(Texture::Create(picture));
    // One step gives two keys, taken from columns 0 and 3, where red stands at rows 2 and 5.
    copying.res = 1;
    copying.SetGraph();
    EXPECT_EQ(copying.spriteWidth, 4);
    EXPECT_EQ(copying.car->hpCurve.Keys(), (std::vector<Curve::Key>{{0, 2}, {1, 5}}));
    EXPECT_EQ(copying.car->torqueCurve.Evaluate(0.5f), 9);
    copying.RefactorGraph();
    EXPECT_TRUE(copying.car->hpCurve.smooth && copying.car->torqueCurve.smooth);
}

struct DynoTest : GarageTest {
    DynoRunner& OpenDyno() {
        Open();
        Tap("Dock/Dyno");
        Run(1.5f);
        return *Scenes::Root().Require("DynoRoom").Get<DynoRunner>();
    }
    static std::string LabelText(const std::string& path) { return UiProbe::Find(path)->Get<Label>()->Text(); }
};

TEST_F(DynoTest, APullRunsByItselfToTheTopAndDrawsBothCurves) {
    for (const CarModel model : {Scenario::kStarterCar, CarModel::Taycan}) {
        if (model != Scenario::kStarterCar) Scenario::GiveCar(model);
        // A copy by value, taken before the run, so that any change to the stored car's gears
        // shows in the comparison at the end.
        const std::vector<Gears::Gear> gears = Data().SelectedCar()->gearSet.gears;
        DynoRunner& dyno = OpenDyno();
        Tap("DynoRun");
        Frames(2);
        ASSERT_TRUE(dyno.IsRunning()) << ToString(model);
        const int lastGear = int(gears.size()) - 1;
        EXPECT_LE(dyno.Simulation()->currentGear, lastGear) << "a gear that the car has";

        // The condition is the run stopping by itself; 60 seconds is the limit after which the
        // test fails instead of hanging.
        EXPECT_TRUE(RunUntil([&] { return !dyno.IsRunning(); }, 60)) << ToString(model) << " never reached the top";
        const float top = dyno.Simulation()->car->engine()->MaxRPM;
        EXPECT_GT(dyno.Simulation()->engineRPM, top * kEndOfRun - 50);
        EXPECT_FALSE(dyno.Simulation()->accelerator);
        EXPECT_GT(dyno.PeakPower(), 0);
        EXPECT_THAT(LabelText("DynoPeakPower"), testing::MatchesRegex("[0-9]+ @ [0-9]+ RPM"));

        int red = 0, blue = 0;
        for (const Color32 pixel : dyno.Graph().Pixels()) {
            red += pixel == kRed;
            blue += pixel == kBlue;
        }
        // Counts only pixels of the exact opaque colour. More of them than the plot has columns
        // means a curve drawn across it, not a few stray dots.
        EXPECT_GT(red, dyno.Graph().Width());
        EXPECT_GT(blue, dyno.Graph().Width());
        EXPECT_EQ(Data().SelectedCar()->gearSet.gears, gears) << "the run drives a copy, which no save keeps";
        // Leaving takes two taps, the second confirming the first, and the room must be closed
        // before the next car opens it again.
        Tap("DynoBack");
        Tap("DynoLeaveNow");
        Run(1.5f);
    }
    EXPECT_THAT(AnalyticsEvents(), Contains(testing::HasSubstr("DynoUsed")));
}

TEST_F(DynoTest, ZoomFlipsAndAnExitOnlyEverZoomsIn) {
    DynoRunner& dyno = OpenDyno();
    const auto zoomed = [] { return Scenes::Root().Require("DynoGraph").LocalScale().x > 1.2f; };
    // With false the call flips the zoom, so from the normal size it zooms in. With true it only
    // zooms in, and repeating it changes nothing. Each call is given half a second to settle.
    dyno.ShowZoomedDynoGraph(false);
    Run(0.5f);
    EXPECT_TRUE(zoomed());
    dyno.ShowZoomedDynoGraph(true);
    Run(0.5f);
    EXPECT_TRUE(zoomed());
    Tap("DynoZoom");
    Run(0.5f);
    EXPECT_FALSE(zoomed());
    dyno.ShowZoomedDynoGraph(true);
    Run(0.5f);
    EXPECT_TRUE(zoomed());
}

using DynoSoundTest = Hearing<DynoTest>;

// The pull is heard: its engine stands silent at first, then sounds, and louder near the top of its revs.
TEST_F(DynoSoundTest, TheEngineIsHeardRising) {
    Use(Sound::Loopback);
    // The sound output is chosen before the restart, so that the new game starts with it.
    Restart();
    // With music silent, the measured level follows the engine.
    Data().musicVolume = Volume::ZeroPercent;
    DynoRunner& dyno = OpenDyno();
    const float atRest = Listen(1).Level();
    Tap("DynoRun");
    // This second is thrown away, so that the start of the pull does not count towards the low
    // reading.
    Listen(1);
    const float low = Listen(0.5f).Level();
    EXPECT_TRUE(RunUntil([&] { return dyno.Simulation()->engineRPM > 0.8f * dyno.Simulation()->car->engine()->MaxRPM; }, 60));
    const float high = Listen(0.5f).Level();
    EXPECT_GT(low, atRest + 0.001f);
    EXPECT_GT(high, low);
}

}  // namespace
}  // namespace zv
