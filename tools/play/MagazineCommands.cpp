// A finger that stays down: page corners dragged across a magazine, and cards scratched by a slow stroke.
#include "Commands.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"

namespace zv::play {
namespace {

using Kind = InputEvent::Kind;

constexpr int kDraggingFinger = 6;  // Clear of the fingers that taps and swipes take.
constexpr float kFramesPerSecond = 60;

std::optional<Vec2> held;  // Where the dragging finger is, while it is down.

Vec2 ReadPoint(Words& words) {
    const float x = words.Number();
    return {x, Application::ScreenSize().y - words.Number()};
}

void Drag(Session& session, Words& words) {
    const Vec2 from = ReadPoint(words), to = ReadPoint(words);
    const int frames = std::max(1, int(words.Number() * kFramesPerSecond));
    if (!held) session.Send({Kind::TouchDown, kDraggingFinger, from});
    for (int step = 1; step <= frames; ++step) {
        session.Send({Kind::TouchMove, kDraggingFinger, Lerp(from, to, float(step) / float(frames))});
    }
    held = to;
}

void Lift(Session& session) {
    if (!held) throw std::runtime_error("no finger is down");
    session.Send({Kind::TouchUp, kDraggingFinger, *std::exchange(held, std::nullopt)});
}

// drag X1 Y1 X2 Y2 SECONDS: puts a finger down and moves it over that time; it stays down until `lift`.
const Command drag("drag", [](Session& session, Words& words) { Drag(session, words); });
const Command lift("lift", [](Session& session, Words&) { Lift(session); });
// stroke X1 Y1 X2 Y2 SECONDS: the same, and the finger comes up at the end.
const Command stroke("stroke", [](Session& session, Words& words) {
    Drag(session, words);
    Lift(session);
});

// built-stamp N: the rack shows magazine N's car as built.
const Condition builtStamp("built-stamp", [](Words& words) {
    return [path = "MagazineButton" + words.Text() + "/Stamp"] {
        const Node* stamp = Scenes::Root().Find(path);
        const Ref<Image> image = stamp ? stamp->Get<Image>() : Ref<Image>();
        return image && image->GetSprite() && image->GetSprite()->name == "magazine/stamp-built";
    };
});

}  // namespace
}  // namespace zv::play
