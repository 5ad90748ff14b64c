// Passes what the player does with the window on to the engine: touches, mouse, keys, text, focus and closing.
#pragma once

#include <optional>

#include "engine/base/Math.h"

union SDL_Event;

namespace zv {

class Runtime;
class Window;

class EventPump {
public:
    explicit EventPump(Window& source);

    void Pump(Runtime& runtime);  // Once before each frame.

private:
    void HandlePointer(const SDL_Event& event) const;
    void HandleKeyboard(const SDL_Event& event);
    void FollowTextEntry();

    Window& window;
    std::optional<Rect> textArea;
};

}  // namespace zv
