/*
 * Keeps each layer's paint in a bitmap in memory and a texture that shows it. Strokes become
 * stamps on a work queue, which write to the bitmaps only; `Present` later sends the touched rows
 * to the textures. Whatever reads or replaces a bitmap must call `FinishStamps` first, since a
 * worker may still be writing to it. History consists of whole-layer snapshots:
 * `beforeDrawingAct`, when armed, records the layer before the next stroke, and `CreateHistory`
 * records it again afterwards.
 */
#include "decals/DecalData.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"

namespace zv {
namespace {

constexpr float kLayerPixelsPerUnit = 100;

// Layers are numbered from 1, while the arrays start at 0, hence the `n - 1` throughout.
bool IsLayer(int n) {
    return n >= 1 && n <= DecalData::kLayers;
}

// The overlap of `from` on a transparent picture of `size`: a file of another size keeps what fits.
Bitmap Fitted(const Bitmap& from, glm::ivec2 size) {
    Bitmap fitted(size.x, size.y);
    // A 300 by 200 file on a 256 by 256 layer keeps 256 by 200 pixels, and the last 56 rows stay
    // transparent.
    const int width = std::min(from.width, size.x), height = std::min(from.height, size.y);
    for (int y = 0; y < height; ++y) {
        // Row by row, because the two pictures may differ in width.
        std::copy_n(from.pixels.begin() + static_cast<std::ptrdiff_t>(y) * from.width, width,
                    fitted.pixels.begin() + static_cast<std::ptrdiff_t>(y) * size.x);
    }
    return fitted;
}

}  // namespace

Frame::Frame(DecalData& data, const Bitmap& layerPixels, Node& layerNode, int layer, int number, bool beforeStroke)
    : colors(layerPixels),
      part(&layerNode),
      layerIndex(layer),
      name(number),
      defaultStateFrame(beforeStroke) {
    decalPart = &data;
}

void Frame::Do() {
    if (!decalPart || !part) return;
    // The layer is looked up by its node each time, so a snapshot whose layer is not in the set
    // does nothing.
    if (DecalData::SpriteData* layer = decalPart->Find(*part)) layer->SetALayer(Pixels(), layerIndex);
}

void Stamp::Do() {
    if (decalPart) decalPart->DrawDot(position, true);
}

DecalData::SpriteData::SpriteData(DecalData& data, const CarLayer& layer, Decal& decal)
    : owner(data), bodyTransform(layer.node), renderer(layer.renderer) {
    // Without a sprite there are no buffers or textures. `havesprite` stays false, and `ClearData`
    // must not be called on such a layer.
    if (!renderer || !renderer->sprite) return;
    havesprite = true;
    sprite = renderer->sprite;
    texture2D = sprite->texture;
    material = renderer->material;
    rect = sprite->rect;
    pivot = sprite->pivot * sprite->size;

    const float ppu = sprite->pixelsPerUnit;
    boxColl = &bodyTransform->Add<Collider>();
    // The collider is centred on the picture, not on the pivot. A 200 by 100 sprite with its pivot
    // at the middle of the bottom edge, at 100 pixels per unit, gives (100 - 100, 50 - 0) / 100 =
    // (0, 0.5).
    boxColl->offset = (sprite->size * 0.5f - pivot) / ppu;
    boxColl->size = sprite->size / ppu;

    // The size is the sprite's, never a file's: a missing or odd file cannot change what the others map to.
    decalSize = {static_cast<int>(sprite->size.x * owner.textureReslution),
                 static_cast<int>(sprite->size.y * owner.textureReslution)};
    auto set = std::ranges::find(decal.decalLayers, layer.carPart, &Decal::DecalLayer::carPart);
    if (set == decal.decalLayers.end()) {
        decal.decalLayers.emplace_back().carPart = layer.carPart;
        // Looked up again, as adding an element may have moved the others.
        set = decal.decalLayers.end() - 1;
    }
    for (int n = 0; n < kLayers; ++n) {
        auto& slot = set->layers[n];
        // A slot that lost its file keeps its name, so that the save and the next file agree.
        std::string name = Decal::IsImageName(slot.imageName) ? slot.imageName : Random::NewGuid();
        decCols[n] = slot.tex ? Fitted(slot.tex->GetBitmap(), decalSize) : Bitmap(decalSize.x, decalSize.y);
        decTextures[n] = Texture::Create(decCols[n], Filter::Point);
        sprites[n] = Sprite::Create(decTextures[n]);
        // The decal shares this texture, so uploaded paint reaches `Decal::Save` without being
        // copied back.
        slot.SetTex(decTextures[n], std::move(name));
    }
    if (material) {
        // The slots have just received new textures, so a material bound earlier must be pointed
        // at them.
        for (int n = 0; n < kLayers; ++n) material->SetTexture("_DLayer" + std::to_string(n + 1), decTextures[n]);
        Decal::MapOnto(*material, *sprite);
        material->SetFloat("_LoadDecal", Decal::kShown);
    }
}

void DecalData::SpriteData::ChangeSelectedLayer(int n) {
    owner.FinishStamps();
    // The first stroke on a newly chosen layer must record that layer as it was. This also holds
    // for the first selection, from 0 to 1.
    if (n != selectedLayerNum) owner.ArmBeforeDrawing();
    if (!IsLayer(n)) return;
    decTexture = decTextures[n - 1];
    // Stays valid when `ClearData` or `SetALayer` replaces the picture, because they assign to the
    // same array element.
    colors = &decCols[n - 1];
    selectedLayerNum = n;
}

void DecalData::SpriteData::ClearData(int n) {
    owner.FinishStamps();
    for (int layer = 1; layer <= kLayers; ++layer) {
        if (n != layer && n != -1) continue;
        decCols[layer - 1] = Bitmap(decalSize.x, decalSize.y);
        Upload(layer);
    }
}

void DecalData::SpriteData::SetALayer(Bitmap pixels, int n) {
    owner.FinishStamps();
    // Uploads and row ranges count on every buffer having exactly `decalSize`, so a picture of
    // another size is ignored.
    if (!IsLayer(n) || pixels.width != decalSize.x || pixels.height != decalSize.y) return;
    decCols[n - 1] = std::move(pixels);
    Upload(n);
}

void DecalData::SpriteData::SetLayers() {
    ChangeSelectedLayer(1);
}

void DecalData::SpriteData::Upload(int n) {
    decTextures[n - 1]->SetPixels(decCols[n - 1].pixels);
    // The whole picture has gone up, so no rows are left to send.
    changed[n - 1] = {};
}

// Only the rows a stroke touched go to the texture, so that a renderer sends just that band.
void DecalData::SpriteData::UploadChanged(int n) {
    const glm::ivec2 rows = std::exchange(changed[n - 1], {});
    // Also returns for a layer without a sprite, whose textures are null.
    if (rows.x >= rows.y) return;
    const Bitmap& pixels = decCols[n - 1];
    // Rows {40, 56} make a band of 16 rows, copied from pixel 40 * width and placed at row 40.
    Bitmap band(pixels.width, rows.y - rows.x);
    std::copy_n(pixels.pixels.begin() + static_cast<std::ptrdiff_t>(rows.x) * pixels.width, band.pixels.size(),
                band.pixels.begin());
    decTextures[n - 1]->SetRegion(0, rows.x, band);
}

DecalData::DecalData(const std::vector<CarLayer>& layers, Decal& decal, Settings settings, BrushSource brush)
    : textureReslution(settings.textureQuality),
      comSize(settings.comSize),
      numOfUndoLevels(std::max(1, settings.numOfUndoLevels)),
      brushSource(std::move(brush)) {
    instance = this;
    for (const CarLayer& layer : layers) {
        if (!layer.decorated && !layer.isBody) continue;
        // Held by pointer, so that `selectedSprite` and the buffers that stamps write to do not
        // move as the vector grows.
        auto& made = spDatas.emplace_back(std::make_unique<SpriteData>(*this, layer, decal));
        if (layer.isBody && made->havesprite) selectedSprite = made.get();
    }
    if (selectedSprite) selectedSprite->SetLayers();
}

DecalData::~DecalData() {
    Cancel();
    // A newer instance may have taken the place already.
    if (instance == this) instance = nullptr;
}

DecalData::SpriteData* DecalData::Find(const Node& layerNode) {
    const auto found = std::ranges::find_if(spDatas, [&](const auto& layer) { return layer->bodyTransform == &layerNode; });
    return found == spDatas.end() ? nullptr : found->get();
}

glm::ivec2 DecalData::WorldSpaceToTextureSpace(const SpriteData& layer, Vec2 world) const {
    // Layers use a fixed number of pixels per unit; `WorldSpaceToSpriteTexel` uses the sprite's
    // own.
    const Rect texels{0, 0, static_cast<float>(layer.decalSize.x), static_cast<float>(layer.decalSize.y)};
    return DecalPainting::WorldToTexel(layer.bodyTransform->ToWorld(), world, texels, kLayerPixelsPerUnit, comSize,
                                       textureReslution);
}

glm::ivec2 DecalData::WorldSpaceToSpriteTexel(const SpriteData& layer, Vec2 world) const {
    return DecalPainting::WorldToTexel(layer.bodyTransform->ToWorld(), world, layer.sprite->rect,
                                       layer.sprite->pixelsPerUnit, comSize, 1);
}

void DecalData::DrawLine(Vec2 fromWorld, Vec2 toWorld, bool brush) {
    if (!selectedSprite) return;
    const glm::ivec2 from = WorldSpaceToTextureSpace(*selectedSprite, fromWorld);
    const glm::ivec2 to = WorldSpaceToTextureSpace(*selectedSprite, toWorld);
    // Must come before the first stamp, or the snapshot would already contain paint. The line
    // takes no snapshot of its own at the end, unlike `DrawDot`, so a stroke of many lines can be
    // one step of the history.
    RunBeforeDrawing();
    for (const glm::ivec2& texel : DecalPainting::LinePoints(from, to)) StampAt(texel, brush);
}

void DecalData::DrawDot(Vec2 world, bool brush) {
    if (!selectedSprite) return;
    const glm::ivec2 texel = WorldSpaceToTextureSpace(*selectedSprite, world);
    RunBeforeDrawing();
    StampAt(texel, brush);
    FinishStamps();
    CreateHistory();
}

void DecalData::StampAt(glm::ivec2 texel, bool brush) {
    if (!selectedSprite || !selectedSprite->colors || Cancelled()) return;
    std::optional<StampBrush> stamp = brushSource ? brushSource() : std::nullopt;
    if (!stamp || !stamp->points) return;
    const float scale = std::max(stamp->settings.scale, 1.0f);
    // A generous bound on the rows touched. With reach 10 and scale 2 it is 20 + 2 + 1 = 23, so a
    // stamp at row 5 of 100 covers -18 to 29, clamped to {0, 29}.
    const int extent = static_cast<int>(std::ceil(stamp->reach * scale + scale)) + 1;
    const int height = selectedSprite->decalSize.y;
    glm::ivec2& rows = selectedSprite->changed[selectedSprite->selectedLayerNum - 1];
    const glm::ivec2 stamped{std::clamp(texel.y - extent, 0, height), std::clamp(texel.y + extent + 1, 0, height)};
    // An empty range is replaced, not merged: its {0, 0} would stretch the band up to row 0.
    rows = rows.x < rows.y ? glm::ivec2{std::min(rows.x, stamped.x), std::max(rows.y, stamped.y)} : stamped;
    // The worker gets its own copy of the brush and a share of the token. The buffer and `wrote`
    // belong to this object, which is why the queue has to finish before they are destroyed.
    stamping.Run([layer = selectedSprite->colors, texel, stamp = std::move(*stamp), brush, token = cancelToken,
                  &wrote = wrote] {
        if (DecalPainting::Stamp(*layer, texel, *stamp.points, stamp.settings, brush, *token)) wrote = true;
    });
}

void DecalData::FinishStamps() {
    stamping.Drain();
    // `wrote` is atomic because the worker sets it; `createHistory` is touched only here, after
    // the wait, and by the callers. A stroke that changed no texel leaves no history entry.
    if (wrote.exchange(false)) createHistory = true;
}

void DecalData::Present() {
    FinishStamps();
    if (Cancelled()) return;
    for (const auto& layer : spDatas) {
        for (int n = 1; n <= kLayers; ++n) {
            layer->UploadChanged(n);
        }
    }
}

void DecalData::Cancel() {
    // The flag goes up before the wait, so that running stamps stop early instead of being painted
    // to the end. No method here lowers it again.
    cancelToken->store(true);
    stamping.Drain();
}

void DecalData::ClearDecal(bool onlySelectedLayer) {
    FinishStamps();
    if (onlySelectedLayer) {
        if (!selectedSprite) return;
        // The layer as it was must be in the history before it goes, however the editor got here.
        RunBeforeDrawing();
        selectedSprite->ClearData(selectedSprite->selectedLayerNum);
        // Clearing runs no stamp, so the change has to be flagged by hand for `CreateHistory` to
        // record it.
        createHistory = true;
        CreateHistory();
    } else {
        for (const auto& layer : spDatas) {
            if (layer->havesprite) layer->ClearData(-1);
        }
        // The old snapshots go with the paint, so clearing everything cannot be undone. Arming
        // makes the next stroke record the empty layer as the new first entry.
        dActions.clear();
        currentUndoPos = -1;
        ArmBeforeDrawing();
    }
    if (historyChanged) historyChanged();
}

void DecalData::RunBeforeDrawing() {
    if (!beforeDrawingAct) return;
    // `CreateHistory` sets the member to null, which would destroy the function while it is
    // running; the copy keeps it alive.
    const std::function<void()> armed = beforeDrawingAct;  // It disarms itself.
    armed();
}

void DecalData::ArmBeforeDrawing() {
    beforeDrawingAct = [this] { CreateHistory(); };
}

void DecalData::CreateHistory() {
    if (inStartingMode || !selectedSprite || !selectedSprite->colors) return;
    FinishStamps();
    if (!createHistory && !beforeDrawingAct) return;
    // A new entry drops whatever could still be redone.
    dActions.erase(dActions.begin() + (currentUndoPos + 1), dActions.end());
    dActions.push_back(std::make_unique<Frame>(*this, *selectedSprite->colors, *selectedSprite->bodyTransform,
                                               selectedSprite->selectedLayerNum, ++snapshots,
                                               static_cast<bool>(beforeDrawingAct)));
    // With 20 levels and position 19, the new entry makes 21. The oldest is dropped and position
    // 19 again means the newest, so it must not be raised.
    if (std::ssize(dActions) > numOfUndoLevels) {
        dActions.erase(dActions.begin());
    } else {
        ++currentUndoPos;
    }
    createHistory = false;
    // Disarmed only after the frame has read it for `defaultStateFrame`.
    beforeDrawingAct = nullptr;
    if (historyChanged) historyChanged();
}

void DecalData::Undo() {
    FinishStamps();
    // Entry 0 is the state before the first stroke, so the position never goes below it. After one
    // stroke there are two entries and the position is 1; undoing performs entry 0, and redoing
    // performs entry 1.
    if (currentUndoPos > 0) Performed(*dActions[--currentUndoPos]);
    if (historyChanged) historyChanged();
}

void DecalData::Redo() {
    FinishStamps();
    if (CanRedo()) Performed(*dActions[++currentUndoPos]);
    if (historyChanged) historyChanged();
}

// A snapshot of another layer shows no change; the next stroke must then first record the layer it paints.
void DecalData::Performed(DAction& entry) {
    // Putting a snapshot back does not set `createHistory`, so undoing and redoing add no entries
    // themselves.
    entry.Do();
    const auto* frame = dynamic_cast<const Frame*>(&entry);
    if (frame && selectedSprite &&
        (frame->part != selectedSprite->bodyTransform || frame->layerIndex != selectedSprite->selectedLayerNum)) {
        ArmBeforeDrawing();
    }
}

void DecalData::AddAction(std::unique_ptr<DAction> action) {
    if (std::ssize(dActions) < numOfUndoLevels) {
        ++currentUndoPos;
    } else {
        dActions.erase(dActions.begin());
    }
    dActions.push_back(std::move(action));
    if (historyChanged) historyChanged();
}

}  // namespace zv
