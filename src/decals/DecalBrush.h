// The brushes of the decal editor, their list, and the preview that shows where and how large the next stamp lands.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "decals/DecalData.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace zv {

class Image;
class SpriteRenderer;

class DecalBrush : public Component {
public:
    static constexpr std::string_view kEraserName = "eracer";

    struct Brush {
        SpritePtr sprite;
        TexturePtr texture;
        Rect rect;
        Vec2 pivot{0};  // Pixels from the rectangle's corner.
        std::shared_ptr<const std::vector<DecalBrushPoint>> points;
        float reach = 0;  // Texels from the pivot to the farthest point.
    };

    static inline Ref<DecalBrush> instance;

    void Bind(Binder& bind) override;

    void OnButtonSelect(const std::string& brushName);
    void UpdatePointer();
    void CreatePointer();
    Vec3 CalculatePointerSize(float brushScale) const;
    // The brush as a stamp starting now takes it, with the colour panel's colour; nothing without a brush.
    std::optional<DecalData::StampBrush> StampBrush() const;
    void SetPointerVisible(bool visible);

    const Brush* selectedBrush = nullptr;
    std::map<std::string, Brush, std::less<>> brushes;
    float rotation = 0, scale = 1;
    bool flipx = false, flipy = false;

private:
    void Awake() override { instance = this; }
    void Start() override;
    void LateUpdate() override;
    void AddBrush(const SpritePtr& sprite);
    void Resize(float brushScale);
    void Turn(float degrees);

    PrefabPtr buttonTemplate;
    Ref<Node> contentTransform;
    std::vector<SpritePtr> brushSprites, veltraneBrushSprites;
    Ref<Node> pointerTransform, pointerPlus;
    Ref<SpriteRenderer> pointerRenderer;
    bool pointerCreated = false;
};

// One button of the brush list.
class DecalListBtn : public Component {
public:
    static inline Ref<DecalListBtn> selectedButton;

    void Bind(Binder& bind) override;
    void SetBtn(std::function<void(const std::string&)> press, const SpritePtr& sprite, std::string name);
    void Callback();
    void Select();
    void Deselect();

    std::string spriteName;

private:
    Ref<Image> buttonImage, selectionColImage;
    std::function<void(const std::string&)> clickCallback;
    Color selectedColor = Color::white, deSelectedColor = Color::clear;
};

}  // namespace zv
