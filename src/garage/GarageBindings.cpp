// What the scene file may name on the garage.
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "garage/Garage.h"
#include "garage/shop/WebPage.h"

namespace zv {

// The quoted names are the keys that the scene file uses, so a misspelt one is as binding as any
// other: renaming a key here means renaming it in the scene as well, while the C++ member beside
// it can change freely. The four helpers register the fields of the garage's own parts first, then
// the handlers follow.
void Garage::Bind(Binder& bind) {
    BindViews(bind);
    BindReadouts(bind);
    BindShelf(bind);
    BindBlueprints(bind);
    // A list whose elements are bound one by one through GarageLots::Bind. Its order matters,
    // because DisplayInGarage shows garage space n on lot n.
    bind.Field("lots", lots);

    bind.Action("CarChangeButtons", this, &Garage::CarChangeButtons);
    bind.Action("SaveCar", this, &Garage::SaveCar);

    bind.Action("OpenWebPage", this, &Garage::OpenWebPage);
    bind.Action("OpenGearPanel", this, &Garage::OpenGearPanel);
    bind.Action("OpenCarStorage", this, &Garage::OpenCarStorage);
    bind.Action("OpenDynoPage", this, &Garage::OpenDynoPage);
    bind.Action("DynoBackButton", this, &Garage::DynoBackButton);
    bind.Action("DynoBackCancelButton", this, &Garage::DynoBackCancelButton);
    bind.Action("Back", this, &Garage::Back);
    bind.Action("StandUp", this, &Garage::StandUp);
    bind.Action("StandDown", this, &Garage::StandDown);

    bind.Action("CheckEngineHealthUpgrade", this, &Garage::CheckEngineHealthUpgrade);
    bind.Action("Impounded", this, &Garage::Impounded);
    bind.Action("ClosePayout", this, &Garage::ClosePayout);
    bind.Action("RaceButton", this, &Garage::RaceButton);
    // MatchMaking opens the offer through noCoinAdAnimator when the stake is too high. The next
    // two handlers answer that offer, and the first also closes it when no ad starts.
    bind.Action("MatchMaking", this, &Garage::MatchMaking);
    bind.Action("NoCoinWatchAdRace", this, &Garage::NoCoinWatchAdRace);
    bind.Action("CloseNoCoinWatchAd", this, &Garage::CloseNoCoinWatchAd);
    bind.Action("BackToMenu", this, &Garage::BackToMenu);

    // BluePrintPopUp and CheckBluePrintCar can only open the confirmation. BuildBluePrintCar is
    // the step that charges, and it repeats their tests itself.
    bind.Action("BluePrintPopUp", this, &Garage::BluePrintPopUp);
    bind.Action("CheckBluePrintCar", this, &Garage::CheckBluePrintCar);
    bind.Action("BuildBluePrintCar", this, &Garage::BuildBluePrintCar);
    bind.Action("OpenBlueprintMagazine", this, &Garage::OpenBlueprintMagazine);

    bind.Action("RevertToStockParts", this, &Garage::RevertToStockParts);
    // Takes no value from the event: the handler reads lightSlider, which BindViews has to have
    // bound.
    bind.Action("LightSliderValue", this, &Garage::LightSliderValue);
    bind.Action("OpenShelf", this, &Garage::OpenShelf);
    bind.Action("FillCustamizables", this, &Garage::FillCustamizables);
    bind.Action("FillParts", this, &Garage::FillParts);
    bind.Action("BuyCarPart", this, &Garage::BuyCarPart);
    bind.Action("ButtonClickSound", this, &Garage::ButtonClickSound);
    bind.Action("PaintSound", this, &Garage::PaintSound);
}

void GarageViews::BindViews(Binder& bind) {
    bind.Field("cameraAnimator", cameraAnimator);
    bind.Field("stand", stand);
    bind.Field("car", car);
    bind.Field("carCustomizeMinPos", carCustomizeMinPos);
    bind.Field("garageOld", garageOld);
    bind.Field("garageNew", garageNew);
    bind.Field("garagePanelOverlay", garagePanelOverlay);
    bind.Field("garagePanelWorld", garagePanelWorld);
    bind.Field("changeCarOverlay", changeCarOverlay);
    bind.Field("changeCarWorld", changeCarWorld);
    bind.Field("dynoPanelOvelay", dynoPanelOvelay);
    bind.Field("dynoPanelWorld", dynoPanelWorld);
    bind.Field("dynoBackDialogBox", dynoBackDialogBox);
    bind.Field("webpage", webpage);
    bind.Field("lightSlider", lightSlider);
    bind.Field("statusMenu", statusMenu);
    bind.Field("gearPanel", gearPanel);
    bind.Field("tutPopUp", tutPopUp);
    // ClosePayout hides this panel, and DelayedPoliceTutorial waits for it to become inactive
    // before the officer speaks.
    bind.Field("payOutPanel", payOutPanel);
    bind.Field("noCoinAdAnimator", noCoinAdAnimator);
    bind.Field("disableLobby", disableLobby);
    bind.Field("enableLobby", enableLobby);
}

// Members bound with Field are used without a null test in ShowNamePlates, ShowCondition and
// ShowLobby, so moving one to Optional also means adding a test wherever it is used.
void GarageReadouts::BindReadouts(Binder& bind) {
    // ShowNamePlates writes the same four values to each plate, so the scene can hold several
    // without a change in code.
    bind.Field("namePlates", namePlates);
    bind.Field("CarNameObject", CarNameObject);
    bind.Field("ImpoundedImg", ImpoundedImg);
    bind.Field("releaseButton", releaseButton);
    bind.Field("tuningButtons", tuningButtons);
    bind.Field("veltraneLogo", veltraneLogo);
    bind.Field("progressBar", progressBar);
    // Must follow the order of GameData::carBluePrintsList, since ShowGift uses one index for
    // both: a selectedBuild of 2 opens the third pop-up here.
    bind.Field("giftVTPopUP", giftVTPopUP);
    bind.Field("engineButton", engineButton);
    bind.Field("engineHealthText", engineHealthText);
    // FixEngineHealth tests this and the pop-up below before using them, so a scene can do without
    // either.
    bind.Optional("engineRepairCost", engineRepairCost);
    bind.Optional("engineHealthPopUp", engineHealthPopUp);
    bind.Field("userXpText", userXpText);
    bind.Field("onlineScoreText", onlineScoreText);
    bind.Field("racetypeText", racetypeText);
    bind.Field("raceDetails", raceDetails);
}

void GarageReadouts::NamePlate::Bind(Binder& bind) {
    bind.Field("classColourImage", classColourImage);
    bind.Field("classText", classText);
    bind.Field("carText", carText);
    bind.Field("perfPointsText", perfPointsText);
}

// The two Button members are prefabs, and the two Trans members are the parents that their copies
// go under. Each refill destroys the children of those parents, so nothing permanent can be placed
// there.
void GarageShelf::BindShelf(Binder& bind) {
    bind.Field("shelf", shelf);
    bind.Field("shelfTabs", shelfTabs);
    bind.Field("kindName", kindName);
    bind.Field("customizablesButton", customizablesButton);
    bind.Field("customizablesTrans", customizablesTrans);
    // PlacePartBtn expects a Button and an Image on this prefab, an Image on its first child, and
    // children named "Stage", with a Label, and "ForSale".
    bind.Field("partsButton", partsButton);
    bind.Field("partsTrans", partsTrans);
    bind.Field("ObjectDiscription", ObjectDiscription);
    bind.Field("partName", partName);
    bind.Field("partPrice", partPrice);
    bind.Field("partDesctiption", partDesctiption);
    bind.Field("partImage", partImage);
}

void GarageBlueprints::BindBlueprints(Binder& bind) {
    bind.Field("bluePrintBadgeButton", bluePrintBadgeButton);
    bind.Field("bluePrintBadge", bluePrintBadge);
    bind.Field("bluePrintPopUp", bluePrintPopUp);
    bind.Field("bluePrintPopUpText", bluePrintPopUpText);
    bind.Field("blueprintConfirmPopUp", blueprintConfirmPopUp);
    bind.Optional("openMagazineButton", openMagazineButton);
}

// The position node is emptied each time the lots are shown, so the marker and the default button
// must not be placed under it.
void GarageShowroom::GarageLots::Bind(Binder& bind) {
    bind.Field("position", position);
    bind.Field("defaultButton", defaultButton);
    bind.Field("selected", selected);
}

}  // namespace zv
