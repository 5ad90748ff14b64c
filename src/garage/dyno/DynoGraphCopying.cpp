/*
 * Cuts a sprite's area out of its texture, has ReadCurves find the coloured lines in it, and
 * stores the resulting keys as a car's power and torque curves. SetGraph replaces the curves
 * outright, so RefactorGraph, which marks them smooth, has to come after it.
 */
#include "garage/dyno/DynoGraphCopying.h"

#include <stdexcept>

#include "core/state/GameData.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/scene/Binder.h"
#include "garage/dyno/DynoGraph.h"

namespace zv {

void DynoGraphCopying::Bind(Binder& bind) {
    bind.Field("model", model);
    bind.Field("graphSprite", graphSprite);
    bind.Optional("res", res);
    bind.Action("SetGraph", this, &DynoGraphCopying::SetGraph);
    bind.Action("RefactorGraph", this, &DynoGraphCopying::RefactorGraph);
}

// Hands out the stock car itself, not a copy, so edits reach whatever else uses it. A model name
// that matches no enum value throws.
Car& DynoGraphCopying::Target() {
    if (car) return *car;
    for (int value = 0; value < kCarModelCount; ++value) {
        const auto type = static_cast<CarModel>(value);
        if (ToString(type) == model) return *GameData::gameData->stockCarCondition.Get(type);
    }
    throw std::invalid_argument("DynoGraphCopying: no car model named " + model);
}

void DynoGraphCopying::SetGraph() {
    const Bitmap whole = graphSprite->texture->GetBitmap();
    const Rect area = graphSprite->rect;
    spriteWidth = TruncToInt(area.width);
    spriteHeight = TruncToInt(area.height);
    Bitmap picture(spriteWidth, spriteHeight);
    // A sprite may cover part of a larger texture: with its area at (64, 32), pixel (5, 3) comes
    // from (69, 35).
    for (int y = 0; y < spriteHeight; ++y) {
        for (int x = 0; x < spriteWidth; ++x) picture.At(x, y) = whole.At(TruncToInt(area.x) + x, TruncToInt(area.y) + y);
    }
    const DynoGraph::PictureCurves read = DynoGraph::ReadCurves(picture, res);
    Car& target = Target();
    target.hpCurve = {};
    target.torqueCurve = {};
    for (const auto& [t, value] : read.power) target.hpCurve.AddKey(t, value);
    for (const auto& [t, value] : read.torque) target.torqueCurve.AddKey(t, value);
}

void DynoGraphCopying::RefactorGraph() {
    Car& target = Target();
    target.hpCurve.smooth = target.torqueCurve.smooth = true;
}

}  // namespace zv
