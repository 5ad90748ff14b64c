/*
 * Drives the interface as a player would, with touches, keys and typed text, and checks layout,
 * hit testing and the events that controls report. Show builds a canvas from XML and runs a frame
 * so that positions exist; the input helpers push one event and run a frame, so that events are
 * handled one by one. Button tests collect what they hear in a string, where the order of signs is
 * the order of events. Expected rectangles are in screen pixels with the origin at the bottom
 * left.
 */
#include "engine/ui/Ui.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/locale/Locale.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiProbe.h"
#include "support/EngineTest.h"

namespace zv {
namespace {

using Kind = InputEvent::Kind;

class UiTest : public EngineTest {
protected:
    void Show(const std::string& nodes) {
        // An earlier canvas isn't removed; At and The search under the newest one alone.
        canvas = &Build("<canvas name='Canvas'>" + nodes + "</canvas>");
        Frames();
    }
    Node& At(const char* name) { return canvas->Require(name); }
    template <class T>
    T& The(const char* name) {
        return *At(name).Get<T>();
    }
    Vec2 Center(const char* name) { return UiProbe::Center(At(name)); }

    void Touch(Kind kind, Vec2 position, int finger = 0) {
        Input::Push({.kind = kind, .finger = finger, .position = position});
        Frames();
    }
    void Send(Kind kind, const std::string& text) {
        Input::Push({.kind = kind, .text = text});
        Frames();
    }
    void Key(const std::string& key) {
        Send(Kind::KeyDown, key);
        Send(Kind::KeyUp, key);
    }
    // Notes a button's presses, releases and clicks in `heard` as "+", "-" and "!".
    void Listen(const char* name) {
        Button& button = The<Button>(name);
        button.Pressed.Add(&button, [this, name] { heard += std::string("+") + name; });
        button.Released.Add(&button, [this, name] { heard += std::string("-") + name; });
        button.Clicked.Add(&button, [this, name] { heard += std::string("!") + name; });
    }
    std::string Heard() { return std::exchange(heard, {}); }

    void ExpectRect(const char* name, Rect expected) {
        const Rect actual = The<RectTransform>(name).ScreenRect();
        // Adds the error of the corner to that of the size and allows a tenth of a pixel in all.
        EXPECT_LT(glm::length(actual.Min() - expected.Min()) + glm::length(actual.Size() - expected.Size()), 0.1f)
            << name << " is at " << actual.x << " " << actual.y << ", " << actual.width << " by " << actual.height;
    }

