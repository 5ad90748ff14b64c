// Draws the scene into a window. With `Window`, it is the only part of the engine that needs OpenGL.
#pragma once

#include <memory>

#include "engine/assets/Bitmap.h"
#include "engine/render/DrawList.h"

namespace zv {

class Gpu;
class Window;

// The window must outlive it. It may be made before the `Runtime`.
class Renderer {
public:
    explicit Renderer(Window& window);
    ~Renderer();

    // The main camera's view and then the overlays, laid out for `Application::ScreenSize`. `Window::Present` shows it.
    void Draw();
    Bitmap ReadPixels() const;  // What `Draw` drew; call it before presenting.
    void Finish() const;        // Waits until the drawing is really done, for timing.

    int DrawCalls() const;  // Of the latest `Draw`.
    std::size_t TextureBytes() const;

private:
    Window& window;
    std::unique_ptr<Gpu> gpu;
    DrawList world, overlay;
};

}  // namespace zv
