/*
 * Plays the game frame by frame: waiting, touching, resizing and taking a picture all advance it
 * through Frame, which hands over waiting links, runs the game and then throws what the game
 * logged as unhandled. A touch is pushed as input before its frame runs, and a pressed control
 * stays in a map until its release. The window and renderer are made by the first Draw and dropped
 * by Resize.
 */
#include "Session.h"

#include "app/Components.h"
#include "app/Options.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/LinkInbox.h"
#include "engine/ui/UiProbe.h"

namespace zv::play {

// Scripts may open the developers' scenes as well.
Session::Session(const GameOptions& options) : game(options) {
    RegisterDevToolComponents();
    AddDevToolAssets();
}

namespace {

using Kind = InputEvent::Kind;

constexpr float kSettlingSeconds = 1.5f;

// An empty answer means touchable. Asking also scrolls the control into view, so Press repeats
// that on each frame it waits.
std::string WhyNotTouchable(const std::string& name) {
    const Node* node = UiProbe::Find(name);
    if (!node) return "not in the scene";
    UiProbe::ScrollIntoView(*node);
    return UiProbe::WhyNotTouchable(*node);
}

}  // namespace

void Session::Frame() {
    if (Scenes::ActiveName().empty()) game.OpenFirstScene();
    // Takes every waiting link before the frame runs; one that is no game link is dropped.
    while (std::optional<std::string> link = links ? links->Take() : std::nullopt) {
        if (IsGameLink(*link)) Runtime::Current().ReceiveLink(std::move(*link));
    }
    runFrame([this] { game.Frame(kFrame); });
    const std::vector<std::string> exceptions = Log::TakeUnhandled();
    if (!exceptions.empty()) throw std::runtime_error(exceptions.front());
}

void Session::Wait(float seconds) {
    // At least one frame runs, even for 0 seconds; 1.5 seconds make 90.
    for (int left = std::max(1, RoundToInt(seconds / kFrame)); left > 0; --left) Frame();
}

// The condition is tested before each frame, so one that already holds costs no time once a scene
// is active, and the last frame's result still counts.
bool Session::Until(const std::function<bool()>& holds, float withinSeconds) {
    if (Scenes::ActiveName().empty()) Frame();
    for (int left = RoundToInt(withinSeconds / kFrame); !holds(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

void Session::Press(const std::string& name) {
    if (IsPressed(name)) throw std::runtime_error(name + " is already pressed");
    if (!Until([&] { return WhyNotTouchable(name).empty(); }, kSettlingSeconds)) {
        throw std::runtime_error(name + " is " + WhyNotTouchable(name));
    }
    // The map keeps the touch with its finger number, so that Release lifts the same finger.
    Send(fingers[name] = {Kind::TouchDown, nextFinger++, UiProbe::Center(*UiProbe::Find(name))});
}

void Session::Release(const std::string& name) {
    if (!IsPressed(name)) throw std::runtime_error(name + " is not pressed");
    InputEvent lift = fingers.extract(name).mapped();
    lift.kind = Kind::TouchUp;
    // The finger stays on a control that has moved meanwhile.
    if (const Node* node = UiProbe::Find(name); node && UiProbe::IsShown(*node)) lift.position = UiProbe::Center(*node);
    Send(lift);
}

void Session::Tap(const std::string& name) {
    Press(name);
    Release(name);
}

void Session::Swipe(Vec2 from, Vec2 to, int frames) {
    const int finger = nextFinger++;
    Send({Kind::TouchDown, finger, from});
    // With 4 frames from x 0 to 100 the finger moves to 25, 50, 75 and 100; touching down and
    // lifting take one more frame each.
    for (int step = 1; step <= frames; ++step) Send({Kind::TouchMove, finger, Lerp(from, to, float(step) / frames)});
    Send({Kind::TouchUp, finger, to});
}

void Session::Send(InputEvent event) {
    Input::Push(std::move(event));
    Frame();
}

Renderer& Session::Draw() {
    if (!window) {
        const glm::ivec2 size = Application::ScreenSize();
        renderer.emplace(window.emplace(WindowOptions{.width = size.x, .height = size.y, .hidden = true}));
    }
    renderer->Draw();
    return *renderer;
}

void Session::Resize(glm::ivec2 pixels) {
    // The renderer was built on the window, so it has to go first.
    renderer.reset();
    window.reset();  // The next picture opens one of the new size.
    Runtime::Current().SetScreenSize(pixels);
    Frame();
}

void Session::Shot(const std::string& file) {
    Frame();
    WriteFileAtomically(file, EncodePng(Draw().ReadPixels()));
}

std::string Session::Tree() const {
    std::string text = "scene " + Scenes::ActiveName() + "\n";
    for (const UiProbe::Item& item : UiProbe::Visible()) {
        const Rect& box = item.screen;
        // Boxes are measured from the bottom, but the printed y counts from the top: on a screen
        // 720 high, a box whose top is at 700 prints 20.
        text += fmt::format("{} {} [{:.0f} {:.0f} {:.0f}x{:.0f}]", item.kind, item.node->PathName(), box.x,
                            Application::ScreenSize().y - box.Max().y, box.width, box.height);
        if (!item.text.empty()) text += " \"" + Replace(item.text, "\n", "\\n") + "\"";
        text += item.enabled ? "\n" : " disabled\n";
    }
    return text;
}

}  // namespace zv::play
