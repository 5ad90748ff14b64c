// Where the car view places the layers of one model; baked with the model's art.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/CarEnums.h"
#include "core/model/Picture.h"
#include "engine/base/Math.h"

namespace zv {

struct CarLayout {
    // The local pose of the view's node of the same name, or an anchor for an effect.
    struct Marker {
        std::string name;
        Vec2 position{0, 0};
        Vec2 scale{1, 1};
        float rotation = 0;  // Degrees.
        Picture sprite;      // Shadows only, as is the colour.
        Color color;
    };

    // Read once and kept. Throws `AssetError` when the model has no art.
    static const CarLayout& Of(CarModel model);
    // The factory look alone, which the content needs of every model, without the markers.
    struct Factory {
        Color paint;
        int rim = 0;
    };
    static Factory FactoryOf(CarModel model);
    // Reads the layout and the sprite sheet of every model on the shared workers, once: a race's first frame makes some
    // twenty cars, and reading theirs then took it 15 ms.
    static void ReadAllAhead();

    const Marker* Find(std::string_view name) const;

    Vec2 scale{1, 1};  // Of the whole view; mirrored, since the art faces left.
    Color paint;       // The factory colour, which suits the model's livery.
    int rim = 0;       // The picture of the factory rim.
    std::vector<Marker> markers;
};

}  // namespace zv
