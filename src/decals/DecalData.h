// The editor's working set: the car's decorated layers with their five layer textures and pixel buffers, the stamping
// of strokes into them, and the undo history of layer snapshots.
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/CarEnums.h"
#include "decals/Decal.h"
#include "decals/DecalPainting.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/time/Future.h"

namespace zv {

class Collider;
class SpriteRenderer;
class DecalData;

// One entry of the history.
class DAction {
public:
    virtual ~DAction() = default;
    virtual void Do() = 0;

    DecalData* decalPart = nullptr;
};

// A snapshot of one layer, packed. Performing it puts a copy back, so it can be performed again.
class Frame : public DAction {
public:
    Frame(DecalData& data, const Bitmap& layerPixels, Node& layerNode, int layer, int number, bool beforeStroke);
    void Do() override;
    Bitmap Pixels() const { return colors.Unpacked(); }

    PackedPixels colors;
    Ref<Node> part;
    int layerIndex = 1;
    int name = 0;
    bool defaultStateFrame = false;  // Taken before a stroke.
};

// A recorded brush dot; nothing records them yet.
class Stamp : public DAction {
public:
    void Do() override;

    Vec2 position{0};
    Color color;
    int radius = 0;
    float rotation = 0, scale = 1;
};

class DecalData {
public:
    static constexpr int kLayers = Decal::kLayerCount;

    // A layer of the car's picture that may carry paint.
    struct CarLayer {
        Ref<Node> node;
        Ref<SpriteRenderer> renderer;
        CarParts carPart = CarParts::Body;
        bool decorated = false;  // The body, or a fitted part that takes decals.
        bool isBody = false;
    };

    struct Settings {
        float textureQuality = 1;                       // Layer texels per sprite pixel.
        float comSize = DecalPainting::kReferenceSize;  // The editor's reference size.
        int numOfUndoLevels = 20;
    };

    // The brush as a stamp finds it when it starts, or nothing when there is no brush.
    struct StampBrush {
        std::shared_ptr<const std::vector<DecalBrushPoint>> points;
        BrushSettings settings;
        float reach = 0;  // Brush texels from the pivot to the farthest point.
    };
    using BrushSource = std::function<std::optional<StampBrush>()>;

    struct SpriteData {
        SpriteData(DecalData& owner, const CarLayer& layer, Decal& decal);

        void ChangeSelectedLayer(int n);
        void ClearData(int n);  // 1..5, or -1 for all five.
        void SetALayer(Bitmap pixels, int n);
        void SetLayers();
        void Upload(int n);
        void UploadChanged(int n);

        DecalData& owner;
        Ref<Node> bodyTransform;
        Ref<SpriteRenderer> renderer;
        TexturePtr texture2D;
        SpritePtr sprite;
        Ref<Collider> boxColl;
        MaterialPtr material;
        Vec2 pivot{0};  // Pixels.
        Rect rect;
        bool havesprite = false;

        int selectedLayerNum = 0;  // 1..5; 0 before the first selection.
        TexturePtr decTexture;
        std::array<TexturePtr, kLayers> decTextures;  // Layers 1 to 5.
        std::array<SpritePtr, kLayers> sprites;       // Over the whole of each, for the layers panel.
        std::array<Bitmap, kLayers> decCols;          // The pixels that the textures show.
        glm::ivec2 decalSize{0};
        Bitmap* colors = nullptr;  // The selected layer's buffer.
        // The rows painted since the last upload, from the first to past the last; empty when none were.
        std::array<glm::ivec2, kLayers> changed{};
    };

    // The layers must be those of a car view showing `decal`'s car; the decal's images must have finished loading.
    DecalData(const std::vector<CarLayer>& layers, Decal& decal, Settings settings, BrushSource brush);
    ~DecalData();
    DecalData(const DecalData&) = delete;
    DecalData& operator=(const DecalData&) = delete;

    // Strokes in world positions. Paint with `brush` true, erase with it false.
    void DrawLine(Vec2 fromWorld, Vec2 toWorld, bool brush);
    void DrawDot(Vec2 world, bool brush);
    glm::ivec2 WorldSpaceToTextureSpace(const SpriteData& layer, Vec2 world) const;
    // Where a point of the world lies on a layer's own sprite, in texels of the sprite's texture.
    glm::ivec2 WorldSpaceToSpriteTexel(const SpriteData& layer, Vec2 world) const;
    SpriteData* Find(const Node& layerNode);

    // Stamps run on a worker in the order started; these wait for them.
    void FinishStamps();
    // Shows what was painted since the last call; once a frame.
    void Present();
    // Ends the stamping: running stamps stop at their next point and nothing more is uploaded.
    void Cancel();
    bool Cancelled() const { return cancelToken->load(); }

    // Clearing, as the clear dialog does it: the selected layer, or every layer of every part.
    void ClearDecal(bool onlySelectedLayer);

    // History.
    void CreateHistory();
    void ArmBeforeDrawing();
    void Undo();
    void Redo();
    void AddAction(std::unique_ptr<DAction> action);
    bool CanUndo() const { return currentUndoPos > 0; }
    bool CanRedo() const { return currentUndoPos < std::ssize(dActions) - 1; }

    static inline DecalData* instance = nullptr;  // The last one made, while it lives.

    std::vector<std::unique_ptr<SpriteData>> spDatas;
    SpriteData* selectedSprite = nullptr;  // The body's.
    float textureReslution = 1;
    float comSize = DecalPainting::kReferenceSize;
    std::function<void()> beforeDrawingAct;  // Runs once before the next stroke.
    std::shared_ptr<std::atomic<bool>> cancelToken = std::make_shared<std::atomic<bool>>(false);

    std::vector<std::unique_ptr<DAction>> dActions;
    int currentUndoPos = -1;
    int numOfUndoLevels = 20;
    bool createHistory = false;   // A stroke has written texels since the last snapshot.
    bool inStartingMode = false;  // No snapshot is taken while the tools start.
    std::function<void()> historyChanged;  // For the undo and redo buttons.

private:
    void StampAt(glm::ivec2 texel, bool brush);
    void RunBeforeDrawing();
    void Performed(DAction& entry);

    BrushSource brushSource;
    std::atomic<bool> wrote = false;
    int snapshots = 0;
    WorkQueue stamping;  // Last, so that it finishes before the buffers go.
};

}  // namespace zv
