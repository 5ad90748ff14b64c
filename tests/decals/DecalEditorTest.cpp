// The decal editor scene: its tools, its panels, and an exit that never leaves a save naming missing pictures.
#include "cars/CarManagement.h"
#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/SceneLoader.h"
#include "decals/ColorPickerInput.h"
#include "decals/DecalBrush.h"
#include "decals/DecalSystem.h"
#include "decals/DecalTools.h"
#include "decals/HSVColorPicker.h"
#include "decals/RecentColors.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiProbe.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace zv {
namespace {

using Kind = InputEvent::Kind;

// Counts a texel with any alpha at all, so the faint edge of a soft dot is included.
int PaintedTexels(const Bitmap& layer) {
    return static_cast<int>(std::ranges::count_if(layer.pixels, [](Color32 texel) { return texel.a > 0; }));
}

// Opens the real editor scene and works it through taps and touch events. The accessors go through
// the scene's single instances, so they may be used only after Open has loaded it, and references
// taken from them belong to that visit.
class DecalEditorTest : public GameTest {
protected:
    DecalEditorTest() { Scenario::GivePlayer(); }

    void Open() {
        Scenes::LoadNow(SceneNames::kDecal);
        // The curtain is opened by hand and given half a second, before a test taps its first
        // button.
        LoadingAndUnloading::instance->Load();
        Run(0.5f);
        ASSERT_TRUE(Editor().Ready());
    }
    static DecalSystem& Editor() { return *DecalSystem::instance; }
    static DecalTools& Tools() { return *DecalTools::instance; }
    static DecalData& Data_() { return *Editor().decalData; }
    // Layers are numbered from 1 as in the editor's first layer, so Layer(1) is decCols[0].
    static Bitmap& Layer(int n) { return Data_().selectedSprite->decCols[n - 1]; }
    static int Painted(int n) { return PaintedTexels(Layer(n)); }

    // A finger on an empty corner of the screen, dragged as a touch pad is.
    void Drag(Vec2 by, int frames = 6, float holdSeconds = 0) {
        const Vec2 from{640, 150};
        Input::Push({.kind = Kind::TouchDown, .position = from});
        Frames();
        for (int step = 1; step <= frames; ++step) {
            // Step n stands at n/frames of the way: -120 over six frames moves 20 pixels a frame,
            // and the last step ends exactly on the target.
            Input::Push({.kind = Kind::TouchMove, .position = from + by * (float(step) / frames)});
            Frames();
        }
        if (holdSeconds > 0) Run(holdSeconds);
        Input::Push({.kind = Kind::TouchUp, .position = from + by});
        Frames(2);
    }
    // The pointer onto the body, which stands over the screen's centre.
    void PointerOnTheDoor() { Drag({0, 30}); }

    std::vector<Path> Files() const { return ListFiles(Data().DecalFolder(), ".png"); }
};

TEST_F(DecalEditorTest, ANewDecalIsWrittenBeforeTheSaveNamesItAndOnlyOnce) {
    Open();
    const DecalPtr decal = Editor().decal;
    PointerOnTheDoor();
    Tap("Paint");
    Drag({-120, 0});
    ASSERT_GT(Painted(1), 0);

    Tap("Back");
    // Steps one frame at a time because the order of writing and recording shows only in between;
    // the bound of 120 keeps a stuck exit from looping for ever.
    for (int frame = 0; frame < 120 && Scenes::ActiveName() == SceneNames::kDecal; ++frame) {
        // Whenever the record holds the decal, its five pictures are on the disk.
        if (!Data().decals.decals.empty()) {
            ASSERT_EQ(Files().size(), 5u) << "frame " << frame;
        }
        Frames();
    }
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == SceneNames::kGarage; }));
    ASSERT_EQ(Data().decals.decals.size(), 1u);
    EXPECT_EQ(Data().decals.decals[0].decalData.size(), 1u);
    for (const Path& file : Files()) EXPECT_EQ(ReadPngSize(file), glm::ivec2(1000, 283)) << file.string();
    // The car carries the very object that was edited, not a copy of it.
    EXPECT_EQ(Data().SelectedCar()->decal, decal);

    // Editing it again overwrites the same files and adds no record.
    Open();
    // A car that already has a decal reopens that one instead of starting another.
    EXPECT_EQ(Editor().decal, decal);
    EXPECT_GT(Painted(1), 0);  // The paint came back into the working set.
    // Recorded here by hand and once more by leaving; both must find the existing entry, so the
    // counts below stay at one.
    DecalSystem::Record(Data(), decal);
    Tap("Back");
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == SceneNames::kGarage; }));
    EXPECT_EQ(Data().decals.decals.size(), 1u);
    EXPECT_EQ(Data().decals.decals[0].decalData.size(), 1u);
    EXPECT_EQ(Files().size(), 5u);

    // Now the decal comes from the save and its pictures from the disk, so a name without a file
    // would mark it.
    Restart();
    ASSERT_TRUE(Data().SelectedCar()->decal);
    EXPECT_FALSE(Data().SelectedCar()->decal->correpted);
}

