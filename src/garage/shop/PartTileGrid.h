// The shop's list of parts. It may be thousands long, so only the rows in view have tiles, and those come from a pool.
#pragma once

#include <deque>

#include "core/model/CustPart.h"
#include "engine/scene/Component.h"

namespace zv {

class ScrollView;
class WebPage;
class WebPageCommonItem;

// Sits on the content of a vertical scroll view.
class PartTileGrid : public Component {
public:
    void Bind(Binder& bind) override;

    void Show(PartList listed, bool searchResults);  // From the top.
    const PartList& Parts() const { return parts; }
    void ShowMarks();

private:
    using Tiles = std::deque<Ref<WebPageCommonItem>>;

    void LateUpdate() override;
    void Cover(int first, int end);
    WebPageCommonItem& TakeTile();

    Ref<WebPage> page;
    Ref<ScrollView> view;
    PrefabPtr tilePrefab;
    Vec2 cell{100};  // Tiles widen to fill a row.
    float gap = 0;   // Between and around them.

    PartList parts;
    bool results = false;
    Tiles webItemsEnabledQueue, webItemsDisabledQueue;
};

}  // namespace zv
