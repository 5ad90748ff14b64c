// Draws the scene into a window. With `Window`, it is the only part of the engine that needs OpenGL.
#pragma once

#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/render/DrawList.h"

namespace zv {

class Gpu;
class Window;

// What a renderer's copies of textures hold, by where the pictures come from.
struct TextureCensus {
    struct Share {
        int count = 0;
        std::size_t bytes = 0;
    };
    Share pages;     // Baked sheets, at full size.
    Share halved;    // Baked sheets only seen small, kept at half size.
    Share written;   // Pictures made at run time, such as painted layers; the glyph atlas among them.
    Share drawings;  // Rendered into, such as snapshots.
    Share atlas;     // The glyph atlas alone.
    Share shown;     // Of all these, those on screen in the last frame.
    std::vector<std::pair<std::filesystem::path, std::size_t>> largestPages;  // The heaviest first.
    std::size_t Bytes() const { return pages.bytes + halved.bytes + written.bytes + drawings.bytes; }
};

// The window must outlive it. It may be made before the `Runtime`.
class Renderer {
public:
    // What it compiles for the driver is kept below `cacheFolder`, when there is one, for later launches to take.
    explicit Renderer(Window& window, const std::filesystem::path& cacheFolder = {});
    ~Renderer();

    // The main camera's view and then the overlays, laid out for `Application::ScreenSize`. `Window::Present` shows it.
    // Has the driver make its code for a first frame's drawing on a thread of its own, while the caller builds the
    // scene; the context is lent to it meanwhile, so the caller draws nothing until a call to the renderer, which
    // waits for it.
    void WarmUp();
    void Draw();
    Bitmap ReadPixels() const;  // What `Draw` drew; call it before presenting.
    void Finish() const;        // Waits until the drawing is really done, for timing.

    int DrawCalls() const;  // Of the latest `Draw`.
    std::size_t TextureBytes() const;
    TextureCensus Textures() const;

private:
    void WaitForWarming() const;

    Window& window;
    std::unique_ptr<Gpu> gpu;
    mutable std::thread warming;
    DrawList world, overlay;
};

}  // namespace zv
