// What the engine adds to the bare cost of drawing sprites, and the cost of a full-screen layer.
#include "BareQuads.h"
#include "Bench.h"
#include "engine/Runtime.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Node.h"

namespace zv::bench {
namespace {

const Vec2 kScreen{1280, 720};
constexpr int kSprites = 2000, kSpriteSide = 32;
constexpr int kFrames = 300;

Bitmap Translucent(int width, int height) {
    return {width, height, {120, 80, 40, 160}};
}

// Each sprite swings about a place of its own.
void Move(std::span<const Vec2> homes, int frame, std::span<Rect> quads) {
    // Each axis runs from 0 to 32 and never below 0: frame 0 gives (32, 16).
    const Vec2 swing = kSpriteSide / 2.f * (1.f + Vec2(std::cos(frame * 0.1f), std::sin(frame * 0.1f)));
    for (size_t i = 0; i < homes.size(); ++i) {
        quads[i] = {homes[i].x + swing.x, homes[i].y + swing.y, kSpriteSide, kSpriteSide};
    }
}

std::vector<Node*> BuildSprites(const Bitmap& picture) {
    Node& eye = Node::Create("Camera");
    eye.SetLocalPosition({kScreen / 2.f, 0});
    // Half the screen's height, with the eye at its centre (640, 360), makes one world unit one
    // pixel. The engine and the bare drawing can then use the same quads.
    eye.Add<Camera>().orthographicSize = kScreen.y / 2;

    const SpritePtr sprite = Sprite::Create(Texture::Create(picture), {0, 0, kSpriteSide, kSpriteSide}, {0, 0}, 1);
    std::vector<Node*> nodes;
    for (int i = 0; i < kSprites; ++i) {
        nodes.push_back(&Node::Create("Sprite"));
        nodes.back()->Add<SpriteRenderer>().sprite = sprite;
    }
    return nodes;
}

// The two take turns, so that a busy machine slows both alike.
void MeasureSprites() {
    const TemporaryFolder data;
    // The window comes first because the renderer and the bare quads need its context. Being
    // destroyed in reverse order, they also release their OpenGL objects before it goes.
    Window window({.hidden = true});
    Renderer renderer(window);
    Runtime runtime({.dataFolder = data.path});
    const Bitmap picture = Translucent(kSpriteSide, kSpriteSide);
    BareQuads bare(picture, kScreen);
    const std::vector<Node*> nodes = BuildSprites(picture);

    std::vector<Vec2> homes(kSprites);
    // Keeps two sprite sides free for the swing and the sprite itself: a home at x = 1216 reaches
    // 1216 + 32 + 32 = 1280, the screen's edge.
    for (Vec2& home : homes) home = Vec2{Random::Value(), Random::Value()} * (kScreen - 2.f * kSpriteSide);
    std::vector<Rect> quads(kSprites);
    std::vector<double> engineTimes, bareTimes;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Moved outside both timings, since the two sides share the result. Handing the positions
        // to the nodes is the engine's own cost and is timed.
        Move(homes, frame, quads);
        engineTimes.push_back(Milliseconds([&] {
            for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->SetLocalPosition({quads[i].Min(), 0});
            runtime.Frame(1.f / 60);
            renderer.Draw();
            // The bare drawing ends by waiting for the GPU, so the engine's time has to include
            // that wait too.
            renderer.Finish();
        }));
        bareTimes.push_back(Milliseconds([&] { bare.Draw(quads); }));
    }
    Report("sprites_ms", Percentile(engineTimes, 0.5));
    Report("sprites_floor_ms", Percentile(bareTimes, 0.5));
}

// From a stack of layers, so that the fixed cost of a frame hardly counts.
void MeasureLayer() {
    constexpr int kLayers = 10, kRounds = 60;
    const Window window({.hidden = true});
    // The picture has the window's real pixel size, which may differ from kScreen, while the quads
    // stay in kScreen units and still cover everything.
    BareQuads bare(Translucent(window.PixelSize().x, window.PixelSize().y), kScreen);
    const std::vector<Rect> layers(kLayers, {0, 0, kScreen.x, kScreen.y});
    std::vector<double> times;
    // A round that takes 12 ms counts as 1.2 ms a layer, with one clear and one wait spread over
    // ten layers.
    for (int round = 0; round < kRounds; ++round) times.push_back(Milliseconds([&] { bare.Draw(layers); }) / kLayers);
    Report("layer_ms", Percentile(times, 0.5));
}

// Asking for either figure runs the whole measurement, and Report leaves out the one not wanted.
const Benchmark kSpriteFigures{{"sprites_ms", "sprites_floor_ms"}, MeasureSprites};
const Benchmark kLayerFigure{{"layer_ms"}, MeasureLayer};

}  // namespace
}  // namespace zv::bench
