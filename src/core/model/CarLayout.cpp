/*
 * Reads each model's baked layout file and keeps the result for the rest of the run. The full
 * layout and the factory look have separate caches, each behind its own mutex, so asking for the
 * look does not load the markers. `ReadAllAhead` fills the full cache from a worker, and a caller
 * that arrives earlier simply reads the model itself.
 */
#include "core/model/CarLayout.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "core/model/Collection.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Json.h"
#include "engine/storage/Files.h"
#include "engine/time/Future.h"

namespace zv {
namespace {

CarLayout::Marker ReadMarker(const std::string& name, const Json& node) {
    CarLayout::Marker marker;
    marker.name = name;
    marker.position = node["position"].AsVec2();
    marker.rotation = node.Get("rotation", 0.f);
    marker.sprite = {node.Get("sprite", "")};
    // Without these fields the marker keeps its defaults, such as a scale of 1 by 1.
    if (const Json* scale = node.Find("scale")) marker.scale = scale->AsVec2();
    if (const Json* color = node.Find("color")) marker.color = color->AsColor();
    return marker;
}

Path LayoutFile(CarModel model) {
    return BakedPath(Path("art/cars") / ToString(model) / "layout.json");
}

CarLayout ReadLayout(CarModel model) {
    const Json file = Json::LoadAsset(LayoutFile(model));
    // The values are matched by position, so this order must follow the order of the data members
    // in `CarLayout`.
    CarLayout layout{file["scale"].AsVec2(), file["paint"].AsColor(), file["rim"].Int(), {}};
    const Json& nodes = file["nodes"];
    for (const std::string& name : nodes.Keys()) layout.markers.push_back(ReadMarker(name, nodes[name]));
    return layout;
}

}  // namespace

// The content may be read on a worker while the game starts. Entries never move, so a reference stays good.
const CarLayout& CarLayout::Of(CarModel model) {
    static std::mutex mutex;
    static std::map<CarModel, CarLayout> layouts;
    const std::scoped_lock lock(mutex);
    auto found = layouts.find(model);
    // The lock is held while reading, so two threads never read the same model twice. If reading
    // throws, nothing is stored and the next call tries again.
    if (found == layouts.end()) found = layouts.emplace(model, ReadLayout(model)).first;
    return found->second;
}

CarLayout::Factory CarLayout::FactoryOf(CarModel model) {
    static std::mutex mutex;
    static std::map<CarModel, Factory> looks;
    const std::scoped_lock lock(mutex);
    auto found = looks.find(model);
    if (found == looks.end()) {
        const Json file = Json::LoadAssetTop(LayoutFile(model));
        found = looks.emplace(model, Factory{file["paint"].AsColor(), file["rim"].Int()}).first;
    }
    return found->second;
}

void CarLayout::ReadAllAhead() {
    static std::once_flag asked;
    std::call_once(asked, [] {
        // The task captures nothing, so it does not depend on the caller's lifetime.
        Workers().Run([] {
            for (const CarModel model : Collection::carTypeInArray) {
                ReadSpriteSheet((Path("cars") / ToString(model)).generic_string());
                Of(model);
            }
        });
    });
}

// The first marker of that name wins. The pointer refers into `markers` and holds only while that
// vector is unchanged.
const CarLayout::Marker* CarLayout::Find(std::string_view name) const {
    const auto found = std::ranges::find(markers, name, &Marker::name);
    return found == markers.end() ? nullptr : &*found;
}

}  // namespace zv
