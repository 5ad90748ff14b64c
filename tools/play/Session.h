// One run of the real game on a virtual clock, as the commands of a script drive it.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "app/Game.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace zv {
class LinkInbox;
}

namespace zv::play {

// Every failure is an exception, including one that the game only logged.
class Session {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit Session(const GameOptions& options);

    // Time. The first frame opens the game's first scene, unless a command has loaded another.
    void Frame();
    void Wait(float seconds);
    [[nodiscard]] bool Until(const std::function<bool()>& holds, float withinSeconds);

    // Touches, each taking a frame. A control is waited for briefly, since it may still be sliding in.
    void Press(const std::string& name);
    void Release(const std::string& name);
    void Tap(const std::string& name);
    bool IsPressed(const std::string& name) const { return fingers.contains(name); }
    void Swipe(Vec2 from, Vec2 to, int frames);  // Screen pixels from the bottom-left.
    void Send(InputEvent event);

    Renderer& Draw();                // Into a hidden window.
    void Resize(glm::ivec2 pixels);  // As a player would resize the window.
    void Shot(const std::string& file);
    std::string Tree() const;  // The visible controls and texts, one a line.

    // Where another copy of the game hands its link while this one holds the data folder: taken at each frame.
    LinkInbox* links = nullptr;

    // Runs each frame of the game, which it is given; a benchmark times it here.
    std::function<void(const std::function<void()>&)> runFrame = [](const auto& frame) { frame(); };

private:
    std::optional<Window> window;  // Opened for the first picture.
    std::optional<Renderer> renderer;
    Game game;
    std::map<std::string, InputEvent> fingers;  // Those held down, by the name of their control.
    int nextFinger = 0;
};

}  // namespace zv::play
