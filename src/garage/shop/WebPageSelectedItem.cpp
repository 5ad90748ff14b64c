/*
 * Fills the card of one part and passes taps on its buttons to the shop page. SetPrt stores the
 * part, and Set redraws both layouts, the spec lines and the buttons, whose visibility follows
 * from a single Availability. The taps run on `webpage`, which acts on its own selected part and
 * not on `prt`, so the page has to hand each new selection to SetPrt. After a purchase, fitting or
 * removal that succeeds, Set runs again, because the availability has changed.
 */
#include "garage/shop/WebPageSelectedItem.h"

#include "core/state/GameData.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/shop/PartDisplay.h"
#include "garage/shop/WebPage.h"
#include "missions/MissionEvents.h"

namespace zv {

void WebPageSelectedItem::Summary::Bind(Binder& bind) {
    bind.Field("root", root);
    bind.Field("img", img);
    bind.Field("productName", productName);
    bind.Field("price", price);
    bind.Field("weight", weight);
}

void WebPageSelectedItem::Summary::Show(const CustPart& part) const {
    img->SetSprite(PartDisplay::PictureOf(part));
    productName->SetText(PartDisplay::ProductName(part));
    price->SetText(std::to_string(part.Price()));
    weight->SetText(Locale::Format("shop.spec.weight", PartDisplay::WeightText(part.weight)));
}

void WebPageSelectedItem::Bind(Binder& bind) {
    bind.Field("webpage", webpage);
    bind.Field("small", small);
    bind.Field("big", big);
    bind.Field("carName", carName);
    bind.Field("partType", partType);
    bind.Field("specs", specs);
    bind.Field("tryBtn", tryBtn);
    bind.Field("bynowBtn", bynowBtn);
    bind.Field("equipBtn", equipBtn);
    bind.Field("unEquipBtn", unEquipBtn);
    bind.Field("equippedBox", equippedBox);
    bind.Field("otherCarNote", otherCarNote);
    bind.Action("SetSmall", this, &WebPageSelectedItem::SetSmall);
    bind.Action("SetBig", this, &WebPageSelectedItem::SetBig);
    bind.Action("Try", this, &WebPageSelectedItem::Try);
    bind.Action("Buy", this, &WebPageSelectedItem::Buy);
    bind.Action("AddToCart", this, &WebPageSelectedItem::AddToCart);
    bind.Action("Equip", this, &WebPageSelectedItem::Equip);
    bind.Action("UnEquip", this, &WebPageSelectedItem::UnEquip);
}

void WebPageSelectedItem::SetPrt(PartPtr part) {
    prt = std::move(part);
    Set();
}

// Needs a part: the page disables the card instead of passing an empty selection. Both layouts are
// filled each time, so ChooseLayout has only to swap which one is visible.
void WebPageSelectedItem::Set() {
    small.Show(*prt);
    big.Show(*prt);
    carName->SetText(prt->CarName);
    partType->SetText(PartDisplay::Translated(prt->parttype));
    const std::vector<std::string> lines = PartDisplay::SpecLines(*prt);
    for (std::size_t i = 0; i < specs.size(); ++i) {
        // Two lines leave the third label hidden; a fourth line would have no label and is not
        // shown.
        specs[i]->GetNode().SetActive(i < lines.size());
        if (i < lines.size()) specs[i]->SetText(lines[i]);
    }
    ShowButtons(FindAvailability());
}

void WebPageSelectedItem::Enable() {
    GetNode().SetActive(true);
}

void WebPageSelectedItem::Disable() {
    GetNode().SetActive(false);
}

void WebPageSelectedItem::ChooseLayout(bool large) {
    big.root->SetActive(large);
    small.root->SetActive(!large);
}

WebPageSelectedItem::Availability WebPageSelectedItem::FindAvailability() const {
    using enum Availability;
    const GameData& game = *GameData::gameData;
    const CarModel cartype = game.collection.FindCarType(prt);
    const bool owned = game.purchased.DoHave(cartype, prt);
    // The model is compared first: a part of another model can be owned or bought, but never
    // reaches the states that offer trying or fitting.
    if (cartype != webpage->ShownCar().type) return owned ? HaveButCantPut : DontHaveCantPut;
    if (!owned) return DontHavePart;
    return webpage->ShownCar().DoHavePart(*prt) ? EquipedPart : HavePart;
}

void WebPageSelectedItem::ShowButtons(Availability state) {
    using enum Availability;
    tryBtn->SetActive(state == HavePart || state == DontHavePart);
    bynowBtn->SetActive(state == DontHavePart || state == DontHaveCantPut);
    equipBtn->SetActive(state == HavePart);
    // A must part that is fitted shows the equipped box but no button to remove it.
    unEquipBtn->SetActive(state == EquipedPart && !GameData::gameData->collection.IsMustPart(prt->part));
    equippedBox->SetActive(state == EquipedPart);
    otherCarNote->SetActive(state == HaveButCantPut || state == DontHaveCantPut);
}

void WebPageSelectedItem::Try() {
    // No redraw here, since availability depends on purchases and the shown car, not on the car
    // being tried.
    webpage->Try();
}

void WebPageSelectedItem::Buy() {
    // A refused purchase changes nothing, so the card stays as it is.
    if (webpage->Buy()) Set();
}

void WebPageSelectedItem::Equip() {
    if (!webpage->Equip()) return;
    Set();
    // A performance part raises both events and counts for upgrade and customizing missions; other
    // parts raise only the second.
    if (Car::IsPerformance(prt->part)) MissionEvents::OnVehicleUpgrade();
    MissionEvents::OnVehicleCustomized();
}

void WebPageSelectedItem::UnEquip() {
    if (webpage->UnEquip()) Set();
}

}  // namespace zv
