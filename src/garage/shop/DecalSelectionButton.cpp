/*
 * Switches one decal on or off, keeping the button's look, the page's choice and the car view's
 * animation together. The static selectedButton is shared by all the buttons, so putting one decal
 * on can first take the other off. In that case the new decal is left with the car view as a
 * waiting action instead of being worn at once.
 */
#include "garage/shop/DecalSelectionButton.h"

#include "cars/CarManagement.h"
#include "decals/Decal.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "garage/shop/WebPage.h"

namespace zv {

void DecalSelectionButton::Bind(Binder& bind) {
    bind.Field("image", image);
    bind.Field("equipImage", equipImage);
    bind.Field("editButton", editButton);
    bind.Field("equipColor", equipColor);
    bind.Field("unEquipColor", unEquipColor);
    bind.Action("Equip", this, &DecalSelectionButton::Equip);
    bind.Action("Edit", this, &DecalSelectionButton::Edit);
}

void DecalSelectionButton::SetUp(WebPage& shop, DecalPtr shown, bool equipped) {
    page = &shop;
    decal = std::move(shown);
    image->SetSprite(Sprite::Create(Texture::Transparent()));  // The material does the drawing, over a whole texture.
    decal->SetDecalTextureInButton(image->material);
    SetEquipped(equipped);
}

void DecalSelectionButton::SelectChangeColor(bool selected) {
    equipImage->SetColor(selected ? equipColor : unEquipColor);
}

void DecalSelectionButton::Equip() {
    if (equip) {
        TakeOff();
    } else {
        PutOn();
    }
}

void DecalSelectionButton::Edit() {
    page->EditDecal();
}

void DecalSelectionButton::TakeOff() {
    CarManagement& view = page->CarView();
    view.afterAnimatorOutAction = nullptr;  // This decal may still be waiting for the last one to fade.
    view.AnimateInDecal(false);
    page->DecalRemove();
    selectedButton = {};
    SetEquipped(false);
}

void DecalSelectionButton::PutOn() {
    const auto wear = [shop = page](DecalPtr next) {
        shop->DecalSelect(std::move(next));
        shop->CarView().AnimateInDecal(true);
    };
    if (selectedButton) {
        selectedButton->TakeOff();
        // These must be set after TakeOff, which clears any waiting action.
        page->CarView().nextActioinDecal = decal;
        page->CarView().afterAnimatorOutAction = wear;
    } else {
        wear(decal);
    }
    SetEquipped(true);
}

void DecalSelectionButton::SetEquipped(bool equipped) {
    equip = equipped;
    // Passing false leaves selectedButton alone, so setting up an unworn button does not forget
    // the worn one; TakeOff empties it itself.
    if (equip) selectedButton = this;
    editButton->SetActive(equip);
    SelectChangeColor(equip);
}

}  // namespace zv
