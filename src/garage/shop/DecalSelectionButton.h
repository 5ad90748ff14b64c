// One decal in the shop's list: a press puts it on the car, or takes it off again.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace zv {

class Decal;
class Image;
class WebPage;

class DecalSelectionButton : public Component {
public:
    static inline Ref<DecalSelectionButton> selectedButton;  // That of the decal which the car wears, or is about to.

    void Bind(Binder& bind) override;

    void SetUp(WebPage& shop, std::shared_ptr<Decal> shown, bool equipped);
    void SelectChangeColor(bool selected);
    void Equip();
    void Edit();

private:
    void TakeOff();
    void PutOn();
    void SetEquipped(bool equipped);

    Ref<WebPage> page;
    std::shared_ptr<Decal> decal;
    bool equip = false;

    Ref<Image> image, equipImage;
    Ref<Node> editButton;
    Color equipColor, unEquipColor;
};

}  // namespace zv
