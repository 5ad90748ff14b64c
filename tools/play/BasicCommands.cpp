// The commands that know nothing of cars: input, time, checks and the world outside.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "Commands.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/time/Time.h"
#include "engine/ui/UiProbe.h"

namespace zv::play {
namespace {

using Kind = InputEvent::Kind;

constexpr float kDefaultPatience = 10;  // Seconds.
constexpr int kSwipeFrames = 12;

// Scripts count pixels from the top-left, as in a picture.
Vec2 ReadPoint(Words& words) {
    const float x = words.Number();
    return {x, Application::ScreenSize().y - words.Number()};
}

const Command tap("tap", [](Session& session, Words& words) { session.Tap(words.Text()); });
const Command press("press", [](Session& session, Words& words) { session.Press(words.Text()); });
const Command release("release", [](Session& session, Words& words) { session.Release(words.Text()); });

const Command swipe("swipe", [](Session& session, Words& words) {
    const Vec2 from = ReadPoint(words);
    session.Swipe(from, ReadPoint(words), kSwipeFrames);
});

const Command key("key", [](Session& session, Words& words) {
    const std::string name = words.Text();
    const bool onlyDown = words.Skip("down"), onlyUp = !onlyDown && words.Skip("up");
    if (!onlyUp) session.Send({.kind = Kind::KeyDown, .text = name});
    if (!onlyDown) session.Send({.kind = Kind::KeyUp, .text = name});
});

const Command type("type", [](Session& session, Words& words) {
    if (!Input::IsEnteringText()) throw std::runtime_error("no text field has the keyboard");
    session.Send({.kind = Kind::Text, .text = words.Text()});
});

const Command wait("wait", [](Session& session, Words& words) { session.Wait(words.Number()); });

const Command until("until", [](Session& session, Words& words) {
    const Condition::Test holds = ReadCondition(words);
    if (!session.Until(holds, words.NumberOr(kDefaultPatience))) throw std::runtime_error("it never came true");
});

const Command expect("expect", [](Session& session, Words& words) {
    if (!session.Until(ReadCondition(words), 0)) throw std::runtime_error("it is not so");
});

// if shown Offer tap Offer/Close
const Command when("if", [](Session& session, Words& words) {
    if (session.Until(ReadCondition(words), 0)) return RunCommand(session, words);
    while (!words.AtEnd()) words.Text();
});

const Condition scene("scene",
                      [](Words& words) { return [name = words.Text()] { return Scenes::ActiveName() == name; }; });
const Condition text("text", [](Words& words) { return [part = words.Text()] { return UiProbe::ShowsText(part); }; });
// reads Points/Value "600": the text or field whose path ends so shows exactly this, scrolled into view as a player
// would to read it.
const Condition reads("reads", [](Words& words) {
    return [name = words.Text(), wanted = words.Text()] {
        if (const Node* node = UiProbe::Find(name)) UiProbe::ScrollIntoView(*node);
        const std::vector<UiProbe::Item> items = UiProbe::Visible();
        return std::ranges::any_of(items, [&](const UiProbe::Item& item) {
            return item.node && item.node->PathEndsWith(name) && item.text == wanted;
        });
    };
});

Condition::Read OfNode(bool (*test)(const Node&)) {
    return [test](Words& words) {
        return [test, name = words.Text()] {
            const Node* node = UiProbe::Find(name);
            return node && test(*node);
        };
    };
}

const Condition shown("shown", OfNode(UiProbe::IsShown));
const Condition touchable("touchable", OfNode([](const Node& node) { return UiProbe::WhyNotTouchable(node).empty(); }));

// screen 2560x1080: the window resized, from the next frame on.
const Command screen("screen", [](Session& session, Words& words) {
    constexpr int kSmallest = 320, kLargest = 8192;
    const std::string size = words.Text();
    int width = 0, height = 0;
    char rest = 0;
    if (std::sscanf(size.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || std::min(width, height) < kSmallest ||
        std::max(width, height) > kLargest) {
        throw std::runtime_error(fmt::format("expected WxH, each {} to {}, not '{}'", kSmallest, kLargest, size));
    }
    session.Resize({width, height});
});

const Command shot("shot", [](Session& session, Words& words) { session.Shot(words.Text()); });
const Command tree("tree", [](Session& session, Words&) { fmt::print("{}", session.Tree()); });

const Command network("network", [](Session&, Words& words) { Runtime::Current().SetOnline(words.OnOrOff()); });
// disk full|ok: every write of the game fails as on a full disk from now on, or works again.
const Command disk("disk", [](Session&, Words& words) {
    const std::string state = words.Text();
    if (state != "full" && state != "ok") throw std::runtime_error("expected full or ok, not '" + state + "'");
    SimulateFullDisk(state == "full");
});
// clock +SECONDS; or clock tomorrow [HOUR]: on to the next day of UTC at that hour, 9 by default, however long the
// script has played, so that days in a row never skip one.
const Command clock("clock", [](Session&, Words& words) {
    if (!words.Skip("tomorrow")) {
        Runtime::Current().AdvanceWallClock(words.Number());
        return;
    }
    constexpr double kDay = 24 * 3600, kHour = 3600;
    const double hour = words.NumberOr(9);
    const double now = std::chrono::duration<double>(WallClock::Now().time_since_epoch()).count();
    Runtime::Current().AdvanceWallClock(std::floor(now / kDay) * kDay + kDay + hour * kHour - now);
});
const Command focus("focus", [](Session& session, Words& words) {
    Runtime::Current().SetFocus(words.OnOrOff());
    session.Frame();
});

const Command language("language", [](Session&, Words& words) { Locale::Select(words.Text()); });

// Shows a scene by itself, such as a fixture, without the game's way of getting there.
const Command load("load", [](Session& session, Words& words) {
    Scenes::LoadNow(words.Text());
    session.Frame();
});

}  // namespace
}  // namespace zv::play