TEST_F(DecalEditorTest, AFailedWriteWarnsAndLeavesTheSaveAsItWas) {
    // With a plain file where the folder should be, no picture can be written inside it.
    WriteFileAtomically(Data().DecalFolder(), "a file in the folder's place");
    Open();
    PointerOnTheDoor();
    Tap("Paint");
    Tap("Back");
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == SceneNames::kGarage; }));
    Log::TakeKept();
    EXPECT_TRUE(Data().decals.decals.empty());
    EXPECT_THAT(Toasts(), testing::Contains(testing::HasSubstr("could not be saved")));

    // Reads the save back, which shows that the failed decal did not reach the file either, not
    // just that memory is clean of it.
    Restart();
    EXPECT_FALSE(Data().SelectedCar()->decal);  // The old paint: none.
}

TEST_F(DecalEditorTest, ToolsTurnDrawingOnAndOffAndAnyOtherToolEndsTheMoveTool) {
    Open();
    PointerOnTheDoor();
    Tap("Paint");
    EXPECT_TRUE(Tools().isDrawing);
    // The number of texels in one dot; the counts below are given as multiples of it.
    const int dot = Painted(1);
    EXPECT_GT(dot, 0);
    EXPECT_EQ(Data_().dActions.size(), 2u);
    Tap("Paint");
    EXPECT_FALSE(Tools().isDrawing);
    // With drawing off this only moves the pointer. It also puts the next dot 60 pixels beside the
    // first, without overlap, so that two dots count exactly double.
    Drag({-60, 0});
    EXPECT_EQ(Painted(1), dot);

    Tap("Paint");  // A second dot, beside the first.
    EXPECT_EQ(Painted(1), 2 * dot);
    Tap("Erase");  // While painting: erases, with a dot.
    EXPECT_TRUE(Tools().isDrawing);
    EXPECT_EQ(Tools().tool, DecalTools::Tools::Eracer);
    // The pointer has not moved since the second dot, so erasing takes away that one and leaves
    // the first.
    EXPECT_EQ(Painted(1), dot);

    Tap("Move");
    EXPECT_TRUE(Tools().move);
    Tap("ZoomIn");
    EXPECT_FALSE(Tools().move);

    Tap("Hide");
    EXPECT_FALSE(Tools().isDrawing);
    EXPECT_TRUE(UiProbe::IsShown(*UiProbe::Find("Watermark")));
    Tap("ShowTools");
    // Drawing was on before the tools were hidden, and showing them again brings that state back.
    EXPECT_TRUE(Tools().isDrawing);
}

TEST_F(DecalEditorTest, ZoomStepsEndAtTheEndsAndTheCarStaysMirrored) {
    Open();
    // Four taps climb by quarters, 0.25, 0.5, 0.75 and 1; the fifth must stay at 1.
    for (int step = 1; step <= 5; ++step) {
        Tap("ZoomIn");
        EXPECT_FLOAT_EQ(Tools().currentZoom, std::min(1.0f, step / 4.0f));
        // A negative x in the first axis of the world matrix means mirrored. Zooming has to change
        // the size and keep that sign.
        EXPECT_LT(Editor().carPosition->ToWorld().x.x, 0);
    }
    EXPECT_FLOAT_EQ(Editor().carPosition->LocalScale().y, Tools().zoomEnds.y);
}

TEST_F(DecalEditorTest, ThePointerDragsLikeATouchPadAndKeepsOffTheEdges) {
    Open();
    const Vec2 start = Editor().pointer;
    EXPECT_EQ(start, Application::ScreenSize() * 0.5f);
    Drag({100, -40});
    // The offset arrives in six fractions, so the sum is compared with a small tolerance.
    EXPECT_NEAR(Editor().pointer.x, start.x + 100, 0.01f);
    Drag({-5000, 5000});
    // Far past the corner on both axes, the pointer stops 5 pixels inside the screen's edge.
    EXPECT_EQ(Editor().pointer, Vec2(5, Application::ScreenSize().y - 5));
}

