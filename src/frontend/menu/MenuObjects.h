// The objects of the menu scene that `MainMenu` works, one struct for each concern.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace zv {

class Animator;
class Button;
class CarController;
class Dropdown;
class Image;
class Label;
class RaceModesUiManager;
class Timeline;

struct MenuPages {
    void Bind(Binder& bind);

    Ref<Node> MainMenuObject, RaceMenuObject;  // The two halves of the menu.
    Ref<Node> mainMenuPannel, racePannel;      // Their panels; a scene may give one node for both.
    Ref<Node> mainRacePannel, showTypesObj;    // The offline pages, and the choice of a race kind on the first.
    Ref<Node> onlinePannel, onlineMilesPannel, lockOnline;
    Ref<RaceModesUiManager> raceUiManager;
    Ref<Button> raceButton;  // Its click opens the race page, past the checks of the car.
    Ref<Dropdown> modeDropdown;
    Ref<Label> textBoxNickName;

    // A scene may leave these out.
    Ref<Node> rivalButton, monthlyLoginChallengePageObj;
    std::vector<Ref<Button>> magazineButton;
};

struct MenuShowroom {
    void Bind(Binder& bind);

    Ref<Node> carStensil;
    Ref<CarController> controller;
    Ref<Label> carNameText;
    Ref<Node> engineHealthTransform;
    Ref<Label> engineHealthText;
    Ref<Timeline> entryDirector;

    // A scene may leave these out.
    Ref<Animator> mainCameraAnimator;
    Ref<Node> ImpoundSprite;
    Ref<Node> leafObj, leafAnimationsObj, snowManObj;  // Decoration.
};

struct MenuNotices {
    void Bind(Binder& bind);

    Ref<Node> layoutNotificationObject;  // After an update.
    Ref<Node> onlinePopUp;               // A new rank.
    Ref<Image> rankImage;
    Ref<Node> engineHealthWarningPopUp;
    Ref<Node> appRating;
    Ref<Animator> levelupPopupAnimator, noCoinAdAnimator, quitAnimator;
    Ref<Node> endCreditsObject, gameEndBGObject;
};

}  // namespace zv
