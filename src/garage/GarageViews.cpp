// How the garage moves between the workshop, the shop, the parking lots and the dyno.
#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/Notices.h"
#include "core/state/GameData.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "garage/Garage.h"
#include "garage/shop/WebPage.h"

namespace zv {
namespace {

constexpr char kBackToWorkshop[] = "backToMFW";
constexpr float kSecondsBeforeDecalTab = 1;

// On a 4:3 screen the camera must stand further back to fit the car beside the shop.
bool IsTabletScreen() {
    // Width over height: 2048 by 1536 gives about 1.33 and passes, 1920 by 1080 gives about 1.78
    // and does not. The narrow band allows for rounding around 4:3.
    const float aspect = Application::ScreenSize().x / Application::ScreenSize().y;
    return aspect >= 1.30f && aspect <= 1.35f;
}

}  // namespace

// Opens only from the workshop view and not for an impounded car, and otherwise returns without a
// word. Callers that go on to touch the page must check `currentState` afterwards, as
// `OpenGearPanel` and `WaitBackFromDecal` do.
void Garage::OpenWebPage() {
    if (tuningDisabled || currentState != GarrageStates::MainPos) return;
    webpage->SetPage(WebPage::carzon);
    webpage->OpenWindow();
    CarNameObject->SetActive(false);
    statusMenu->SetActive(true);
    ShowStats();
    webpage->DisplaySelectedType();
    webpage->FillDecalButtons();
    MoveCamera(GarrageStates::WebPage, IsTabletScreen() ? "webPage0" : "webPage");
}

void Garage::OpenGearPanel() {
    OpenWebPage();
    // The state tells whether the page is open, so a refused opening leaves the gear panel hidden.
    gearPanel->SetActive(currentState == GarrageStates::WebPage);
}

Task Garage::WaitBackFromDecal() {
    co_await Seconds(kSecondsBeforeDecalTab);
    OpenWebPage();
    if (currentState != GarrageStates::WebPage) co_return;
    // `OpenWebPage` has just set the carzon page, so the decal page has to be chosen after it.
    webpage->SetPage(WebPage::warpzone);
    webpage->DecalScrollToSelected();
}

void Garage::OpenCarStorage() {
    SwitchBehindCurtain({garagePanelOverlay, garagePanelWorld}, {changeCarOverlay, changeCarWorld});
    MoveCamera(GarrageStates::CarStorage, "carStorage");
}

// Ends in the same view as `OpenCarStorage` but switches the panels at once, without closing the
// curtain.
void Garage::DealershipOpenCarStorage() {
    DisableObjects({garagePanelOverlay, garagePanelWorld});
    EnableObjects({changeCarOverlay, changeCarWorld});
    MoveCamera(GarrageStates::CarStorage, "carStorage");
}

void Garage::OpenDynoPage() {
    // The selected car is dereferenced here, so a caller must make sure that there is one.
    if (!Notices::RequireIdle(*GameData::gameData->SelectedCar())) return;
    SwitchBehindCurtain({garagePanelOverlay, garagePanelWorld}, {dynoPanelOvelay, dynoPanelWorld});
    MoveCamera(GarrageStates::Dyno, "dynoPage");
}

void Garage::DynoBackButton() {
    dynoBackDialogBox->SetActive(true);
}

void Garage::DynoBackCancelButton() {
    dynoBackDialogBox->SetActive(false);
}

// Each view undoes what its opener did and returns to the workshop; from the workshop itself it
// leaves for the menu.
void Garage::Back() {
    switch (currentState) {
        case GarrageStates::MainPos: {
            const CarPtr selected = GameData::gameData->SelectedCar();
            // With no car selected nothing can be busy, so the player may leave.
            if (!selected || Notices::RequireIdle(*selected)) BackToMenu();
            break;
        }
        case GarrageStates::WebPage:
            webpage->CloseWindow();
            DisableObjects({gearPanel, statusMenu});
            MoveCamera(GarrageStates::MainPos, kBackToWorkshop);
            Initialize();
            break;
        case GarrageStates::CarStorage:
            SwitchBehindCurtain({changeCarOverlay, changeCarWorld}, {garagePanelOverlay, garagePanelWorld});
            MoveCamera(GarrageStates::MainPos, kBackToWorkshop);
            // Another slot may have been chosen on the parking lots, so the car on the stand is
            // shown anew.
            ShowSelectedCar();
            break;
        case GarrageStates::Dyno:
            dynoBackDialogBox->SetActive(false);
            SwitchBehindCurtain({dynoPanelOvelay, dynoPanelWorld}, {garagePanelOverlay, garagePanelWorld});
            MoveCamera(GarrageStates::MainPos, kBackToWorkshop);
            break;
    }
}

// The state changes at once, while the camera has yet to travel, so checks of `currentState`
// already see the new view.
void Garage::MoveCamera(GarrageStates view, const char* trigger) {
    currentState = view;
    cameraAnimator->SetTrigger(trigger);
}

void Garage::StandUp() {
    stand->SetBool("upBool", true);
    stand->SetBool("downBool", false);
}

void Garage::StandDown() {
    stand->SetBool("downBool", true);
    stand->SetBool("upBool", false);
}

// The panels are queued before the unloading starts, so both handlers are in place when
// `UnloadingFinished` is raised.
void Garage::SwitchBehindCurtain(const NodeList& hidden, const NodeList& shown) {
    for (const Ref<Node>& panel : hidden) DisableGameObj(panel);
    for (const Ref<Node>& panel : shown) EnableGameObj(panel);
    LoadingAndUnloading::instance->Unload(true);
}

void Garage::DisableGameObj(Ref<Node> object) {
    disablingObj.push_back(std::move(object));
    LoadingAndUnloading::instance->UnloadingFinished.Add(this, &Garage::DisablePending);
}

void Garage::EnableGameObj(Ref<Node> object) {
    enablingObj.push_back(std::move(object));
    LoadingAndUnloading::instance->UnloadingFinished.Add(this, &Garage::EnablePending);
}

void Garage::DisablePending() {
    // The list is emptied before it is walked. A further run of the handler then finds nothing to
    // do, and an object queued during the walk goes to the new list instead of changing this one.
    DisableObjects(std::exchange(disablingObj, {}));
}

void Garage::EnablePending() {
    EnableObjects(std::exchange(enablingObj, {}));
}

void Garage::DisableObjects(const NodeList& objects) {
    for (const Ref<Node>& object : objects) object->SetActive(false);
}

void Garage::EnableObjects(const NodeList& objects) {
    for (const Ref<Node>& object : objects) object->SetActive(true);
}

}  // namespace zv