TEST_F(DecalEditorTest, AShortStillTapNamesTheLayersUnderIt) {
    Open();
    // The names go to the log at Info level, so such lines must be kept for the test to find them.
    Log::KeepLines(Log::Level::Info);
    const Vec2 centre = Camera::Main()->WorldToScreen(Data_().selectedSprite->bodyTransform->Position());
    // Drops earlier lines, presses for the given time, perhaps moving on the way, and tells
    // whether the release logged a layer.
    const auto tap = [&](float seconds, Vec2 moved) {
        Log::TakeKept();
        Input::Push({.kind = Kind::TouchDown, .position = centre});
        Frames();
        // The comma puts both the push and the frame under the condition; a still tap gets
        // neither.
        if (moved != Vec2(0)) Input::Push({.kind = Kind::TouchMove, .position = centre + moved}), Frames();
        Run(seconds);
        Input::Push({.kind = Kind::TouchUp, .position = centre + moved});
        Frames();
        const auto lines = Log::TakeKept();
        return std::ranges::any_of(lines, [](const std::string& line) { return line.find("BodyLayer  layer  ") != std::string::npos; });
    };
    // A still tap of 0.2 seconds counts. Held for 0.4 it is too long, and a move of a single pixel
    // spoils even a quick one.
    EXPECT_TRUE(tap(0.2f, {}));
    EXPECT_FALSE(tap(0.4f, {}));
    EXPECT_FALSE(tap(0.1f, {1, 0}));
}

TEST_F(DecalEditorTest, FingersStillDownAtTheExitAreForgotten) {
    Open();
    Input::Push({.kind = Kind::TouchDown, .position = {640, 150}});
    Frames();
    // The list is static and outlives the scene, so a finger not lifted before the exit would
    // still be in it at the next visit.
    ASSERT_EQ(DecalSystem::TouchPointers::touchedPointers.size(), 1u);
    Scenes::LoadNow(SceneNames::kGarage);
    Frames();
    EXPECT_TRUE(DecalSystem::TouchPointers::touchedPointers.empty());
    // The touch is still down as far as the input is concerned, so it is lifted before the test
    // ends.
    Input::ReleaseAll();
    Frames();
}

TEST_F(DecalEditorTest, TheStampButtonDarkensWhilePressedAndNeverDrifts) {
    Open();
    Image& look = *UiProbe::Find("StampLook")->Get<Image>();
    PaintButton& button = *UiProbe::Find("Stamp")->Get<PaintButton>();
    const Color rest = look.GetColor();
    // Pressing takes 0.1 from each colour channel and leaves alpha alone.
    const Color pressed{rest.r - 0.1f, rest.g - 0.1f, rest.b - 0.1f, rest.a};
    // A mouse may leave without pressing, or press twice without leaving in between.
    button.OnPointerExit();
    button.OnPointerExit();
    // Leaving without a press must not lighten the button beyond its resting colour.
    EXPECT_EQ(look.GetColor(), rest);
    button.OnPointerDown();
    button.OnPointerDown();
    // The second press finds it already dark and must not take off another 0.1.
    EXPECT_EQ(look.GetColor(), pressed);
    button.OnPointerExit();
    // Compared exactly: adding 0.1 back to a float could end slightly off and drift further with
    // each press.
    EXPECT_EQ(look.GetColor(), rest);
    // The third dot, after the two presses made by hand above.
    Tap("Stamp");
    EXPECT_EQ(look.GetColor(), rest);
    EXPECT_EQ(Data_().dActions.size(), 4u);  // The empty layer, then a snapshot for each dot.
}

TEST_F(DecalEditorTest, TheColourPanelMixesByHueSaturationAndValue) {
    Open();
    HSVColorPicker& panel = *HSVColorPicker::instance;
    // Half way round the hue circle, at full saturation and value, lies cyan.
    panel.hue.slider->SetValue(0.5f);
    panel.saturation.slider->SetValue(1);
    panel.value.slider->SetValue(1);
    EXPECT_EQ(DecalPainting::ToColor32(panel.CurrentColor()), (Color32{0, 255, 255, 255}));

    // The other direction: a colour put in must move the three sliders to match it.
    panel.SetColor({1, 0, 0, 1});
    EXPECT_FLOAT_EQ(panel.hue.slider->GetValue(), 0);
    EXPECT_FLOAT_EQ(panel.saturation.slider->GetValue(), 1);
    EXPECT_FLOAT_EQ(panel.value.slider->GetValue(), 1);

    // Four texels keep the strip easy to check. Texel i has hue i/4, so the last is 0.75 and the
    // strip does not repeat red at its end. The frame lets the panel redraw at this size.
    panel.resSize = 4;
    Frames();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(panel.hue.colors.At(i, 0), DecalPainting::ToColor32(FromHsv(i * 0.25f, 1, 1))) << i;
    }
    EXPECT_EQ(DecalBrush::instance->StampBrush()->settings.color, panel.color);

    // A brush too small to see shows the marker in its place.
    for (const auto& [scale, marked] : {std::pair{0.05f, true}, {1.0f, false}}) {
        // Marker and preview picture take turns: at 0.05 just the marker is active, at 1 just the
        // picture.
        UiProbe::Find("SizeSlider")->Get<Slider>()->SetValue(scale);
        EXPECT_EQ(DecalBrush::instance->scale, scale);
        EXPECT_EQ(UiProbe::Find("Marker")->ActiveSelf(), marked);
        EXPECT_EQ(UiProbe::Find("PreviewPicture")->ActiveSelf(), !marked);
    }
}

