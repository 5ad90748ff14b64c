// The plain state and the scene objects of `Garage`, one struct for each concern.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/model/Car.h"
#include "core/model/Collection.h"
#include "engine/scene/Component.h"

namespace zv {

class Animator;
class Button;
class CarManagement;
class Image;
class Label;
class Slider;
class WebPage;

using NodeList = std::vector<Ref<Node>>;

// The car on the stand.
struct GarageSelection {
    int carIngarage = 0;  // Its slot. Not the selected one while an impounded car is shown.
    bool GarageInitialized = false;
    bool tuningDisabled = false;  // It is impounded.

    CarPtr selectedCarObj;   // The slot's own object.
    CarPtr selectedCarTemp;  // A copy for previews.
    Ref<CarManagement> garrageCarManagement;

    // The records of its model: all that is on sale, and what the player owns. Loading a save replaces both.
    Collection::CarData* selectedCarData = nullptr;
    Collection::CarData* selectedCarPartOwnData = nullptr;
};

// The workshop, and the panels of its four views.
struct GarageViews {
    void BindViews(Binder& bind);

    Ref<Animator> cameraAnimator, stand;
    PrefabPtr car;
    Ref<Node> carCustomizeMinPos;
    Ref<Node> garageOld, garageNew;

    Ref<Node> garagePanelOverlay, garagePanelWorld;
    Ref<Node> changeCarOverlay, changeCarWorld;
    Ref<Node> dynoPanelOvelay, dynoPanelWorld, dynoBackDialogBox;
    NodeList disablingObj, enablingObj;  // Switched once the curtain has closed.

    Ref<WebPage> webpage;
    Ref<Node> statusMenu, gearPanel;
    Ref<Slider> lightSlider;

    Ref<Node> tutPopUp, payOutPanel;
    Ref<Animator> noCoinAdAnimator;
    NodeList disableLobby, enableLobby;  // Hidden and shown for an online race.
};

// What is written about the car and the player.
struct GarageReadouts {
    // The car is introduced twice: in the workshop and in the online lobby.
    struct NamePlate {
        void Bind(Binder& bind);

        Ref<Image> classColourImage;
        Ref<Label> classText, carText, perfPointsText;
    };

    void BindReadouts(Binder& bind);

    std::array<NamePlate, 2> namePlates;
    Ref<Node> CarNameObject, ImpoundedImg, releaseButton, veltraneLogo, progressBar;
    std::vector<Ref<Button>> tuningButtons;  // Dimmed for an impounded car.
    std::array<Ref<Node>, 3> giftVTPopUP;    // By blueprint.

    Ref<Button> engineButton;  // Dimmed while there is nothing to repair.
    Ref<Label> engineHealthText, engineRepairCost;
    Ref<Node> engineHealthPopUp;

    Ref<Label> userXpText, onlineScoreText, racetypeText;
    Ref<Node> raceDetails;
};

// Building a blueprint car on its placeholder.
struct GarageBlueprints {
    void BindBlueprints(Binder& bind);

    Ref<Node> bluePrintBadgeButton;  // Shown on a placeholder whose blueprint is claimed: it opens the build.
    Ref<Image> bluePrintBadge;       // Dimmed while there is nothing to build.
    Ref<Node> bluePrintPopUp, blueprintConfirmPopUp, openMagazineButton;
    Ref<Label> bluePrintPopUpText;
};

// The workshop's own shelf of parts, which needs no visit to the shop.
struct GarageShelf {
    void BindShelf(Binder& bind);

    CarParts selectedCarCustPartName = CarParts::Body;
    PartPtr selectedNonPurchaisedPeace;

    PrefabPtr customizablesButton, partsButton;
    Ref<Node> shelf, shelfTabs, customizablesTrans, partsTrans, ObjectDiscription;
    Ref<Label> kindName, partName, partPrice, partDesctiption;
    Ref<Image> partImage;
};

// Several cars side by side, for developers.
struct GarageShowroom {
    struct GarageLots {
        void Bind(Binder& bind);
        void Select() const;
        void Deselect() const;

        Ref<Node> position, defaultButton, selected;
    };

    std::vector<GarageLots> lots;  // By slot.
    int selectedEmptySpace = 0;
};

}  // namespace zv
