// A component that puts something on screen. Pictures are stacked by sorting layer, then order, then place in the tree.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace zv {

class Painter;

class Drawable : public Component {
public:
    void Bind(Binder& bind) override;  // `layer` and `order`.
    Drawable* AsDrawable() final { return this; }

    // The layers are listed from back to front in assets/data/sorting-layers.json. An unknown name throws.
    void SetSortingLayer(std::string_view name);
    const std::string& SortingLayer() const;
    int SortingLayerRank() const { return layerRank; }  // 0 for "default"; negative behind it.
    int sortingOrder = 0;

    // Called while active and enabled, with the painter's transform set to the node's. It may be called several times
    // in a frame or not at all, so it must not change the tree or anything the game reads.
    virtual void Draw(Painter& painter) = 0;

    // An overlay, and every drawable below its node, takes world units as screen pixels. It is drawn over all that the
    // camera sees, is never blurred, and stays out of snapshots.
    virtual bool IsOverlay() const { return false; }

private:
    int layerRank = 0;
};

}  // namespace zv