TEST_F(DecalEditorTest, TheRecentStripKeepsTheNewestFirst) {
    Open();
    RecentColors& strip = *UiProbe::Find("Recent")->Get<RecentColors>();
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    for (const Color color : {red, green, blue, red}) strip.SetRecentColor(color);
    // Red appears twice because a colour used again is not merged with its older entry. Four
    // colours fill four of the five places, and the last keeps its white.
    EXPECT_EQ(strip.recentColors, (std::vector{red, blue, green, red, Color::white}));
    EXPECT_EQ(UiProbe::Find("Recent1/Swatch")->Get<Image>()->GetColor(), blue);

    strip.OnRecentColorButtonClicked(1);
    EXPECT_EQ(HSVColorPicker::instance->color, blue);
    // With five entries, -1 and 5 lie just outside either end. Both are ignored and the colour
    // stays blue.
    strip.OnRecentColorButtonClicked(-1);
    strip.OnRecentColorButtonClicked(5);
    EXPECT_EQ(HSVColorPicker::instance->color, blue);

    Tap("OpenColour");
    Run(0.5f);
    Tap("CloseColour");
    // Closing the colour panel puts its current colour, blue, at the front of the strip.
    EXPECT_EQ(strip.recentColors.front(), blue);
}

// The stamp lands where the preview shows the brush, however the brush is turned and mirrored and the car shown.
TEST_F(DecalEditorTest, PaintLandsUnderTheBrushPreview) {
    // An L: a long arm along x and a short one up, so that a turn or a mirror cannot go unseen.
    Bitmap picture(9, 9);
    for (int i = 0; i < 9; ++i) picture.At(i, 0) = {255, 255, 255, 255};
    for (int j = 0; j < 5; ++j) picture.At(0, j) = {255, 255, 255, 255};
    const SpritePtr shape = Sprite::Create(Texture::Create(picture), {0, 0, 9, 9});

    // Two screen shapes, two zooms and two mirrorings make eight runs; the trace names the one
    // that fails.
    for (const Vec2& screen : {Vec2(1280, 960), Vec2(1680, 720)}) {
        runtime->SetScreenSize(screen);
        for (const bool zoomed : {false, true}) {
            for (const bool flipped : {false, true}) {
                SCOPED_TRACE(fmt::format("{}x{} zoomed {} flipped {}", screen.x, screen.y, zoomed, flipped));
                // Loaded anew for each run, so the zoom taps and the shift of the car below start
                // from the scene's own state.
                Open();
                DecalBrush& brush = *DecalBrush::instance;
                brush.brushes["test/L"] = {shape, shape->texture, shape->rect, {4, 4},
                                           std::make_shared<const std::vector<DecalBrushPoint>>(
                                               DecalPainting::BrushPoints(picture, {4.5f, 4.5f})),
                                           8};
                brush.OnButtonSelect("test/L");
                brush.rotation = 45;
                brush.scale = 2;
                brush.flipx = flipped;
                // Four taps reach full zoom.
                for (int step = 0; step < (zoomed ? 4 : 0); ++step) Tap("ZoomIn");
                Editor().carPosition->Translate({0.3f, -0.2f, 0});  // As the move tool leaves it.
                // The brush fields were set directly and the car was moved, so the pointer and
                // preview are brought up to date before anything is measured.
                brush.UpdatePointer();
                Frames();
                const Vec2 door = Camera::Main()->WorldToScreen(Data_().selectedSprite->bodyTransform->Position());
                // A drag moves the pointer by an offset, so the target is given as its distance
                // from where the pointer stands now.
                Drag(door + Vec2(-40, 15) - Editor().pointer);

                // Where the preview draws the middle of each of the brush's texels.
                const Node& preview = *UiProbe::Find("PreviewPicture");
                const auto& body = *Data_().selectedSprite;
                std::vector<glm::ivec2> shown;
                for (const DecalBrushPoint& point : *brush.selectedBrush->points) {
                    // Turns a point's offset from texel 4 into a place on the sprite: add 4 for
                    // the texel, 0.5 for its middle, take off the sprite's centre at 4.5. Offset
                    // -4 is texel 0, whose middle lies 4 texels left of the centre.
                    const Vec2 local = (Vec2(point.position) + Vec2(4) + 0.5f - Vec2(4.5f)) / shape->pixelsPerUnit;
                    shown.push_back(Data_().WorldSpaceToTextureSpace(body, preview.ToWorld().Point(local)));
                }
                // Stamped only after the expected texels were read from the preview, so the two
                // are found independently.
                Editor().Stamp(true);
                const Bitmap& layer = Layer(1);
                for (const glm::ivec2& texel : shown) {
                    bool near = false;
                    // One texel of slack each way allows for rounding. The bounds are tested
                    // before At is called, and a spot outside the layer counts as unpainted.
                    for (int dx = -1; dx <= 1 && !near; ++dx) {
                        for (int dy = -1; dy <= 1 && !near; ++dy) {
                            const int x = texel.x + dx, y = texel.y + dy;
                            near = x >= 0 && y >= 0 && x < layer.width && y < layer.height && layer.At(x, y).a > 0;
                        }
                    }
                    EXPECT_TRUE(near) << "texel " << texel.x << ", " << texel.y;
                }
            }
        }
    }
}

