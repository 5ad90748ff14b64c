/*
 * Builds the list of brushes from sprites, keeps the selected one and shows it as a
 * half-transparent preview under the pointer. `Start` turns each usable sprite into a `Brush` with
 * its stamp points and a `DecalListBtn`. Pressing that button comes back through `OnButtonSelect`,
 * which redraws the preview. `StampBrush` hands the selection, together with the current settings
 * and colour, to the code that paints.
 */
#include "decals/DecalBrush.h"

#include "decals/DecalSystem.h"
#include "decals/DecalTools.h"
#include "decals/HSVColorPicker.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"

namespace zv {
namespace {

constexpr int kPreviewOrder = 50;
constexpr float kSmallestPreview = 0.1f;  // Below it the marker shows where the brush is.

}  // namespace

void DecalBrush::Bind(Binder& bind) {
    bind.Field("buttonTemplate", buttonTemplate);
    bind.Field("contentTransform", contentTransform);
    bind.Field("brushSprites", brushSprites);
    bind.Optional("veltraneBrushSprites", veltraneBrushSprites);
    bind.Field("pointerTransform", pointerTransform);
    bind.Field("pointerRenderer", pointerRenderer);
    bind.Field("pointerPlus", pointerPlus);
    bind.Optional("rotation", rotation);
    bind.Optional("scale", scale);
    bind.Action<std::string>("OnButtonSelect", [this](const std::string& name) { OnButtonSelect(name); });
}

void DecalBrush::Start() {
    brushes.clear();
    // It points into the map that was just cleared.
    selectedBrush = nullptr;
    // The order matters: a name in the first set wins over the same name in the second, and the
    // first usable sprite becomes the selected brush.
    for (const auto* set : {&brushSprites, &veltraneBrushSprites}) {
        for (const SpritePtr& sprite : *set) AddBrush(sprite);
    }
    if (HSVColorPicker::instance) {
        HSVColorPicker::instance->scaleFactor.Add(this, &DecalBrush::Resize);
        HSVColorPicker::instance->rotateFactor.Add(this, &DecalBrush::Turn);
    }
}

void DecalBrush::AddBrush(const SpritePtr& sprite) {
    if (!sprite) return;
    if (brushes.contains(sprite->name)) {
        Log::Warn("The brush {} is listed twice; the first one stays", sprite->name);
        return;
    }
    Brush brush{sprite, sprite->texture, {0, 0, sprite->size.x, sprite->size.y}, sprite->pivot * sprite->size, {}};
    // An eraser has a fixed set of points; its sprite's pixels are not read.
    const bool eraser = sprite->name.ends_with(kEraserName);
    brush.points = std::make_shared<const std::vector<DecalBrushPoint>>(
        eraser ? DecalPainting::EraserPoints()
               : DecalPainting::BrushPoints(ReadSpritePixels(*sprite), brush.pivot));
    // The farthest point bounds how many rows a stamp can touch, whatever its rotation.
    for (const DecalBrushPoint& point : *brush.points) brush.reach = std::max(brush.reach, glm::length(Vec2(point.position)));
    // Map nodes do not move, so `selectedBrush` stays valid while more brushes are added.
    brushes.emplace(sprite->name, std::move(brush));

    Node& button = buttonTemplate->Instantiate(contentTransform.Get());
    // The brush is already in the map, so the first button is "Brush0".
    button.name = "Brush" + std::to_string(brushes.size() - 1);
    Ref<DecalListBtn> listButton = button.Get<DecalListBtn>();
    listButton->SetBtn([this](const std::string& name) { OnButtonSelect(name); }, sprite, sprite->name);
    // The first brush is selected as if its button had been pressed, which needs `SetBtn` to have
    // run. `UpdatePointer` does nothing during that press, as the preview is not set up yet, so it
    // is called again after `CreatePointer`.
    if (!selectedBrush) {
        listButton->Callback();
        CreatePointer();
        UpdatePointer();
    }
}

void DecalBrush::OnButtonSelect(const std::string& brushName) {
    const auto found = brushes.find(brushName);
    if (found == brushes.end()) return;
    selectedBrush = &found->second;
    UpdatePointer();
}

void DecalBrush::CreatePointer() {
    pointerRenderer->sortingOrder = kPreviewOrder;
    pointerRenderer->color = Color::white.WithAlpha(0.5f);
    pointerCreated = true;
    if (DecalTools::instance) DecalTools::instance->objectsForDisable.push_back(pointerTransform);
}

void DecalBrush::UpdatePointer() {
    if (!pointerCreated || !selectedBrush) return;
    pointerRenderer->sprite = selectedBrush->sprite;
    Resize(scale);
    Turn(rotation);
}

// Changes only the preview; `scale`, which `StampBrush` reads, stays as it is. At 0.1 and above
// the brush picture shows, below it the plus marker.
void DecalBrush::Resize(float brushScale) {
    pointerRenderer->GetNode().SetLocalScale(CalculatePointerSize(brushScale));
    pointerRenderer->GetNode().SetActive(brushScale >= kSmallestPreview);
    pointerPlus->SetActive(brushScale < kSmallestPreview);
}

void DecalBrush::Turn(float degrees) {
    pointerTransform->SetLocalRotation(degrees);
}

// A brush texel covers `scale` layer texels, and a layer texel a body pixel divided by the texture quality.
Vec3 DecalBrush::CalculatePointerSize(float brushScale) const {
    const DecalSystem* editor = DecalSystem::instance.Get();
    const DecalData* data = editor ? editor->decalData.get() : nullptr;
    const float quality = data ? data->textureReslution : 1;
    const float reference = editor ? editor->comSize : DecalPainting::kReferenceSize;
    // The absolute value keeps a mirrored body from turning the preview over; flipping is left to
    // `flipx` and `flipy`.
    const float height = data && data->selectedSprite ? std::abs(data->selectedSprite->bodyTransform->ToWorld().y.y) : 1;
    // With a body height of 0.5, a brush scale of 2, an editor size twice the reference and
    // quality 1, this is 0.5 * (2 / 2) / 1 = 0.5. Quality 2 halves it, since each layer texel is
    // then half as large.
    const float size = height * (brushScale / (reference / DecalPainting::kReferenceSize)) / quality;
    return {flipx ? -size : size, flipy ? -size : size, size};
}

std::optional<DecalData::StampBrush> DecalBrush::StampBrush() const {
    if (!selectedBrush) return std::nullopt;
    const Color color = HSVColorPicker::instance ? HSVColorPicker::instance->color : Color::white;
    // The settings are copied and the points shared, so a stamp that waits its turn is not changed
    // by a later choice of brush or colour.
    return DecalData::StampBrush{selectedBrush->points, {rotation, scale, flipx, flipy, color}, selectedBrush->reach};
}

void DecalBrush::SetPointerVisible(bool visible) {
    pointerTransform->SetActive(visible);
}

void DecalBrush::LateUpdate() {
    const DecalSystem* editor = DecalSystem::instance.Get();
    const Ref<Camera> camera = Camera::Main();
    if (!editor || !camera) return;
    const Vec2 world = camera->ScreenToWorld(editor->pointer);
    // One unit along z from the camera, wherever the camera is moved.
    pointerTransform->SetPosition({world, camera->GetNode().Position().z + 1});
}

void DecalListBtn::Bind(Binder& bind) {
    bind.Optional("buttonImage", buttonImage);
    bind.Field("selectionColImage", selectionColImage);
    bind.Optional("selectedColor", selectedColor);
    bind.Optional("deSelectedColor", deSelectedColor);
    bind.Action("Callback", this, &DecalListBtn::Callback);
}

void DecalListBtn::SetBtn(std::function<void(const std::string&)> press, const SpritePtr& sprite, std::string name) {
    clickCallback = std::move(press);
    if (buttonImage) buttonImage->SetSprite(sprite);
    spriteName = std::move(name);
    selectionColImage->SetColor(deSelectedColor);
}

void DecalListBtn::Callback() {
    // The owner hears of the press before the highlight moves.
    if (clickCallback) clickCallback(spriteName);
    Select();
}

void DecalListBtn::Select() {
    // `selectedButton` is shared by all lists, so at most one button is highlighted. Pressing the
    // selected button again does not deselect it.
    if (selectedButton && selectedButton.Get() != this) selectedButton->Deselect();
    // A button without a picture still becomes the selected one, but it changes no colour and
    // leaves the stamp selector open.
    if (buttonImage) {
        selectionColImage->SetColor(selectedColor);
        if (DecalTools::instance) DecalTools::instance->CloseStampSelecter();
    }
    selectedButton = this;
}

void DecalListBtn::Deselect() {
    if (buttonImage) selectionColImage->SetColor(deSelectedColor);
}

}  // namespace zv