    Ref<Node> canvas;
    std::string heard;
};

TEST_F(UiTest, AnchorsHoldOnOtherScreens) {
    Show(R"(<rect name="Corner" anchor="top-right" size="100 50" margin="20" x="-5"/>
            <rect name="Strip" anchor="bottom-fill" height="40" margin="10 0 30 0"/>)");
    // The screen is 1280 by 720, so the right edge is 1280 - 20 - 5 = 1255 and the top 720 - 20 =
    // 700. The strip leaves 10 on the left and 30 on the right.
    ExpectRect("Corner", {1155, 650, 100, 50});
    ExpectRect("Strip", {10, 0, 1240, 40});

    // The scale is the smaller of 2560 / 1280 = 2 and 1920 / 720 = 2.67, so sizes and margins
    // double. At 1680 by 720 it is 1, and the strip just gets longer.
    runtime->SetScreenSize({2560, 1920});
    Frames();
    ExpectRect("Corner", {2310, 1780, 200, 100});
    runtime->SetScreenSize({1680, 720});
    Frames();
    ExpectRect("Strip", {10, 0, 1640, 40});
}

TEST_F(UiTest, EachOffsetMovesOnlyItsOwnCorner) {
    Show(R"(<rect name="Page" anchor="top-fill" height="100"/>)");
    RectTransform& page = The<RectTransform>("Page");
    // Offsets count from the top edge at 720: the upper right corner goes to (1280 - 640, 720 -
    // 20) = (640, 700), and then the lower left one to (40, 420), which must not disturb the
    // first.
    page.SetOffsetMax({-640, -20});
    page.SetOffsetMin({40, -300});
    ExpectRect("Page", {40, 420, 600, 280});
    EXPECT_EQ(page.OffsetMax(), Vec2(-640, -20));
}

TEST_F(UiTest, LayoutsShareRoomAndFitTheirContent) {
    Show(R"(<column name="Column" anchor="top-left" width="400" padding="10" spacing="5">
              <row height="50" spacing="0"><rect name="A" width="80"/><rect name="B"/><rect name="C" grow="2"/></row>
              <rect name="Hidden" height="500" active="false"/>
              <grid cell="120 30" spacing="10"><rect/><rect/><rect/><rect name="D"/></grid>
            </column>)");
    // Height is 10 + 50 + 5 + 70 + 10 = 145; Hidden adds neither height nor spacing. Three cells
    // of 120 with gaps of 10 fill the inner 380, so D begins a second row.
    ExpectRect("Column", {0, 575, 400, 145});
    // The row has 380 - 80 = 300 left after A, shared 1 to 2 between B and C.
    ExpectRect("B", {90, 660, 100, 50});
    ExpectRect("C", {190, 660, 200, 50});
    ExpectRect("D", {10, 585, 120, 30});
}

TEST_F(UiTest, LabelsFollowTheLanguageShrinkAndKeepPlayerTextLiteral) {
    Show(R"(<button name="B" width="130" text="#cancel"/>)");
    Label& label = The<Label>("Text");
    Locale::Select("de");
    Frames();
    EXPECT_EQ(label.Text(), "Abbrechen");
    // The German word is too long for the button, so the laid out size drops below the one asked
    // for.
    EXPECT_LT(label.Layout().FontSize(), label.FontSize());
    EXPECT_FALSE(label.Layout().IsTruncated());

    label.SetPlainText("<b>x");
    Locale::Select("en");
    // Four glyphs mean that the tag is shown as typed, and that changing the language didn't bring
    // the old string back.
    EXPECT_EQ(label.Layout().Glyphs().size(), 4u);
    EXPECT_THROW(Build("<label text='#no_such_string'/>"), AssetError);
}

TEST_F(UiTest, SceneListenersRunFirstAndSurviveClearing) {
    Show(R"(<button name="B" active="false" click="@Lamp.Toggle"/><rect name="Lamp" active="false"/>)");
    Button& button = The<Button>("B");
    bool litBeforeCode = false;
    button.Clicked.Add(&button, [&] { litBeforeCode = At("Lamp").ActiveSelf(); });
    button.Click();
    EXPECT_TRUE(litBeforeCode);
    // Clear takes away listeners added in code, but the one written in the XML stays and switches
    // the lamp off again.
    button.Clicked.Clear();
    button.Click();
    EXPECT_FALSE(At("Lamp").ActiveSelf());
}

TEST_F(UiTest, EachFingerHoldsItsOwnPedal) {
    Show(R"(<button name="G" x="300"/><button name="S" x="-300"/>)");
    Listen("G");
    Listen("S");
    Touch(Kind::TouchDown, Center("G"), 1);
    Touch(Kind::TouchDown, Center("S"), 2);
    Touch(Kind::TouchUp, Center("S"), 2);
    // Setting what is already so must not let go of the pedal that finger 1 is holding.
    At("G").SetActive(true);
    The<Button>("G").SetInteractable(true);
    // Sliding off the button doesn't release it; lifting the finger out there does, but without a
    // click.
    Touch(Kind::TouchMove, {0, 0}, 1);
    EXPECT_EQ(Heard(), "+G+S-S!S");
    Touch(Kind::TouchUp, {0, 0}, 1);
    EXPECT_EQ(Heard(), "-G");

    Touch(Kind::TouchDown, Center("G"));
    // A button hidden under a finger has to report its release, or it would stay pressed.
    At("G").SetActive(false);
    Frames();
    EXPECT_EQ(Heard(), "+G-G");
}

TEST_F(UiTest, AKeyActsOnlyWhenAFingerCould) {
    Show(R"(<group name="Group"><button name="G" key="w"/></group><panel name="Cover" active="false"/>)");
    Listen("G");
    Ui::SoundRequested().Add(canvas.Get(), [this] { heard += "(sound)"; });
    Key("w");
    // The sound is asked for after the release and before the click listeners run.
    EXPECT_EQ(Heard(), "+G-G(sound)!G");

    // Each entry puts up one obstacle with true and lifts it with false, so the next one is tested
    // alone. Key and tap must both be ignored, and the reason must match.
    const std::pair<const char*, std::function<void(bool)>> obstacles[] = {
        {"hidden", [&](bool on) { At("G").SetActive(!on); }},
        {"hidden", [&](bool on) { The<CanvasGroup>("Group").SetAlpha(on ? 0 : 1); }},
        {"disabled", [&](bool on) { The<Button>("G").SetInteractable(!on); }},
        {"disabled", [&](bool on) { The<CanvasGroup>("Group").interactable = !on; }},
        {"disabled", [&](bool on) { The<CanvasGroup>("Group").blocksTouches = !on; }},
        {"covered by Canvas/Cover", [&](bool on) { At("Cover").SetActive(on); }},
    };
    for (const auto& [reason, set] : obstacles) {
        set(true);
        Frames();
        Key("w");
        TapAt(Center("G"));
        EXPECT_EQ(Heard(), "") << reason;
        EXPECT_EQ(UiProbe::WhyNotTouchable(At("G")), reason);
        set(false);
    }
}

TEST_F(UiTest, HitsFollowCanvasOrderAndRotatedMasks) {
    Show(R"(<canvas order="1"><rect size="100" rotation="45" mask="true"><panel name="Top" size="400"/></rect></canvas>
            <panel name="Under" size="200"/>)");
    // The mask is a square of 100 turned by 45 degrees, reaching 70.7 from its centre along the
    // axes. So 65 to the right is inside, while (45, 45) is outside, though an unturned square
    // would contain it, and the touch falls through to Under. At 150 both are missed.
    EXPECT_EQ(Ui::HitTest({640 + 65, 360}), &At("Top"));
    EXPECT_EQ(Ui::HitTest({640 + 45, 360 + 45}), &At("Under"));
    EXPECT_FALSE(Ui::IsPointerOverUi({640 + 150, 360}));
}

TEST_F(UiTest, CameraAndWorldCanvasesAreTouchedThroughTheCamera) {
    Build(R"(<camera size="3.6" x="50"/>)");
    canvas = &Build(R"(<node><canvas mode="camera"><panel name="Fixed" anchor="top-left" size="100"/></canvas>
                         <canvas mode="world" x="52" size="100" scale="0.01"><panel name="Sign"/></canvas></node>)");
    Frames();
    ExpectRect("Fixed", {0, 620, 100, 100});
    // With the camera at x = 50 and 100 pixels to a unit, the sign at 52 appears 200 right of the
    // centre, at 840.
    EXPECT_EQ(Ui::HitTest({840, 360}), &At("Sign"));
}

TEST_F(UiTest, SlidersClampAndNotifyOnlyOnChange) {
    Show(R"(<slider name="S" width="436" max="4" whole="true"/>)");
    Slider& slider = The<Slider>("S");
    std::vector<float> values;
    slider.Changed.Add(&slider, [&](float value) { values.push_back(value); });
    // Clamped to 4 and reported. The 4.2 that follows rounds to the same 4 and so reports nothing.
    slider.SetValue(9);
    slider.SetValue(4.2f);
    slider.SetValueSilently(0);
    Touch(Kind::TouchDown, Center("Handle"));
    // The finger leaves the slider in height and still drags it. Over a track from 422 to 858 this
    // is about 2.9, rounded to 3.
    Touch(Kind::TouchMove, {735, 500});
    Touch(Kind::TouchUp, {740, 500});
    // Lowering the maximum pulls the value from 3 to 2, which counts as a change.
    slider.SetMaxValue(2);
    EXPECT_EQ(values, (std::vector<float>{4, 3, 2}));
}

TEST_F(UiTest, DraggingAListScrollsItWithoutClicking) {
    Show(
        R"(<scroll name="List" size="300"><column><repeat count="30"><button name="B${i}"/></repeat></column></scroll>)");
    ScrollView& list = The<ScrollView>("List");
    Listen("B2");
    Vec2 finger = Center("B2");
    Touch(Kind::TouchDown, finger);
    // A drag of 100 in small steps turns the press into scrolling, so the button is released
    // without a click.
    for (int i = 0; i < 5; ++i) Touch(Kind::TouchMove, finger += Vec2(0, 20));
    Touch(Kind::TouchUp, finger);
    EXPECT_EQ(Heard(), "+B2-B2");
    const float atRelease = list.NormalizedPosition();
    Run(2);
    // The list glides on after the finger lifts; 1 is the top, so the position keeps falling.
    EXPECT_LT(list.NormalizedPosition(), atRelease - 0.03f);

    EXPECT_EQ(UiProbe::WhyNotTouchable(At("B29")), "hidden");
    UiProbe::ScrollIntoView(At("B29"));
    EXPECT_EQ(UiProbe::WhyNotTouchable(At("B29")), "");
    Input::Push({.kind = Kind::Wheel, .position = Center("List"), .delta = {0, 100}});
    Run(1);
    EXPECT_EQ(list.NormalizedPosition(), 1);
}

TEST_F(UiTest, ADropdownOpensOnScreenAndReportsTheChoice) {
    // Anchored at the bottom, where a list opening downwards would be out of reach of the tap on
    // Option2.
    Show(R"(<dropdown name="D" anchor="bottom" width="300" options="F|E|#back"/>)");
    int chosen = -1;
    The<Dropdown>("D").Changed.Add(&At("D"), [&](int index) { chosen = index; });
    TapAt(Center("D"));
    TapAt(Center("Option2"));
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(canvas->Find("Option2"), nullptr);
    EXPECT_TRUE(UiProbe::ShowsText("Back"));
}

TEST_F(UiTest, TextInputEditsWholeCharactersAndKeepsKeysFromButtons) {
    Show(R"(<input name="In" width="300" limit="5"/><button name="G" y="200" key="backspace"/>)");
    TextInput& input = The<TextInput>("In");
    input.Submitted.Add(&input, [&](const std::string& text) { heard += text; });
    Listen("G");
    TapAt(Center("In"));
    Send(Kind::Text, "aЖb");
    Key("left");
    // The caret stands before "b", so this removes the whole two-byte Ж and leaves "ab" with the
    // caret in between.
    Key("backspace");
    Send(Kind::Composition, "くる");
    // During composition this key belongs to the composing text, which is shown but not yet part
    // of Text, so nothing is submitted.
    Key("return");
    EXPECT_TRUE(UiProbe::ShowsText("aくるb"));
    EXPECT_EQ(input.Text(), "ab");
    Send(Kind::Text, "車<b>");
    Key("return");
    // The limit of 5 counts characters, not bytes: "ab" leaves room for three of the four typed,
    // so ">" is dropped. No "+G" appears, as the backspace never reached the button.
    EXPECT_EQ(Heard(), "a車<bb");
    EXPECT_FALSE(Input::IsEnteringText());
}

TEST_F(UiTest, ThePickerReportsEveryChangeAndTheChoice) {
    Show(R"(<prefab use="ui/color-picker"/>)");
    ColorPicker& picker = The<ColorPicker>("ColorPicker");
    Color previewed, chosen;
    const auto open = [&] {
        picker.Open(
            Color::blue, "Body", [&](Color color) { previewed = color; }, [&](Color color) { chosen = color; });
        Frames();
        TapAt(Center("Shades"));
    };
    open();
    // The middle of the field halves both brightness and saturation: blue becomes 0.5, red 0.5 *
    // (1 - 0.5) = 0.25.
    EXPECT_NEAR(previewed.b, 0.5f, 0.01f);
    EXPECT_NEAR(previewed.r, 0.25f, 0.01f);
    TapAt(Center("CancelColor"));
    // Cancelling previews the starting colour again and never calls the second callback, so chosen
    // keeps its default, white.
    EXPECT_EQ(previewed, Color::blue);
    EXPECT_EQ(chosen, Color::white);

    open();
    TapAt(Center("ConfirmColor"));
    EXPECT_EQ(chosen, previewed);
    EXPECT_FALSE(picker.IsOpen());
}

TEST_F(UiTest, ADialogOpensByBoolOrTriggerAndRestsUnseen) {
    for (const std::string animator : {"pop", "slide", "fade"}) {
        Show("<prefab use='ui/dialog' animator='" + animator + "'/>");
        Animator& dialog = The<Animator>("Dialog");
        const auto settlesAt = [&](float alpha) {
            Run(0.5f);
            EXPECT_EQ(The<CanvasGroup>("Dialog").Alpha(), alpha) << animator;
            // The point is near the corner of the screen: an open dialog catches touches even
            // there, and a closed one must let them through.
            EXPECT_EQ(Ui::IsPointerOverUi({5, 5}), alpha > 0) << animator;
        };
        dialog.SetBool("open", true);
        settlesAt(1);
        dialog.SetBool("open", false);
        dialog.SetTrigger("close");
        settlesAt(0);
        // The bool is still false here, so the trigger has to open the dialog by itself.
        dialog.SetTrigger("open");
        settlesAt(1);
        dialog.SetTrigger("close");
        settlesAt(0);
    }
}

}  // namespace
}  // namespace zv
