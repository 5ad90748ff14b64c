/*
 * Opens an SDL window with an OpenGL ES context and wraps the calls made on them later. The
 * constructor goes from video system to window to context, each needing the one before. Each step
 * returns a shared_ptr whose deleter undoes it, so when a later step throws, the earlier ones are
 * still taken down.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/statvfs.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/Platform.h"
#include "engine/base/Log.h"

namespace zv {
namespace {

constexpr int kSmallestWidth = 640, kSmallestHeight = 360;

// An X server refuses a larger icon in one request, and the window is then left with none.
constexpr int kLargestIcon = 128;

// Top row first, as SDL expects; halved by averaging until it fits.
std::vector<Color32> IconPixels(const Bitmap& icon, int& width, int& height) {
    std::vector<Color32> pixels;
    // The bitmap keeps its bottom row first, so the rows are copied from the last to the first.
    for (int y = icon.height - 1; y >= 0; --y) {
        for (int x = 0; x < icon.width; ++x) pixels.push_back(icon.At(x, y));
    }
    width = icon.width;
    height = icon.height;
    while (std::max(width, height) > kLargestIcon) {
        // A side stops at 1 rather than reaching 0: an icon of 512 by 1 becomes 256 by 1, then 128
        // by 1.
        const int halfWidth = std::max(width / 2, 1), halfHeight = std::max(height / 2, 1);
        std::vector<Color32> half(static_cast<size_t>(halfWidth) * halfHeight);
        for (int y = 0; y < halfHeight; ++y) {
            for (int x = 0; x < halfWidth; ++x) {
                int sum[4] = {};
                for (const int dy : {0, 1}) {
                    for (const int dx : {0, 1}) {
                        // The clamp matters only for a side of 1, whose single row or column is
                        // then counted twice. Of an odd side above 1, the last row or column is
                        // left out.
                        const Color32 texel =
                            pixels[std::min(2 * y + dy, height - 1) * width + std::min(2 * x + dx, width - 1)];
                        sum[0] += texel.r, sum[1] += texel.g, sum[2] += texel.b, sum[3] += texel.a;
                    }
                }
                // Adding 2 rounds to the nearest: a sum of 6 gives 2, and the largest, 1020, still
                // gives 255.
                const auto mean = [&](int channel) { return static_cast<std::uint8_t>((sum[channel] + 2) / 4); };
                half[y * halfWidth + x] = {mean(0), mean(1), mean(2), mean(3)};
            }
        }
        pixels = std::move(half);
        width = halfWidth;
        height = halfHeight;
    }
    return pixels;
}

[[noreturn]] void FailWithoutDisplay(std::string_view reason) {
    throw std::runtime_error(
        fmt::format("There is no display to open a window on ({}). Start the game from a desktop session, or set "
                    "DISPLAY or WAYLAND_DISPLAY.",
                    reason));
}

[[noreturn]] void FailWithoutGraphics() {
    throw std::runtime_error(
        fmt::format("OpenGL ES 3.0 is not available ({}). Update the graphics driver; on Debian, install libgles2, "
                    "libegl1 and libgl1-mesa-dri.",
                    SDL_GetError()));
}

std::shared_ptr<void> StartVideo(bool hidden) {
    // The hint must be set before SDL starts. It also makes `driverChosen` true, so the check
    // below accepts the offscreen driver for a hidden window.
    if (hidden) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailWithoutDisplay(SDL_GetError());
    // A shared_ptr made with a deleter runs it even for a null pointer. It is made before the
    // driver check so that a throw there shuts the video system down again.
    std::shared_ptr<void> video(nullptr, [](void*) { SDL_QuitSubSystem(SDL_INIT_VIDEO); });

    // Left to itself, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!driverChosen && (driver == "offscreen" || driver == "dummy")) FailWithoutDisplay("none was found");
    return video;
}

// The software driver keeps the code it makes for shaders in the user's cache folder, in an index that it maps and
// writes to: on a disk with no room left that write kills the process. With too little room, it keeps none.
void KeepDriverCacheOffAFullDisk() {
    constexpr std::uintmax_t kLeastRoom = 32 << 20;
    // A value the player has set, whatever it is, is left as it stands.
    if (std::getenv("MESA_SHADER_CACHE_DISABLE")) return;
    const char* chosen = std::getenv("MESA_SHADER_CACHE_DIR");
    std::filesystem::path folder = chosen && chosen[0] == '/' ? std::filesystem::path(chosen)
                                                              : Platform::UserCacheFolder("mesa_shader_cache");
    if (folder.empty()) return;
    // The cache folder may not exist yet, and statvfs fails on a missing path, so the nearest
    // existing folder above it stands for its disk. The walk ends at the root.
    std::error_code error;
    while (!std::filesystem::exists(folder, error) && folder.has_relative_path()) folder = folder.parent_path();
    struct statvfs disk {};
    if (statvfs(folder.c_str(), &disk) != 0) return;
    // Widened before multiplying, so the product does not overflow where the fields are 32 bits.
    // With 5000 free blocks of 4096 bytes the room is 20480000 bytes, below the 32 MB limit, and
    // the warning says 20000 KB.
    const std::uintmax_t room = std::uintmax_t(disk.f_bavail) * disk.f_frsize;
    if (room >= kLeastRoom) return;
    Log::Warn("Shaders are compiled at each launch, as the disk of {} has only {} KB free", folder.string(), room >> 10);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
}

std::shared_ptr<SDL_Window> OpenWindow(const WindowOptions& options) {
    // The driver reads its settings from the environment, so this comes before SDL loads it for
    // the window.
    KeepDriverCacheOffAFullDisk();
    // SDL reads these attributes while it creates the window and the context; set later, they
    // would not change either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) FailWithoutGraphics();
    // A window asked for below the usual minimum gets its own size as the limit: 320 by 200 may
    // shrink no further than that.
    SDL_SetWindowMinimumSize(window, std::min(kSmallestWidth, options.width),
                             std::min(kSmallestHeight, options.height));
    return {window, SDL_DestroyWindow};
}

std::shared_ptr<void> CreateContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) FailWithoutGraphics();
    return {context, SDL_GL_DeleteContext};
}

}  // namespace

// The swap interval can only be set with a current context, which SDL_GL_CreateContext leaves on
// this thread. A hidden window skips the call, so HasVsync is false for it.
Window::Window(const WindowOptions& options)
    : video(StartVideo(options.hidden)),
      window(OpenWindow(options)),
      context(CreateContext(window.get())),
      vsync(!options.hidden && SDL_GL_SetSwapInterval(1) == 0) {}

bool Window::TakeContext() const {
    return SDL_GL_MakeCurrent(window.get(), context.get()) == 0;
}

void Window::LetContextGo() const {
    SDL_GL_MakeCurrent(window.get(), nullptr);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    // At least 1 by 1, so that callers can divide by either side.
    return glm::max(size, 1);
}

// Goes through a fraction of the window, since points and pixels differ on a high-density screen.
// In a window of 1280 by 720 points and 2560 by 1440 pixels, (320, 180) becomes (0.25, 0.75) after
// the flip, then (640, 1080).
Vec2 Window::ToPixels(Vec2 windowPoint) const {
    glm::ivec2 points;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    const Vec2 fraction = windowPoint / Vec2(glm::max(points, 1));
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(PixelSize());
}

bool Window::IsFullscreen() const {
    // The desktop kind of fullscreen includes this bit, so the test holds for both kinds.
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetIcon(const Bitmap& icon) {
    int width = 0, height = 0;
    // The surface borrows this memory instead of copying it, so `pixels` must outlive it; declared
    // first, it is destroyed last. SDL keeps its own copy of the icon.
    std::vector<Color32> pixels = IconPixels(icon, width, height);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * static_cast<int>(sizeof(Color32)),
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (surface) SDL_SetWindowIcon(window.get(), surface.get());
}

void Window::Present() {
    // Needs the context to be current on the calling thread.
    SDL_GL_SwapWindow(window.get());
}

}  // namespace zv

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end, or the leak checker takes what its globals hold for lost.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
