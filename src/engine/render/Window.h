// The game's window and its OpenGL ES 3 context.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Bitmap.h"

struct SDL_Window;

namespace zv {

struct WindowOptions {
    std::string title;
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool hidden = false;  // For tools: needs no display and does not wait for the screen's refresh.
};

// One at a time. It starts SDL's video system; whoever owns it pumps the events.
class Window {
public:
    // Throws std::runtime_error, with advice for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);

    glm::ivec2 PixelSize() const;
    Vec2 ToPixels(Vec2 windowPoint) const;  // From SDL's top-left points to bottom-left pixels.

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    void SetIcon(const Bitmap& icon);

    bool HasVsync() const { return vsync; }  // Without it the caller must pace its frames.
    void Present();
    // The context is current on one thread at a time: on the caller's after `TakeContext`, on none after
    // `LetContextGo`. False when the system would not make it current.
    bool TakeContext() const;
    void LetContextGo() const;

private:
    // In the order they are made, so that they go in reverse.
    std::shared_ptr<void> video;
    std::shared_ptr<SDL_Window> window;
    std::shared_ptr<void> context;
    bool vsync = false;
};

}  // namespace zv
