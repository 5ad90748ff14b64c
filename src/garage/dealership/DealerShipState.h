// The state of `DealerShip`, one struct for each concern.
#pragma once

#include <array>
#include <vector>

#include "core/NamedControls.h"
#include "core/model/Car.h"
#include "engine/scene/Component.h"

namespace zv {

class Animator;
class CarManagement;
class CarStatusBars;
class Graphic;
class Image;
class InputAction;
class Label;
class TextInput;

// One long row of cars, the player's own and then the stock, shown through three views that leapfrog each other.
struct DealerCarousel {
    enum Section { Owned, Tuner, Muscle, Exotic, kSectionCount };

    void BindCarousel(Binder& bind);

    std::vector<CarPtr> selectedCarswithType;
    std::array<int, kSectionCount> sectionStarts{};
    int stagedCar = 0;
    bool changeCarFromButton = true;  // The tab follows the car; false during a tab's walk.
    TaskHandle runningCorutine;

    std::array<Ref<CarManagement>, 3> carManagements;  // Each in a holder, before its owned and impound markers.
    int currentTransformSelected = 1;
    Ref<Node> carParent;
    Vec3 currentPos{0};  // Where `carParent` eases to.
    float differanceBetweencars = 16;
    std::vector<std::string> carwheels;  // The layers of a view that roll.
    float wheelspinningSpeed = 0;        // Degrees per unit.

    std::array<Ref<Node>, 2> buttons;  // Next, previous.
    std::array<Ref<Node>, kSectionCount> tabs;
    Color selectedColor;
};

// What is shown about the car on stage.
struct DealerDisplay {
    // One parking slot's icon.
    struct CarCell {
        void Bind(Binder& bind);
        void Equiped() const { Show(false, equipedColor); }
        void NotEquipedd() const { Show(false, unequipedColor); }
        void Locked() const { Show(true, lockedColor); }
        void Show(bool locked, Color color) const;

        std::vector<Ref<Graphic>> carImagerend;
        Ref<Node> lck;
        Color equipedColor, unequipedColor, lockedColor;
    };

    void BindDisplay(Binder& bind);

    Ref<Label> carName, price, discountPrice;
    Ref<Node> priceStrike;
    Ref<Graphic> purchaseImage, bluePrintBadge;
    Ref<Node> purchaseDetails, sellDetails, vtmLogoImage, bluePrintBadgeNotification, newCarNotification;
    Ref<CarStatusBars> carStatusBars;
    std::vector<CarCell> carCells;
};

struct DealerTrade {
    enum class DealerShipStage { Purchase, Sell };

    void BindTrade(Binder& bind);

    DealerShipStage state = DealerShipStage::Purchase;
    float differenceInPurchaseAndSell = 0.75f;  // The share of the price that a sale pays.
    int amount = 2500;                          // Coins for the next parking slot.
    CarPtr offered;                             // What the open dialog is about; a second confirmation finds it empty.

    Ref<Animator> buyDialogBoxAnim, sellDialogBoxAnim, openCarStrgDialogBox, nameYourCarAnim;
    Ref<TextInput> nameYourCarINpf;
    Ref<Label> priceText;
    std::vector<Ref<Label>> offerNames, offerPrices;  // In the buy and sell dialogs.
    Ref<Node> payOutPanel, buyBPPurchasePopUp;
};

struct DealerTutorial {
    bool tutorialOn = false;
    bool initialVideoSeen = false;  // The tutorial's ad has paid out.
    NamedControls allButtons;
    Ref<Animator> tutorialAdDialogBoxAnimator;
};

// Where one finger came down and lifted.
struct DealerTouchInput : Object {
    void Follow(InputAction& contact, const InputAction& position);

    Vec2 startPos{0}, endPos{0}, startWorldPos{0}, endWorldPos{0};
    float distance = 0, distanceWorld = 0;  // Pixels; world units.
    bool active = false;
};

}  // namespace zv
