/*
 * Turns the map file into Map objects and prepares their pieces for being laid along the road.
 * LoadMaps builds one map per name, and the depth groups are shared by all maps, while each map
 * brings its own light, road, pictures and choice of extras. Reading leaves a piece unmeasured:
 * InitializeLayerData must run before its width or its child node is used. FindTrackPositons
 * relies on that too, as it reads the lanes from the road's child node.
 */
#include "race/Map.h"

#include <algorithm>

#include "engine/base/Json.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/storage/Files.h"

namespace zv {
namespace {

constexpr float kOverlap = 0.1f;  // World units by which neighbouring copies overlap, so that no gap can show.

// Ordinary pieces belong to every map; an extra one is kept only if the map lists its strip under
// "extras".
bool HasPiece(const Json& map, const Json& piece) {
    const Json& extras = map["extras"];
    return !piece.Get("extra", false) || std::find(extras.begin(), extras.end(), piece["strip"]) != extras.end();
}

Map::Layer ReadPiece(const std::string& mapName, const Json& map, const Json& piece) {
    Map::Layer layer;
    layer.isRoad = piece.Get("road", false);
    layer.start = piece.Get("start", false);
    layer.end = piece.Get("end", false);
    // A piece marked neither as start nor as end is one that repeats along the road.
    layer.isloop = !layer.start && !layer.end;
    layer.obj = LoadPrefab((layer.isRoad ? map["road"] : piece["template"]).String());
    layer.sprite = FindSprite("maps/" + mapName + "/" + piece["strip"].String());
    if (!layer.sprite) piece["strip"].Fail("the drawing of " + mapName + " has no such strip");
    return layer;
}

MapPtr ReadMap(const std::string& name, const Json& file) {
    const Json& entry = file["maps"][name];
    const Json& groups = file["groups"];
    auto map = std::make_shared<Map>();
    // Each group is stored at its own index, so there may not be more of them than slots. With
    // fewer, the remaining slots stay empty.
    if (groups.Size() > map->layers.size()) groups.Fail("has more depth groups than there are scrollers");
    map->lightIntensity = entry["light"].Float();

    int order = 0;
    for (std::size_t index = 0; index < groups.Size(); ++index) {
        Map::Layers& group = map->layers[index];
        group.lineMoveingSpeed = groups[index]["follows"].Float();
        for (const Json& piece : groups[index]["pieces"]) {
            if (!HasPiece(entry, piece)) continue;
            Map::Layer& layer = group.indLayer.emplace_back(ReadPiece(name, entry, piece));
            layer.sortingLayer = groups[index]["sortingLayer"].String();
            // The count runs on across the groups and skips pieces that were left out, so within a
            // sorting layer a later piece is drawn over an earlier one.
            layer.sortingOrder = order++;
        }
    }
    return map;
}

}  // namespace

void Map::Layer::InitializeLayerData() {
    childTransform = &obj->Inspect().Child(0);
    // A picture 20 units wide at a scale of 1.5 gives a step of 29.9 units, a little less than its
    // drawn width of 30.
    picWidth = sprite->Bounds().width * childTransform->LocalScale().x - kOverlap;
    queue = {};
    ingame.clear();
}

Node& Map::Layer::Instantiate(Node& parent) const {
    Node& copy = obj->Instantiate(&parent);
    const Ref<SpriteRenderer> picture = copy.Child(0).Get<SpriteRenderer>();
    picture->sprite = sprite;
    picture->SetSortingLayer(sortingLayer);
    picture->sortingOrder = sortingOrder;
    return copy;
}

// Stops at the first group that has a road. Markers at the same height count as one lane, so
// heights 1, 1 and -1 give two lanes, in the order of the markers. The list is not emptied first,
// so lanes already there remain.
void Map::FindTrackPositons() {
    for (const Layers& group : layers) {
        const auto road = std::ranges::find_if(group.indLayer, &Layer::isRoad);
        if (road == group.indLayer.end()) continue;
        for (const Node* marker : road->childTransform->Children()) {
            const float height = marker->Position().y;
            if (std::ranges::find(trackPositions, height) == trackPositions.end()) trackPositions.push_back(height);
        }
        return;
    }
}

Dictionary2<MapNames, MapPtr> LoadMaps() {
    const Json file = Json::LoadAsset(AssetPath("data/maps.json"));
    Dictionary2<MapNames, MapPtr> maps;
    // The index is cast straight to a name, so the names must be numbered from 0 without gaps.
    for (int index = 0; index < kMapCount; ++index) {
        const auto name = static_cast<MapNames>(index);
        maps.Add(name, ReadMap(std::string(ToString(name)), file));
    }
    return maps;
}

}  // namespace zv
