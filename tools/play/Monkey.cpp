// `monkey SECONDS`: seeded random touches and keys, aimed mostly at what can be touched.
#include <random>

#include "Commands.h"
#include "engine/time/Time.h"
#include "engine/ui/UiProbe.h"

namespace zv::play {
namespace {

using Kind = InputEvent::Kind;

// The doubled "w" and "e" each come up twice in thirteen rolls, the other keys once.
constexpr std::array kKeys{"w", "w", "e", "e", "q", "r", "f", "space", "tab", "backquote", "escape", "return", "backspace"};
constexpr std::array kTexts{"a", "Racer", "all", "<size=900>", "Жук", "日本", " ", "../..", "-1"};

// A stretch of random play. Each turn rolls one action, sends it through the session and waits a
// random while, with keys left down from one turn to the next.
class Monkey {
public:
    // The frame count sets apart two monkeys in one script; a run repeats only if it reaches this
    // line at the same frame.
    explicit Monkey(Session& driven) : session(driven), dice(Runtime::Current().Options().seed + Time::FrameCount()) {}

    void Play(float seconds) {
        for (const float end = Time::RealNow() + seconds; Time::RealNow() < end;) {
            Act();
            // One turn in four goes on without a wait, the others wait 0 to 29 frames.
            session.Wait(Roll(4) == 0 ? 0 : float(Roll(30)) * Session::kFrame);
        }
        // Keys that ToggleKey left down would otherwise stay held for the script's next lines.
        Input::ReleaseAll();
        session.Frame();
    }

private:
    // Gives 0 to sides - 1; `sides` must not be zero.
    int Roll(std::size_t sides) { return int(dice() % sides); }

    Vec2 Anywhere() {
        const glm::ivec2 screen = Application::ScreenSize();
        const int x = Roll(screen.x);
        return {x, Roll(screen.y)};
    }

    Vec2 OnAControl() {
        std::vector<UiProbe::Item> controls = UiProbe::Visible();
        std::erase_if(controls, [](const UiProbe::Item& item) {
            return item.kind == "text" || !UiProbe::WhyNotTouchable(*item.node).empty();
        });
        // The empty list is caught first, as Roll(0) would divide by zero.
        return controls.empty() ? Anywhere() : controls[Roll(controls.size())].screen.Center();
    }

    void TapAt(Vec2 place, int times) {
        while (times-- > 0) session.Swipe(place, place, 0);
    }

    void ToggleKey(const std::string& key) {
        session.Send({.kind = Input::KeyHeld(key) ? Kind::KeyUp : Kind::KeyDown, .text = key});
    }

    void Act() {
        // One roll decides everything. While text is being entered, 0 to 49 types and only 50 to
        // 54 is left for the single tap on a control.
        const int percent = Roll(100);
        if (Input::IsEnteringText() && percent < 50) {
            session.Send({.kind = Kind::Text, .text = kTexts[Roll(kTexts.size())]});
        } else if (percent < 55) {
            TapAt(OnAControl(), 1);
        } else if (percent < 63) {
            TapAt(OnAControl(), 2);
        } else if (percent < 68) {
            TapAt(Anywhere(), 1);
        } else if (percent < 78) {
            const Vec2 from = Roll(2) ? OnAControl() : Anywhere(), to = Anywhere();
            session.Swipe(from, to, 1 + Roll(20));
        } else {
            ToggleKey(kKeys[Roll(kKeys.size())]);
        }
    }

    Session& session;
    std::mt19937_64 dice;  // Its own, so that the game's random numbers stay the game's.
};

const Command monkey("monkey", [](Session& session, Words& words) { Monkey(session).Play(words.Number()); });

}  // namespace
}  // namespace zv::play
