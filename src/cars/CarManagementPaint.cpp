// Paint, decals and the ghostly look of an impounded car.
#include "cars/CarManagement.h"
#include "core/state/GameData.h"
#include "decals/Decal.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace zv {
namespace {

constexpr float kDimmestRims = 0.4f;  // A lower value is one that was never set.
constexpr float kImpoundedOpacity = 0.3f;
constexpr float kDecalWipeRate = 1.5f;  // Car lengths a second.

}  // namespace

Material& CarManagement::CarPartsReqrs::Paint() const {
    // Dereferences the renderer unchecked, so test `overlayShadered` before calling.
    return *spriteRenderer->material;
}

void CarManagement::CarPartsReqrs::SetRimLightValue() const {
    Car* shown = carmanager->car.get();
    if (!shown) return;
    // The corrected value is stored in the car itself: 0.3 becomes 1, while 0.4 is kept.
    if (shown->_rimLightValue < kDimmestRims) shown->_rimLightValue = 1;
    Paint().SetFloat("_Light", shown->_rimLightValue);
}

void CarManagement::ChangeColour() {
    EnsureLayers();
    for (const auto& [nodeName, layer] : carParts) {
        if (!layer.overlayShadered) continue;
        // A layer with no part, or with one that can't be painted, is drawn white, which leaves no
        // old tint behind.
        const Color partColour = layer.part && layer.part->paintable ? layer.part->color : Color::white;
        // Replaces the whole colour, alpha included, so the opacity of an impounded car has to be
        // applied after this.
        layer.Paint().SetColor("_Color", nodeName == "BodyLayer" ? car->body->color : partColour);
    }
}

void CarManagement::ChangeAllColour(Color colour) {
    EnsureLayers();
    // Set apart from the loop because `ChangeColour` paints "BodyLayer" from `car->body` and not
    // from the layer's own part.
    car->body->color = colour;
    for (const auto& [nodeName, layer] : carParts) {
        if (layer.part && layer.part->paintable) layer.part->color = colour;
    }
    // So far only the parts' data has changed; this carries it to the materials.
    ChangeColour();
}

void CarManagement::ChangeRimLight(float value) {
    car->_rimLightValue = value;
    // A value below 0.4 does not survive this call: passing 0.2 leaves the car with 1.
    Layer("BackRim").SetRimLightValue();
    Layer("FrontRim").SetRimLightValue();
}

void CarManagement::TintIfImpounded() {
    const float opacity = car->isImpounded ? kImpoundedOpacity : 1;
    for (const auto& [nodeName, layer] : carParts) {
        if (layer.spriteRenderer) layer.spriteRenderer->color.a = opacity;
        // Only the alpha is replaced, so the paint stays. An opacity of 1 also undoes the look on
        // a view that showed an impounded car before.
        if (layer.overlayShadered) layer.Paint().SetColor("_Color", layer.Paint().GetColor("_Color").WithAlpha(opacity));
    }
    if (car->isImpounded) GameData::gameData->SaveData();
}

std::vector<CarManagement::CarPartsReqrs*> CarManagement::DecalLayers() {
    EnsureLayers();
    std::vector<CarPartsReqrs*> layers;
    for (auto& [nodeName, layer] : carParts) {
        // A layer without a sprite has nothing to lay a decal on, and the shadow must not carry
        // one. The pointers lead into `carParts` and hold only while its entries do.
        if (layer.overlayShadered && layer.spriteRenderer->sprite && nodeName != "ShadowLayer") layers.push_back(&layer);
    }
    return layers;
}

void CarManagement::BindDecal() {
    // A view that moves on to another car must not hand it the decal of the last.
    if (std::exchange(decalOwner, car).lock() != car) {
        // Reached only when the owner has changed. The owner is held weakly, so a car that is gone
        // counts as a different one and its textures are cleared too.
        for (const auto& [nodeName, layer] : carParts) {
            for (int number = 1; layer.overlayShadered && number <= Decal::kLayerCount; ++number) {
                layer.Paint().SetTexture("_DLayer" + std::to_string(number), nullptr);
            }
        }
    }
    if (!car->decal) return;
    for (const CarPartsReqrs* layer : DecalLayers()) {
        car->decal->SetDecalTexture(layer->spriteRenderer->sprite, layer->spriteRenderer->material, layer->carPart);
    }
}

void CarManagement::AnimateInDecal(bool fadeIn) {
    // Without a decal no fade starts, and a waiting `afterAnimatorOutAction` stays waiting.
    if (car->decal) RestartTask(decalFade, FadeDecal(fadeIn));
}

Task CarManagement::FadeDecal(bool fadeIn) {
    // The layers are gathered anew at each step, so a sprite fitted or removed during the fade is
    // taken into account.
    const auto reveal = [this](float amount) {
        for (const CarPartsReqrs* layer : DecalLayers()) layer->Paint().SetFloat("_LoadDecal", amount);
    };
    const float rate = fadeIn ? kDecalWipeRate : -kDecalWipeRate;
    // At 1.5 a second, a sweep from 0 to 1 takes about 0.67 seconds.
    for (float amount = fadeIn ? Decal::kHidden : Decal::kShown; fadeIn ? amount < 1 : amount > 0;) {
        reveal(amount);
        co_await NextFrame();
        amount += rate * Time::Delta();
    }
    // The loop ends without drawing its last amount, which may have overshot, so the exact end
    // value is set here.
    reveal(fadeIn ? Decal::kShown : Decal::kHidden);
    if (fadeIn) co_return;

    // Both fields are emptied before the call, so a follow-up can store a new pair for a later
    // fade without having it erased.
    const auto followUp = std::exchange(afterAnimatorOutAction, nullptr);
    const DecalPtr next = std::exchange(nextActioinDecal, nullptr);
    if (followUp) followUp(next);
}

}  // namespace zv
