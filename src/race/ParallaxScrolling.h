// Builds one depth group of the race map and keeps its repeating pieces around the camera.
#pragma once

#include <vector>

#include "race/Map.h"

namespace zv {

// It measures the main camera when it is enabled, so it must come after the camera in the scene.
class ParallaxScrolling : public Component {
public:
    void Bind(Binder& bind) override;

    void SetMapLayers();  // Runs on `GameData::UpdateAllLayers`.
    void UpdatePosition(float cameraStep);

    // Set these two before raising the refresh.
    static inline MapPtr map;
    static inline float miles = 0;

    static inline float cameraWidth = 0;          // Three screen widths, in world units: the band that is kept filled.
    static inline Event<float> FinishLinePlaced;  // With the line's world x, during the refresh.

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Node& Place(const Map::Layer& piece, float worldX);
    void PlaceFinish(const Map::Layer& piece);
    void Recycle(Map::Layer& piece, float cameraX);
    Ref<Node> Reuse(Map::Layer& piece, float localX);

    int layer = 0;  // Which of the map's depth groups.
    float speed = 0;

    using Pieces = std::vector<std::shared_ptr<Map::Layer>>;
    Pieces layers, endLayers, startLayers;
};

}  // namespace zv
