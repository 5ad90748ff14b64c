/*
 * Records the scene into a world list and an overlay list each frame and hands both to `Gpu`. The
 * drawing context belongs to one thread at a time: `WarmUp` gives it to a worker, and
 * `WaitForWarming` joins that worker and takes it back. Methods that touch `gpu` or OpenGL after
 * construction must therefore wait first.
 */
#include "engine/render/Renderer.h"

#include "engine/Runtime.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/render/SceneRecording.h"
#include "engine/render/Window.h"
#include "engine/render/gl/Gpu.h"
#include "engine/scene/Scenes.h"

namespace zv {
namespace {

// Remembers a scene load until the next `Draw` takes the flag; several loads between two draws
// count as one.
struct SceneWatch : System {
    SceneWatch() {
        Scenes::Loaded().Add(this, [this] { changed = true; });
    }
    bool changed = false;
};

}  // namespace

Renderer::Renderer(Window& window, const std::filesystem::path& cacheFolder)
    : window(window), gpu(std::make_unique<Gpu>(cacheFolder)) {}

Renderer::~Renderer() {
    // The context must be back on this thread before `gpu` is destroyed. `WaitForWarming` is not
    // used, as it can throw.
    if (warming.joinable()) {
        warming.join();
        window.TakeContext();
    }
}

void Renderer::WarmUp() {
    if (warming.joinable()) return;
    const Shader& sprite = Shader::Load("sprite");
    // Looked up before the thread starts, so that it shares neither the window's size nor the
    // atlas with the caller. The shader's reference stays valid, as `Shader::Load` keeps it.
    const glm::ivec2 pixels = window.PixelSize(), atlas = Atlas::Shared().GetTexture()->Size();
    window.LetContextGo();
    warming = std::thread([this, &sprite, pixels, atlas] {
        if (!window.TakeContext()) return;
        // An exception leaving a thread would end the program. Caught here, it is logged, and the
        // context is still let go.
        try {
            gpu->Warm(sprite, pixels, atlas);
        } catch (...) {
            Log::Unhandled(std::current_exception(), "Warming the driver");
        }
        window.LetContextGo();
    });
}

void Renderer::WaitForWarming() const {
    if (!warming.joinable()) return;
    warming.join();
    if (!window.TakeContext()) throw std::runtime_error("The drawing context could not be taken back");
}

void Renderer::Draw() {
    const bool newScene = std::exchange(Runtime::Get<SceneWatch>().changed, false);
    if (newScene) Atlas::Shared().MakeRoom();

    const Ref<Camera> camera = Camera::Main();
    const Vec2 screen = Application::ScreenSize();
    world.Reset(screen, camera ? camera->background.WithAlpha(1) : Color::black);
    overlay.Reset(screen);
    if (newScene) {
        world.ReleaseSpare();
        overlay.ReleaseSpare();
    }
    // Without a camera the world list stays empty on black, but overlays are still drawn.
    RecordScene(camera ? camera->WorldToPixel(screen) : Affine{}, camera ? &world : nullptr, &overlay);
    Log::ThrowIfFatal();

    WaitForWarming();  // The recording needs no context.
    gpu->DrawFrame({world, overlay, window.PixelSize(), camera && camera->blur, newScene});
}

Bitmap Renderer::ReadPixels() const {
    WaitForWarming();
    return gpu->ReadScreen(window.PixelSize());
}

void Renderer::Finish() const {
    WaitForWarming();
    glFinish();
}

int Renderer::DrawCalls() const {
    WaitForWarming();
    return gpu->DrawCalls();
}

std::size_t Renderer::TextureBytes() const {
    WaitForWarming();
    return gpu->TextureBytes();
}

TextureCensus Renderer::Textures() const {
    WaitForWarming();
    return gpu->Textures(*Atlas::Shared().GetTexture());
}

}  // namespace zv
