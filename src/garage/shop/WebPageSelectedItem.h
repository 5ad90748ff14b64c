// The card of the selected part: what it does and costs, and the buttons that try, buy, fit and remove it.
#pragma once

#include <array>

#include "core/model/CustPart.h"
#include "engine/scene/Component.h"

namespace zv {

class Image;
class Label;
class WebPage;

class WebPageSelectedItem : public Component {
public:
    // The two "CantPut" are parts of another model.
    enum class Availability { HavePart, HaveButCantPut, DontHaveCantPut, DontHavePart, EquipedPart };

    void Bind(Binder& bind) override;

    void SetPrt(PartPtr part);
    void Set();
    void Enable();
    void Disable();
    void SetSmall() { ChooseLayout(false); }
    void SetBig() { ChooseLayout(true); }

    void Try();
    void Buy();
    void AddToCart() {}  // See `WebPage::AddToCart`.
    void Equip();
    void UnEquip();

private:
    // What both layouts show.
    struct Summary {
        void Bind(Binder& bind);
        void Show(const CustPart& part) const;

        Ref<Node> root;
        Ref<Image> img;
        Ref<Label> productName, price, weight;
    };

    void ChooseLayout(bool large);
    Availability FindAvailability() const;
    void ShowButtons(Availability state);

    PartPtr prt;
    Ref<WebPage> webpage;

    Summary small, big;
    Ref<Label> carName, partType;
    std::array<Ref<Label>, 3> specs;
    Ref<Node> tryBtn, bynowBtn, equipBtn, unEquipBtn, equippedBox, otherCarNote;
};

}  // namespace zv
