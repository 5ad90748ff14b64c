/*
 * Holds a decal's layer names, loads their PNG files through `DecalFiles` and puts the resulting
 * textures on materials. A request to bind goes through `WhenLoaded`, which runs it at once or
 * queues it and starts `LoadTexture`. `FinishLoad` then fills the slots and runs the queue. A
 * corrupted decal or a failed load drops the request.
 */
#include "decals/Decal.h"

#include <algorithm>
#include <utility>

#include "decals/DecalFiles.h"
#include "engine/base/Log.h"

namespace zv {
namespace {

constexpr std::string_view kGuidShape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
constexpr std::string_view kHexDigits = "0123456789abcdef";

// Sets the textures "<prefix>1" to "<prefix>5".
void BindLayers(Material& material, std::string_view prefix, const Decal::DecalLayer& set) {
    int number = 0;
    for (const auto& slot : set.layers) {
        // An empty slot gets the transparent texture, so that a material used before does not keep
        // showing the old picture there.
        material.SetTexture(fmt::format("{}{}", prefix, ++number), slot.tex ? slot.tex : Texture::Transparent());
    }
}

}  // namespace

// Wherever the rectangle lies in its texture.
void Decal::MapOnto(Material& material, const Sprite& sprite) {
    // For a 1000 by 500 texture and a 500 by 250 rectangle at (200, 100), the scale is (2, 2) and
    // the offset (-0.4, -0.4). The left edge at u = 0.2 gives 0.2 * 2 - 0.4 = 0, and the right
    // edge at 0.7 gives 1.
    const Vec2 scale = sprite.texture->Size() / sprite.rect.Size();
    const Vec2 offset = -sprite.rect.Min() / sprite.rect.Size();
    material.SetVector("_Offset", {offset, 0, 0});
    material.SetFloat("_ScaleX", scale.x);
    material.SetFloat("_ScaleY", scale.y);
}

void Decal::DecalLayer::LayerSprite::SetTex(TexturePtr texture, std::optional<std::string> name) {
    tex = std::move(texture);
    layer = Sprite::Create(tex);
    if (name) imageName = std::move(*name);
}

Decal::Decal(std::string name, CarModel model, Path imageFolder)
    : decalName(std::move(name)), carType(model), folder(std::move(imageFolder)) {}

bool Decal::IsImageName(std::string_view name) {
    // The lengths must match too, and upper-case hex digits are refused.
    return std::ranges::equal(name, kGuidShape, [](char letter, char shape) {
        return shape == '-' ? letter == '-' : kHexDigits.find(letter) != std::string_view::npos;
    });
}

void Decal::RestoreLayer(CarParts part, const std::array<std::string, kLayerCount>& imageNames) {
    DecalLayer& set = decalLayers.emplace_back();
    set.carPart = part;
    for (int i = 0; i < kLayerCount; ++i) {
        const std::string& name = imageNames[i];
        set.layers[i].imageName = name;
        // Once one name has failed, the rest are kept but no longer checked.
        if (correpted || name == kNoImage) continue;
        std::error_code unreadable;
        // The name is tested first, so a name that is no GUID never becomes a path. With the error
        // code, a file that cannot be queried counts as missing instead of throwing.
        correpted = !IsImageName(name) || !std::filesystem::is_regular_file(FileOf(name), unreadable);
    }
}

const Decal::DecalLayer* Decal::FindLayer(CarParts part) const {
    const auto found = std::ranges::find(decalLayers, part, &DecalLayer::carPart);
    // The pointer goes stale when a set is added to `decalLayers`.
    return found == decalLayers.end() ? nullptr : &*found;
}

void Decal::SetDecalTexture(const SpritePtr& sprite, const MaterialPtr& material, CarParts part) {
    WhenLoaded(part, [sprite, material](const DecalLayer& set) {
        BindLayers(*material, "_DLayer", set);
        MapOnto(*material, *sprite);
        material->SetFloat("_LoadDecal", kShown);
    });
}

void Decal::SetDecalTextureInButton(const MaterialPtr& material) {
    WhenLoaded(CarParts::Body, [material](const DecalLayer& set) { BindLayers(*material, "_DecalLayerTex", set); });
}

void Decal::WhenLoaded(CarParts part, std::function<void(const DecalLayer&)> bind) {
    if (correpted || (loadingTask && loadingTask->Failed())) return;
    auto binding = [this, part, bind = std::move(bind)] {
        if (const DecalLayer* set = FindLayer(part)) bind(*set);
    };
    if (isImagesLoaded) {
        binding();
        return;
    }
    // Queued before the load starts, so that `FinishLoad` finds it.
    waitingBindings.emplace_back(std::move(binding));
    LoadTexture();
}

Future<> Decal::LoadTexture() {
    if (loadingTask && !loadingTask->IsReady()) return *loadingTask;

    std::vector<std::string> names;
    std::vector<Path> files;
    for (const DecalLayer& set : decalLayers) {
        for (const auto& slot : set.layers) {
            if (!IsImageName(slot.imageName)) continue;
            names.push_back(slot.imageName);
            files.push_back(FileOf(slot.imageName));
        }
    }
    // A handle of its own, because `FinishLoad` resets `loadingTask` before the result is
    // resolved.
    const Future<> task = loadingTask.emplace();
    Runtime::Get<DecalFiles>().Read(std::move(files), [self = shared_from_this(), task, names](const auto& read) {
        try {
            self->FinishLoad(names, read.Get());
            task.Resolve();
        } catch (const std::exception& error) {
            Log::Error("Could not load the decal {}: {}", self->decalName, error.what());
            self->waitingBindings.clear();
            task.Reject(std::current_exception());
        }
    });
    return task;
}

void Decal::FinishLoad(const std::vector<std::string>& names, std::vector<Bitmap> pictures) {
    for (DecalLayer& set : decalLayers) {
        for (auto& slot : set.layers) {
            // Matched by name, so a slot added during the read is left alone.
            const auto name = std::ranges::find(names, slot.imageName);
            if (name != names.end()) slot.SetTex(Texture::Create(pictures[name - names.begin()], Filter::Point));
        }
    }
    // The state is final before the bindings run: one that asks for another binding gets it at
    // once, and the emptied queue cannot change under the loop.
    loadingTask.reset();
    isImagesLoaded = true;
    for (const auto& binding : std::exchange(waitingBindings, {})) Guarded("a decal binding", binding);
}

Future<> Decal::Save() const {
    std::vector<DecalFiles::Image> images;
    for (const DecalLayer& set : decalLayers) {
        for (const auto& slot : set.layers) {
            if (slot.tex && IsImageName(slot.imageName))
                images.push_back({FileOf(slot.imageName), slot.tex->GetBitmap()});
        }
    }
    return Runtime::Get<DecalFiles>().Write(std::move(images));
}

Path Decal::FileOf(const std::string& imageName) const {
    return folder / (imageName + ".png");
}

}  // namespace zv
