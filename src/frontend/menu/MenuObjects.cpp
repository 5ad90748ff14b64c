/*
 * Fills the menu's three groups of scene references, each by its own Bind call, before the menu's
 * code can use them. Objects bound with Field are used directly when the menu opens, while
 * optional ones pass through SetShown or a test first. Moving a member from Field to Optional
 * therefore means adding such a test wherever it is used.
 */
#include "frontend/menu/MenuObjects.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/menu/RaceModesUiManager.h"

namespace zv {

void MenuPages::Bind(Binder& bind) {
    bind.Field("MainMenuObject", MainMenuObject);
    bind.Field("RaceMenuObject", RaceMenuObject);
    bind.Field("mainMenuPannel", mainMenuPannel);
    bind.Field("racePannel", racePannel);
    bind.Field("mainRacePannel", mainRacePannel);
    bind.Field("showTypesObj", showTypesObj);
    bind.Field("onlinePannel", onlinePannel);
    bind.Field("onlineMilesPannel", onlineMilesPannel);
    bind.Field("lockOnline", lockOnline);
    bind.Field("raceUiManager", raceUiManager);
    bind.Field("raceButton", raceButton);
    bind.Field("modeDropdown", modeDropdown);
    bind.Field("textBoxNickName", textBoxNickName);
    bind.Optional("rivalButton", rivalButton);
    bind.Optional("monthlyLoginChallengePageObj", monthlyLoginChallengePageObj);
    // The order of this list matters: `selectedMagazine` and the late magazine's index both pick a
    // button by position.
    bind.Optional("magazineButton", magazineButton);
}

// The camera's animator and the seasonal decorations may be absent, and the opening and the
// credits then go on without them.
void MenuShowroom::Bind(Binder& bind) {
    bind.Field("carStensil", carStensil);
    bind.Field("carNameText", carNameText);
    bind.Field("engineHealthTransform", engineHealthTransform);
    bind.Field("engineHealthText", engineHealthText);
    bind.Field("entryDirector", entryDirector);
    bind.Optional("mainCameraAnimator", mainCameraAnimator);
    bind.Optional("ImpoundSprite", ImpoundSprite);
    bind.Optional("leafObj", leafObj);
    bind.Optional("leafAnimationsObj", leafAnimationsObj);
    bind.Optional("snowManObj", snowManObj);
}

// All of these are required: the notices activate their nodes and animators without testing for
// null.
void MenuNotices::Bind(Binder& bind) {
    bind.Field("layoutNotificationObject", layoutNotificationObject);
    bind.Field("onlinePopUp", onlinePopUp);
    bind.Field("rankImage", rankImage);
    bind.Field("engineHealthWarningPopUp", engineHealthWarningPopUp);
    bind.Field("appRating", appRating);
    bind.Field("levelupPopupAnimator", levelupPopupAnimator);
    bind.Field("noCoinAdAnimator", noCoinAdAnimator);
    bind.Field("quitAnimator", quitAnimator);
    bind.Field("endCreditsObject", endCreditsObject);
    bind.Field("gameEndBGObject", gameEndBGObject);
}

}  // namespace zv
