// The list of the model's decals, and the ways into the decal editor.
#include "cars/CarManagement.h"
#include "core/shell/Notices.h"
#include "core/shell/SceneLoader.h"
#include "core/state/GameData.h"
#include "decals/Decal.h"
#include "engine/animation/Animator.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "garage/Garage.h"
#include "garage/shop/DecalSelectionButton.h"
#include "garage/shop/WebPage.h"

namespace zv {

void ShopDecals::BindDecals(Binder& bind) {
    bind.Field("decalButton", decalButton);
    bind.Field("colorZonecontentTrans", colorZonecontentTrans);
    bind.Field("noDecals", noDecals);
    bind.Field("decalShowerScrollView", decalShowerScrollView);
    bind.Field("decalBuyCoins", decalBuyCoins);
    bind.Field("decalBuyText", decalBuyText);
    bind.Field("decalConformationAnim", decalConformationAnim);
    bind.Field("decalAnimator", decalAnimator);
}

void WebPage::FillDecalButtons() {
    DecalSelectionButton::selectedButton = {};
    colorZonecontentTrans->DestroyChildren();
    decalSelectionButtons.clear();
    for (const DecalPtr& decal : GameData::gameData->collection.carData2.Get(ShownCar().type).decals) {
        if (decal->correpted) continue;
        Node& button = decalButton->Instantiate(colorZonecontentTrans.Get());
        button.name = fmt::format("Decal{}", decalSelectionButtons.size());
        decalSelectionButtons.emplace_back(button.Get<DecalSelectionButton>())
            ->SetUp(*this, decal, decal == ShownCar().decal);
    }
    noDecals->SetActive(decalSelectionButtons.empty());
    decalGiveCoin = static_cast<int>(std::min(decalSelectionButtons.size(), decalBuyCoins.size() - 1));
    decalBuyText->SetText(std::to_string(NewDecalPrice()));
}

// The view stays on a preview, with the paint not yet paid for. A new copy makes it drop the last decal's layers.
void WebPage::DecalSelect(DecalPtr decal) {
    ShownCar().decal = garageSkpt->selectedCarTemp->decal = std::move(decal);
    ShowPreview(garageSkpt->selectedCarTemp->Clone());
    GameData::gameData->SaveData();
}

void WebPage::DecalRemove() {
    ShownCar().decal = garageSkpt->selectedCarTemp->decal = nullptr;
    GameData::gameData->SaveData();
}

// The view is replaced when the shop closes, and a decal that still waits for its fade would be lost with it.
void WebPage::FinishDecalChange() {
    if (std::exchange(CarView().afterAnimatorOutAction, nullptr)) DecalSelect(CarView().nextActioinDecal);
}

void WebPage::OpenNewDecalConformation() {
    if (GameData::gameData->progress.Coins() < NewDecalPrice()) {
        Notices::Show("what", "shop.no-coins", Notices::kLongSeconds);
        return;
    }
    decalConformationAnim->SetText(Locale::Format("shop.buy-decal", NewDecalPrice()));
    decalAnimator->SetBool("Open", true);
}

void WebPage::CloseNewDecalConformaton() {
    decalAnimator->SetBool("Open", false);
}

void WebPage::BuyNewDecal() {
    if (!MayEditDecals() || !GameData::gameData->progress.SpendCoins(NewDecalPrice())) return;
    LeaveForDecalEditor();
    DecalRemove();  // The editor starts a new one on a bare car.
}

void WebPage::EditDecal() {
    if (MayEditDecals()) LeaveForDecalEditor();
}

bool WebPage::MayEditDecals() const {
    if (!ShownCar().carBuildingInProgress) return !leavingForEditor;
    Notices::Warn("notice.being-built");
    return false;
}

void WebPage::LeaveForDecalEditor() {
    FinishDecalChange();
    leavingForEditor = true;
    decalshowerPOs = decalShowerScrollView->NormalizedPosition();
    garageSkpt->LoadScene(SceneNames::kDecal);
}

void WebPage::DecalScrollToSelected() {
    SetPaintOpen(false);
    decalShowerScrollView->SetNormalizedPosition(decalshowerPOs);
}

}  // namespace zv
