#include "engine/render/Renderer.h"

#include "engine/Runtime.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRecording.h"
#include "engine/render/Window.h"
#include "engine/render/gl/Gpu.h"
#include "engine/scene/Scenes.h"

namespace zv {
namespace {

struct SceneWatch : System {
    SceneWatch() {
        Scenes::Loaded().Add(this, [this] { changed = true; });
    }
    bool changed = false;
};

}  // namespace

// The programs are compiled on another thread while the first scene is built.
Renderer::Renderer(Window& window) : window(window), gpu(std::make_unique<Gpu>()) {
    window.Lend([gpu = gpu.get()] { gpu->CompileCommonPrograms(); });
}

Renderer::~Renderer() {
    try {
        window.Reclaim();
    } catch (const std::exception&) {  // Reported by the first frame, if there was one.
    }
}

void Renderer::Draw() {
    window.Reclaim();
    const bool newScene = std::exchange(Runtime::Get<SceneWatch>().changed, false);
    if (newScene) Atlas::Shared().MakeRoom();

    const Ref<Camera> camera = Camera::Main();
    const Vec2 screen = Application::ScreenSize();
    world.Reset(screen, camera ? camera->background.WithAlpha(1) : Color::black);
    overlay.Reset(screen);
    RecordScene(camera ? camera->WorldToPixel(screen) : Affine{}, camera ? &world : nullptr, &overlay);
    Log::ThrowIfFatal();

    gpu->DrawFrame({world, overlay, window.PixelSize(), camera && camera->blur, newScene});
}

Bitmap Renderer::ReadPixels() const {
    window.Reclaim();
    return gpu->ReadScreen(window.PixelSize());
}

void Renderer::Finish() const {
    window.Reclaim();
    glFinish();
}

int Renderer::DrawCalls() const {
    return gpu->DrawCalls();
}

std::size_t Renderer::TextureBytes() const {
    return gpu->TextureBytes();
}

}  // namespace zv
