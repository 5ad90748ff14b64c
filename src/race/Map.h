// A race map: its scenery in depth groups, its lanes and its light. assets/data/maps.json describes them all.
#pragma once

#include <deque>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "core/Dictionary2.h"
#include "core/model/MapNames.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace zv {

struct Map {
    static constexpr int kDepthGroups = 7;

    // One piece of scenery. Maps share their templates; each copy is dressed with the piece's own picture.
    struct Layer {
        void InitializeLayerData();  // Measures the piece and forgets its copies.
        Node& Instantiate(Node& parent) const;

        bool isRoad = false;  // The children of its `childTransform` mark the lanes.
        bool isloop = false, end = false, start = false;
        PrefabPtr obj;
        SpritePtr sprite;
        std::string sortingLayer;
        int sortingOrder = 0;

        Ref<Node> childTransform;      // The template's first child, which shows the picture.
        float picWidth = 0;            // World units from one copy to the next.
        std::queue<Ref<Node>> queue;   // Spare copies.
        std::deque<Ref<Node>> ingame;  // Live copies, from left to right.
    };

    // One depth group.
    struct Layers {
        float lineMoveingSpeed = 0;  // The share of the camera's movement that it follows: 0 the road, 1 the sky.
        std::vector<Layer> indLayer;
    };

    // Adds the lanes of the first road piece, which must have been initialised, to `trackPositions`.
    void FindTrackPositons();

    float lightIntensity = 1;  // How brightly the cars are lit.
    std::vector<Layers> layers = std::vector<Layers>(kDepthGroups);
    std::vector<float> trackPositions;  // Lane heights, from the far lane to the near one.
};

using MapPtr = std::shared_ptr<Map>;

// Reads every map. No picture is decoded until it is drawn.
Dictionary2<MapNames, MapPtr> LoadMaps();

}  // namespace zv
