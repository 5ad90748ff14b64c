/*
 * Shows one part on a reusable tile of the shop's list. `SetPrt` fills in what stays the same for
 * a part, then calls `ShowMarks` for what depends on purchases, coins, the shown car and the
 * page's selection; `ShowMarks` can be run again by itself when those change. `page` must be set
 * before either is called. A click hands the part to the page through `SelectSelf`.
 */
#include "garage/shop/WebPageCommonItem.h"

#include "core/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "garage/shop/PartDisplay.h"
#include "garage/shop/WebPage.h"

namespace zv {

void WebPageCommonItem::Bind(Binder& bind) {
    bind.Field("img", img);
    bind.Field("nameText", nameText);
    bind.Field("carText", carText);
    bind.Field("priceText", priceText);
    bind.Field("stageNumber", stageNumber);
    bind.Field("broughtItem", broughtItem);
    bind.Field("equipedItem", equipedItem);
    bind.Field("selectedMark", selectedMark);
    bind.Field("priceColor", priceColor);
    bind.Field("tooDearColor", tooDearColor);
    bind.Action("SelectSelf", this, &WebPageCommonItem::SelectSelf);
}

void WebPageCommonItem::SetPrt(PartPtr part, bool searchResult) {
    prt = std::move(part);
    // The model and the result flag are set before the picture is chosen, because `IsStray` reads
    // both.
    model = GameData::gameData->collection.FindCarType(prt);
    amongResults = searchResult;
    GetNode().name = fmt::format("{}{}", ToString(prt->part), prt->partnum);

    // Flicking through the results would otherwise load a texture page for every model on the way.
    const bool byKind = IsStray() && PartDisplay::IsPanel(prt->part);
    img->SetSprite(byKind ? PartDisplay::KindPicture(prt->part) : PartDisplay::PictureOf(*prt));
    nameText->SetText(PartDisplay::ProductName(*prt));
    carText->GetNode().SetActive(amongResults);
    carText->SetText(prt->CarName);
    priceText->SetText(std::to_string(prt->Price()));
    PartDisplay::ShowStage(*prt, *stageNumber);
    ShowMarks();
}

// True for a search result that belongs to another model than the shown car; outside a search it
// is false.
bool WebPageCommonItem::IsStray() const {
    return amongResults && model != page->ShownCar().type;
}

void WebPageCommonItem::ShowMarks() {
    const GameData& game = *GameData::gameData;
    const bool owned = game.purchased.DoHave(model, prt);
    // A stray is ruled out first, so the shown car is not asked about a part of another model.
    const bool fitted = !IsStray() && page->ShownCar().DoHavePart(*prt);
    BroughtedItem(owned);
    EquipedItem(fitted);
    // The whole badge around the price goes once the part is owned.
    priceText->GetNode().Parent()->SetActive(!owned);
    // A price equal to the player's coins is still affordable: with 500 coins, 500 keeps the
    // normal colour and 501 gets the other.
    priceText->SetColor(prt->Price() <= game.progress.Coins() ? priceColor : tooDearColor);
    selectedMark->SetActive(prt == page->selectedCustPart);
}

void WebPageCommonItem::Enable() {
    GetNode().SetActive(true);
}

void WebPageCommonItem::Disable() {
    GetNode().SetActive(false);
}

void WebPageCommonItem::BroughtedItem(bool owned) {
    broughtItem->SetActive(owned);
}

void WebPageCommonItem::EquipedItem(bool fitted) {
    equipedItem->SetActive(fitted);
}

void WebPageCommonItem::SelectSelf() {
    page->SetSelectedCustPart(prt);
    // The card takes room from the list, and must not hide the tile that opened it.
    page->trans->LayOut();
    page->screct->Reveal(*GetNode().Get<RectTransform>());
}

}  // namespace zv
