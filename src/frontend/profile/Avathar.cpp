// What the profile shows, and the stat points.
#include "frontend/profile/Avathar.h"

#include <string>

#include "core/account/DataSelectionPopup.h"
#include "core/account/FireBaseSetup.h"
#include "core/account/GoogleFirebaseAuth.h"
#include "core/state/GameData.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/menu/MenuActionRules.h"
#include "online/PlayerActivityReader.h"

namespace zv {
namespace {

// The helpers from here on accept an empty reference, so a scene can leave out a part of the
// profile and the methods below need no checks of their own for it.
void SetShown(const Ref<Node>& optional, bool shown) {
    if (optional) optional->SetActive(shown);
}

void Show(const Ref<Label>& optional, int number) {
    if (optional) optional->SetText(std::to_string(number));
}

void Show(const Ref<Slider>& optional, const GamePlayProgress& progress) {
    if (!optional) return;
    // The range goes in before the value, so that a value above the old maximum is not measured
    // against it after a level-up.
    optional->SetMaxValue(progress.GetXpRange());
    optional->SetValue(progress.currentXP);
}

// The avatar number must lie within `avatarPics`; with any other number the picture on show stays.
void Show(const Ref<Image>& optional, const GameData& game) {
    if (optional && game.selectedAvathar >= 0 && game.selectedAvathar < std::ssize(game.avatarPics)) {
        optional->SetSprite(game.avatarPics[game.selectedAvathar]);
    }
}

}  // namespace

// Only the menu and the save chooser are bound as required fields. The rest is optional, and the
// code that uses it has to allow for an empty reference.
void Avathar::Bind(Binder& bind) {
    bind.Field("mainMenu", mainMenu);
    bind.Field("dataSelectionPopup", dataSelectionPopup);
    bind.Optional("panel", panel);
    bind.Optional("avatharImage", avatharImage);
    bind.Optional("avatharImageInHome", avatharImageInHome);
    bind.Optional("nameInput", nameInput);
    bind.Optional("avtharName", avtharName);
    bind.Optional("xpInHome", xpInHome);
    bind.Optional("xpInAvathar", xpInAvathar);
    bind.Optional("xpIncpercent", xpIncpercent);
    bind.Optional("xpLevel", xpLevel);
    bind.Optional("cashLevel", cashLevel);
    bind.Optional("statPoints", statPoints);
    bind.Optional("xpPercentSliderInAvathar", xpPercentSliderInAvathar);
    bind.Optional("xpSliderInHome", xpSliderInHome);
    bind.Optional("deleteButton", deleteButton);
    bind.Optional("signInButton", signInButton);
    bind.Optional("signOutButton", signOutButton);
    bind.Optional("deleteGuest", deleteGuest);
    bind.Optional("deleteAccount", deleteAccount);

    bind.Action("OpenPanel", this, &Avathar::OpenPanel);
    bind.Action("SwitchSignInOutButtons", this, &Avathar::SwitchSignInOutButtons);
    bind.Action("WhenPannelClosed", this, &Avathar::WhenPannelClosed);
    bind.Action("CancelNameChange", this, &Avathar::CancelNameChange);
    bind.Action("ShowWho", this, &Avathar::ShowWho);
    bind.Action("ShowAccountButtons", this, &Avathar::ShowAccountButtons);
    bind.Action("IncreaseXPLevel", this, &Avathar::IncreaseXPLevel);
    bind.Action("IncreaseCoinLevel", this, &Avathar::IncreaseCoinLevel);
    bind.Action("OnLoginButtonClick", this, &Avathar::OnLoginButtonClick);
    bind.Action("OnLogoutButtonClick", this, &Avathar::OnLogoutButtonClick);
    bind.Action("OnDeleteGuestClicked", this, &Avathar::OnDeleteGuestClicked);
}

// Every time, not once: a panel that was away meanwhile would otherwise show the figures of then.
void Avathar::OnEnable() {
    // Each handler is removed before it is added, so enabling the panel again does not leave it
    // subscribed twice and redrawing twice for one event.
    GamePlayProgress& progress = GameData::gameData->progress;
    progress.UpdatedXP.Remove(this, &Avathar::UpdateXPBarsInstant);
    progress.UpdatedStats.Remove(this, &Avathar::UpdateStatsAndXPs);
    progress.UpdatedXP.Add(this, &Avathar::UpdateXPBarsInstant);
    progress.UpdatedStats.Add(this, &Avathar::UpdateStatsAndXPs);
    // An e-mail log-in ends on its own page, over this panel.
    if (FireBaseSetup::instance) {
        FireBaseSetup::instance->SuccessLogin.Remove(this, &Avathar::ShowAccountButtons);
        FireBaseSetup::instance->SuccessLogin.Add(this, &Avathar::ShowAccountButtons);
    }
    // Changes made while this was disabled sent no event here, so everything is read afresh.
    ShowWho();
    ShowAccountButtons();
    UpdateStatsAndXPs();
    UpdateXPBarsInstant();
}

// Runs for this component's own node. Closing a separate `panel` does not end the subscriptions,
// which is how the home bar goes on following the level.
void Avathar::OnDisable() {
    // At shutdown the game state may be gone before this component, and its events with it.
    if (!GameData::gameData) return;
    GameData::gameData->progress.UpdatedXP.RemoveAll(this);
    GameData::gameData->progress.UpdatedStats.RemoveAll(this);
    if (FireBaseSetup::instance) FireBaseSetup::instance->SuccessLogin.RemoveAll(this);
}

void Avathar::OpenPanel() {
    // The same fallback stands in `WhenPannelClosed`; the two must agree on the node, or the panel
    // would open one and close another.
    SetShown(panel ? panel : Ref<Node>(&GetNode()), true);
    ShowWho();
    SwitchSignInOutButtons();
    UpdateStatsAndXPs();
    UpdateXPBarsInstant();
}

void Avathar::WhenPannelClosed() {
    SetShown(panel ? panel : Ref<Node>(&GetNode()), false);
}

// Fills both the profile and the home screen from the game state, so one call after a change of
// name or picture brings them into line.
void Avathar::ShowWho() {
    const GameData& game = *GameData::gameData;
    Show(avatharImage, game);
    Show(avatharImageInHome, game);
    // Set silently, so that putting the saved name back does not pass for typing by the player.
    if (nameInput) nameInput->SetTextSilently(game.nickname);
    // The nickname is the player's own text, so it is set as plain text.
    if (avtharName) avtharName->SetPlainText(game.nickname);
}

// A name typed and then given up must not reach the nickname label, which copies the input: the closing prompt shows
// the nickname again.
void Avathar::CancelNameChange() {
    if (mainMenu->avatharAnim) mainMenu->avatharAnim->SetTrigger("closeNameChange");
}

void Avathar::SwitchSignInOutButtons() {
    PlayerActivityReader::LogPlayerProfileVisited();
    ShowAccountButtons();
}

void Avathar::ShowAccountButtons() {
    const bool signedIn = GoogleFirebaseAuth::IsSignedIn();
    // The two buttons are switched as a pair: exactly one shows, and if the scene lacks either,
    // the other is left alone.
    if (signInButton && signOutButton) {
        signInButton->SetActive(!signedIn);
        signOutButton->SetActive(signedIn);
    }
    SetShown(deleteButton, true);
    // Deleting the account needs a sign-in and a connection. A player who is signed in but offline
    // sees the sign-out button together with the guest's delete control, which clears this device
    // only.
    const bool canDeleteAccount = signedIn && Application::IsOnline();
    SetShown(deleteAccount, canDeleteAccount);
    SetShown(deleteGuest, !canDeleteAccount);
}

// Levels and points only; the experience bars have their own event and are drawn by
// `UpdateXPBarsInstant`.
void Avathar::UpdateStatsAndXPs() {
    const GamePlayProgress& progress = GameData::gameData->progress;
    Show(xpLevel, progress.xpLevel);
    Show(cashLevel, progress.coinLevel);
    Show(statPoints, progress.statPoints);
}

// Two figures are in play: the labels show `progress.xp`, while the sliders and the percentage
// show `currentXP` as a part of `GetXpRange()`.
void Avathar::UpdateXPBarsInstant() {
    const GamePlayProgress& progress = GameData::gameData->progress;
    Show(xpPercentSliderInAvathar, progress);
    Show(xpSliderInHome, progress);
    Show(xpInHome, progress.xp);
    Show(xpInAvathar, progress.xp);
    if (xpIncpercent) {
        xpIncpercent->SetText(
            std::to_string(MenuActionRules::ExperiencePercent(progress.currentXP, progress.GetXpRange())) + "%");
    }
}

// Writes nothing to the panel itself. The labels are redrawn by `UpdateStatsAndXPs`, which
// `OnEnable` ties to `UpdatedStats`; the same goes for `IncreaseCoinLevel`.
void Avathar::IncreaseXPLevel() {
    GameData::gameData->progress.IncreaseXPlevel();
}

void Avathar::IncreaseCoinLevel() {
    GameData::gameData->progress.IncreaseCoinLevel();
}

}  // namespace zv