TEST_F(DecalEditorTest, ADamagedPictureIsSetAsideAndItsLayerStartsBlankUnderItsName) {
    Open();
    PointerOnTheDoor();
    Tap("Paint");
    Tap("Back");
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == SceneNames::kGarage; }));
    // Copied out, since the names are still needed after the restart has replaced the game's data.
    const std::array<std::string, 5> names = Data().decals.decals.at(0).decalData.at(0).layers;
    const Path damaged = Data().DecalFolder() / (names[0] + ".png");
    WriteFileAtomically(damaged, "not a picture");

    // Makes the editor read the picture from the disk again instead of using what is in memory.
    Restart();
    Open();
    EXPECT_EQ(Painted(1), 0);
    EXPECT_TRUE(std::filesystem::exists(damaged.string() + ".damaged"));
    // The blank layer keeps the old name, so the record already in the save stays valid once the
    // file is written again.
    EXPECT_EQ(Editor().decal->decalLayers[0].layers[0].imageName, names[0]);
    Log::TakeUnhandled();
    Tap("Back");
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == SceneNames::kGarage; }));
    // Leaving writes the full-sized picture back under the same name, which heals the gap left by
    // the file set aside.
    EXPECT_EQ(ReadPngSize(damaged), glm::ivec2(1000, 283));

    Restart();
    EXPECT_FALSE(Data().SelectedCar()->decal->correpted);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

using PointerReader = EngineTest;

TEST_F(PointerReader, TheMouseAndThePrimaryTouchAreOnePointer) {
    Node& reader = Node::Create("Pointer");
    ColorPickerInput& input = reader.Add<ColorPickerInput>();
    Input::Push({.kind = InputEvent::Kind::TouchDown, .position = {120, 80}});
    Frames();
    // A touch alone drives both the press and the position, with no mouse event sent.
    EXPECT_TRUE(input.PointerDown());
    EXPECT_EQ(input.GetPointerPosition(), Vec2(120, 80));
    Input::Push({.kind = InputEvent::Kind::TouchUp, .position = {120, 80}});
    Frames();
    EXPECT_FALSE(input.PointerDown());

    reader.SetActive(false);
    Input::Push({.kind = InputEvent::Kind::TouchDown, .position = {10, 10}});
    Frames();
    // While its node is inactive the reader must not take up a new press.
    EXPECT_FALSE(input.PointerDown());

    // A position bound to the mouse and to touch1 is refused on construction, and so is a map
    // without PointerClick, so a wrong binding fails at once and not at the first press.
    const Json twoControls = Json::Parse(R"({"maps": {"Touch": {
        "ScreenPosition": ["<Mouse>/position", "<Touchscreen>/touch1/position"], "PointerClick": "<Mouse>/press"}}})");
    EXPECT_THROW(ColorPickerActions{twoControls}, std::exception);
    const Json noClick = Json::Parse(R"({"maps": {"Touch": {"ScreenPosition": "<Mouse>/position"}}})");
    EXPECT_THROW(ColorPickerActions{noClick}, std::exception);
}

}  // namespace
}  // namespace zv
