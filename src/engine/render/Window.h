// The game's window and its OpenGL ES 3 context.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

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
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 PixelSize() const;
    Vec2 ToPixels(Vec2 windowPoint) const;  // From SDL's top-left points to bottom-left pixels.

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    void SetIcon(const Bitmap& icon);

    bool HasVsync() const { return vsync; }  // Without it the caller must pace its frames.
    void Present();

    // Runs `work` on a thread of its own, with a context that shares this one's objects, such as programs. Until
    // `Reclaim`, this thread must not draw. `Reclaim` waits for the work, rethrows its error and gives the context back.
    void Lend(std::function<void()> work);
    void Reclaim();

private:
    // In the order they are made, so that they go in reverse.
    std::shared_ptr<void> video;
    std::shared_ptr<SDL_Window> window;
    std::shared_ptr<void> context;
    bool vsync = false;
    std::thread lent;
    std::exception_ptr lentError;
};

}  // namespace zv
