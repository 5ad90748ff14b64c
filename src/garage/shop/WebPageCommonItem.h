// One tile of the shop's list of parts.
#pragma once

#include "core/model/CustPart.h"
#include "engine/scene/Component.h"

namespace zv {

class Image;
class Label;
class WebPage;

class WebPageCommonItem : public Component {
public:
    void Bind(Binder& bind) override;

    const PartPtr& Prt() const { return prt; }
    // Among search results, which mix the models, a tile names its car.
    void SetPrt(PartPtr part, bool searchResult);
    void ShowMarks();  // Owned, fitted, selected and within the player's means.

    void Enable();
    void Disable();
    void BroughtedItem(bool owned);
    void EquipedItem(bool fitted);
    void SelectSelf();

    Ref<WebPage> page;
    int place = 0;  // In the list.

private:
    bool IsStray() const;

    PartPtr prt;
    CarModel model = CarModel::AMG_GT;
    bool amongResults = false;

    Ref<Image> img;
    Ref<Label> nameText, carText, priceText, stageNumber;  // The last two have their badges as parents.
    Ref<Node> broughtItem, equipedItem, selectedMark;
    Color priceColor, tooDearColor;
};

}  // namespace zv
