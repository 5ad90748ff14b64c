/*
 * Picks the stamp for each magazine whenever the rack is enabled, by looking its blueprint car up
 * in CarBuilder.
 */
#include "garage/magazine/MagazineInventoryManager.h"

#include "core/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "garage/CarBuilder.h"
#include "garage/dealership/Trade.h"

namespace zv {
namespace {

constexpr std::size_t kNotBuilt = 1, kBuilt = 2;

}  // namespace

void MagazineInventoryManager::Bind(Binder& bind) {
    bind.Field("magazinesImages", magazinesImages);
    bind.Field("stampSprites", stampSprites);
}

void MagazineInventoryManager::OnEnable() {
    // Without game data, or with fewer than three sprites, the images stay as they are.
    if (!GameData::gameData || stampSprites.size() <= kBuilt) return;
    for (std::size_t magazine = 0; magazine < magazinesImages.size() && magazine < Trade::kBlueprints.size(); ++magazine) {
        // A car that has no entry counts as not built.
        const CarBlueprintEntry* entry = CarBuilder::FindEntry(Trade::kBlueprints[magazine].built);
        magazinesImages[magazine]->SetSprite(stampSprites[entry && entry->carBuilded ? kBuilt : kNotBuilt]);
    }
}

}  // namespace zv
