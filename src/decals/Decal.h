// A car's paint job: five painted image layers for each decorated part, each kept in a PNG file of its own.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/CarEnums.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Material.h"
#include "engine/storage/Files.h"
#include "engine/time/Future.h"

namespace zv {

class Decal;
using DecalPtr = std::shared_ptr<Decal>;

// Always held by a `DecalPtr`.
class Decal : public std::enable_shared_from_this<Decal> {
public:
    static constexpr int kLayerCount = 5;
    static constexpr std::string_view kNoImage = "none";  // The name of a slot that has no file.
    // The ends of the shader's "_LoadDecal".
    static constexpr float kHidden = -0.1f, kShown = 1.1f;

    struct DecalLayer {
        struct LayerSprite {
            // Keeps the present name when none is given.
            void SetTex(TexturePtr texture, std::optional<std::string> name = std::nullopt);

            SpritePtr layer;  // Over all of `tex`.
            TexturePtr tex;   // None until loaded.
            float scale = 0;  // Neither of these two is applied.
            Vec2 offset{0, 0};
            std::string imageName{kNoImage};
        };

        CarParts carPart = CarParts::Body;
        std::array<LayerSprite, kLayerCount> layers;
    };

    // `imageFolder` is the data folder followed by `GameData::gameDecalPath`.
    Decal(std::string name, CarModel model, Path imageFolder);

    // Only a GUID may name a file: names come from saves, which anyone can edit.
    static bool IsImageName(std::string_view name);

    // Restoring: add each saved layer set. A bad name or a missing file marks the decal `correpted`.
    void RestoreLayer(CarParts part, const std::array<std::string, kLayerCount>& imageNames);
    const DecalLayer* FindLayer(CarParts part) const;

    // Binding. Both return at once and bind when the images are loaded; a corrupted decal binds nothing.
    void SetDecalTexture(const SpritePtr& sprite, const MaterialPtr& material, CarParts part);
    void SetDecalTextureInButton(const MaterialPtr& material);

    // Sets "_Offset", "_ScaleX" and "_ScaleY" so that the layers run from 0 to 1 across the sprite's rectangle.
    static void MapOnto(Material& material, const Sprite& sprite);

    // Files. A failure is logged and fails the result.
    Future<> LoadTexture();
    Future<> Save() const;

    const std::string decalName;
    const CarModel carType;
    std::vector<DecalLayer> decalLayers;  // At most one per kind of part.
    int price = 0;                        // Decals are not sold.
    bool isImagesLoaded = false;
    bool correpted = false;               // Never shown or listed, but kept in the save.
    std::optional<Future<>> loadingTask;  // The load under way, or the one that failed.

    Path FileOf(const std::string& imageName) const;

private:
    void WhenLoaded(CarParts part, std::function<void(const DecalLayer&)> bind);
    void FinishLoad(const std::vector<std::string>& names, std::vector<Bitmap> pictures);

    Path folder;
    std::vector<std::function<void()>> waitingBindings;
};

}  // namespace zv
